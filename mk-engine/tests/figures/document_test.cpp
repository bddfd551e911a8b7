/*
 * Checks how a draft becomes a finished figure, and how the headline and legend pieces are written
 * as SVG text. push_figure takes a caption note, a key and a draft, and appends the figure to the
 * caller's vector. That vector is the only state carried between calls, so each test starts with
 * an empty one and its numbering begins at 1. The headline and legend helpers write into a string,
 * which is compared with exact markup or with its label texts.
 */
#include <gtest/gtest.h>

#include "figures/document.h"
#include "support/svg_checks.h"

namespace mk::figures::document_cases {

using testing::count_of;

FigureDraft draft(std::string title, std::string body = {}, std::string caption = {}) {
  return FigureDraft{std::move(title), std::move(body), std::move(caption)};
}

TEST(FigureDocument, NumbersIdsAndSlugs) {
  std::vector<Figure> figures;
  push_figure("", "simply-supported-beam-udl", figures, draft("A", "<g clip-path=\"url(#CLIPID)\"/>"));
  // An absent draft adds no figure and uses up no number, so draft B below becomes figure 2, not
  // 3.
  push_figure("", "simply-supported-beam-udl", figures, std::nullopt);
  push_figure("", "simply-supported-beam-udl", figures, draft("B"));
  ASSERT_EQ(figures.size(), 2u);
  EXPECT_EQ(figures[0].slug, "simply-supported-beam-udl-live-1");
  EXPECT_NE(figures[0].svg.find("<title id=\"mkr-simply-supported-beam-udl-1-t\">A</title>"), std::string::npos);
  EXPECT_NE(figures[0].svg.find("<desc id=\"mkr-simply-supported-beam-udl-1-d\"></desc>"), std::string::npos);
  EXPECT_NE(figures[0].svg.find("url(#mkr-simply-supported-beam-udl-1-k)"), std::string::npos);
  EXPECT_EQ(figures[1].slug, "simply-supported-beam-udl-live-2");
  EXPECT_NE(figures[1].svg.find("id=\"mkr-simply-supported-beam-udl-2-t\""), std::string::npos);
}

TEST(FigureDocument, WholeDocumentText) {
  std::vector<Figure> figures;
  // The note is joined to the caption with nothing put between them, so the caller supplies the
  // leading space: "Cap." becomes "Cap. Your inputs: L = 2 m." in both the desc element and the
  // caption field.
  push_figure(" Your inputs: L = 2 m.", "cantilever-point-load", figures, draft("T", "<rect/>", "Cap."));
  const std::string expected =
      "<svg class=\"mkp\" viewBox=\"0 0 520 340\" role=\"img\" aria-labelledby=\"mkr-cantilever-point-load-1-t\" "
      "aria-describedby=\"mkr-cantilever-point-load-1-d\" xmlns=\"http://www.w3.org/2000/svg\" "
      "font-family=\"system-ui, sans-serif\" font-size=\"12\" width=\"520\" height=\"340\"><style>" +
      std::string(figure_style_sheet()) +
      "</style><title id=\"mkr-cantilever-point-load-1-t\">T</title><desc id=\"mkr-cantilever-point-load-1-d\">"
      "Cap. Your inputs: L = 2 m.</desc><rect/></svg>";
  ASSERT_EQ(figures.size(), 1u);
  EXPECT_EQ(figures[0].svg, expected);
  EXPECT_TRUE(testing::well_formed(figures[0].svg));
  EXPECT_EQ(figures[0].slug, "cantilever-point-load-live-1");
  EXPECT_EQ(figures[0].caption, "Cap. Your inputs: L = 2 m.");
  // The sheet's length and rule count are pinned, so an edit to the styles must change these two
  // numbers as well.
  EXPECT_EQ(figure_style_sheet().size(), 1337u);
  EXPECT_EQ(count_of(figure_style_sheet(), "{"), 32u);
}

// A draft with a coordinate that is no finite number is left out, taking no number; words in
// its texts that look like one ("infinite") are no coordinates.
TEST(FigureDocument, NonFiniteCoordinatesLeaveTheFigureOut) {
  std::vector<Figure> figures;
  // The three bodies cover a whole attribute value, a signed value and a value directly after a
  // path command letter.
  for (const char* body : {"<circle cx=\"NaN\" cy=\"1\"/>", "<line x1=\"-inf\"/>", "<path d=\"M1,2 Linf,3\"/>"})
    push_figure("", "k", figures, FigureDraft{"T", body, "C"});
  EXPECT_TRUE(figures.empty());
  push_figure("", "k", figures, FigureDraft{"T", "<text x=\"1\" y=\"2\">infinite nano</text>", "C"});
  ASSERT_EQ(figures.size(), 1u);
  // Number 1 is still free here because the three rejected drafts never entered the vector.
  EXPECT_EQ(figures[0].slug, "k-live-1");
}

TEST(FigureDocument, FifthDraftIsDropped) {
  std::vector<Figure> figures;
  // Six pushes leave four figures: once the vector holds four, further drafts are dropped without
  // an error.
  for (int i = 0; i < 6; ++i) push_figure("", "k", figures, draft("t"));
  ASSERT_EQ(figures.size(), 4u);
  EXPECT_EQ(figures[3].slug, "k-live-4");
}

TEST(FigureDocument, EscapesTitleAndCaptionButKeepsPlainTexts) {
  std::vector<Figure> figures;
  push_figure(" & more", "k", figures, draft("a < b & \"c\" 'd'", "", "x > y"));
  EXPECT_NE(figures[0].svg.find(">a &lt; b &amp; &quot;c&quot; 'd'</title>"), std::string::npos);
  EXPECT_NE(figures[0].svg.find(">x &gt; y &amp; more</desc>"), std::string::npos);
  // Escaping applies to the svg text only. The title and caption fields keep the raw characters,
  // so code that puts them into markup must escape them itself.
  EXPECT_EQ(figures[0].title, "a < b & \"c\" 'd'");
  EXPECT_EQ(figures[0].caption, "x > y & more");
}

TEST(FigureDocument, ClipIdReplacedEverywhere) {
  std::vector<Figure> figures;
  push_figure("", "k", figures, draft("t", "<clipPath id=\"CLIPID\"/><g clip-path=\"url(#CLIPID)\"/>"));
  // Two matches are the clipPath's own id and the reference to it. Both must get the same
  // figure-specific id, or the group would point at no clip path.
  EXPECT_EQ(count_of(figures[0].svg, "mkr-k-1-k"), 2u);
  EXPECT_EQ(count_of(figures[0].svg, "CLIPID"), 0u);
}

TEST(XmlEscape, AmpersandFirstApostropheKept) {
  // An entity already in the input is escaped again, to "&amp;lt;". Replacing the ampersand after
  // the angle brackets would also damage the entities just written, turning "<" into "&amp;lt;".
  EXPECT_EQ(xml_escape("&lt; <a href=\"x\">'"), "&amp;lt; &lt;a href=&quot;x&quot;&gt;'");
}

TEST(Headline, EmptyGivesNothing) {
  std::string out;
  headline_svg(out, "");
  EXPECT_EQ(out, "");
  headline_svg(out, "d = 3 <mm>");
  EXPECT_EQ(out, "<text class=\"mkp-mt\" x=\"96\" y=\"20\">d = 3 &lt;mm&gt;</text>");
}

// A truss's headline of two answers would run past the right edge: its first answer is drawn
// whole rather than both cut; a single text too wide is cut to the canvas.
TEST(Headline, CutToTheCanvas) {
  std::string out;
  headline_svg(out, "pin_Ry_kN = 5 kN;  forces_kN = [3.333, -6.009, -6.009] kN");
  EXPECT_EQ(out, "<text class=\"mkp-mt\" x=\"96\" y=\"20\">pin_Ry_kN = 5 kN</text>");
  out.clear();
  // Of 50 letters 43 stay, and with the three dots they make 46 characters, the same count that
  // passes uncut in the next case.
  headline_svg(out, std::string(50, 'x'));
  EXPECT_EQ(out, "<text class=\"mkp-mt\" x=\"96\" y=\"20\">" + std::string(43, 'x') + "...</text>");
  out.clear();
  headline_svg(out, std::string(46, 'x'));
  EXPECT_EQ(out, "<text class=\"mkp-mt\" x=\"96\" y=\"20\">" + std::string(46, 'x') + "</text>");
}

// Each entry takes its label's measured width and 22 more: "B" is 8.92 px and "A" 8.89 px wide
// in 13 px DejaVu Sans.
TEST(Legend, FilledFromTheRightSkippingEmptyLabels) {
  std::string out;
  // Entries are placed from the last to the first, starting at the plot's right edge, 504. B's box
  // starts at 504 - 8.92 - 22 = 473.08, and A's at 473.08 - 8.89 - 22 = 442.19; each label starts
  // 16 further right. The empty label takes no room.
  legend_svg(out, {{"A", "mkp-b"}, {"", "mkp-b2"}, {"B", "mkp-b3"}});
  EXPECT_EQ(out,
            "<rect class=\"mkp-b3\" x=\"473.1\" y=\"28\" width=\"12\" height=\"10\"/>"
            "<text class=\"mkp-lt\" x=\"489.1\" y=\"37\">B</text>"
            "<rect class=\"mkp-b\" x=\"442.2\" y=\"28\" width=\"12\" height=\"10\"/>"
            "<text class=\"mkp-lt\" x=\"458.2\" y=\"37\">A</text>");
}

TEST(Legend, AtMostFourEntriesAndLongLabelsCut) {
  std::string out;
  // Because filling starts with the last entry, the limit of four drops the earliest ones, "1" and
  // "2".
  legend_svg(out, {{"1", "a"}, {"2", "b"}, {"3", "c"}, {"4", "d"}, {"5", "e"}, {"6", "f"}});
  EXPECT_EQ(testing::texts(out), (std::vector<std::string>{"6", "5", "4", "3"}));
  out.clear();
  legend_svg(out, {{std::string(30, 'x'), "mkp-b"}});
  EXPECT_EQ(out,
            "<rect class=\"mkp-b\" x=\"338.8\" y=\"28\" width=\"12\" height=\"10\"/><text class=\"mkp-lt\" "
            "x=\"354.8\" y=\"37\">" + std::string(17, 'x') + "...</text>");
  // A cut label keeps its entry number.
  out.clear();
  legend_svg(out, {{"natural circular frequency of the chain, entry 2", "mkp-b"}});
  EXPECT_EQ(testing::texts(out), (std::vector<std::string>{"natural circu..., entry 2"}));
}

}  // namespace mk::figures::document_cases
