#include <gtest/gtest.h>

#include <map>
#include <set>


#include "figures/bar_rows.h"
#include "figures/svg_number.h"
#include "figures/text_metrics.h"
#include "support/svg_checks.h"

namespace mk::figures::bar_rows_cases {

using testing::attr;
using testing::count_of;
using testing::elements;
using testing::texts;

std::vector<std::string> labels(std::size_t n) {
  std::vector<std::string> out;
  for (std::size_t i = 0; i < n; ++i) out.push_back("category " + std::to_string(i));
  return out;
}

// Bars only: the frame is a rect too, and comes before them.
std::vector<std::string> bars(const std::string& body) {
  auto rects = elements(body, "rect");
  std::vector<std::string> out;
  for (auto& r : rects)
    if (attr(r, "class").rfind("mkp-b", 0) == 0 && attr(r, "width") != "12") out.push_back(r);
  return out;
}

TEST(BarRows, NothingToDraw) {
  EXPECT_EQ(bar_rows_svg({}, {{"s", {1.0}}}, {}, "", "", "h"), "");
  EXPECT_EQ(bar_rows_svg({"a", "b"}, {{"s", {std::nullopt, std::nullopt}}}, {}, "", "", "h"), "");
}

TEST(BarRows, ZerosGiveSliversOnTheBaseLine) {
  const std::string body = bar_rows_svg({"a", "b"}, {{"s", {0.0, 0.0}}}, {}, "", "", "");
  const auto b = bars(body);
  ASSERT_EQ(b.size(), 2u);
  EXPECT_EQ(attr(b[0], "height"), "0.5");
  EXPECT_EQ(attr(b[0], "y"), "161.0");  // zero in the middle of -1.12 ... 1.12
}

TEST(BarRows, SingleBarExactly) {
  const std::string body = bar_rows_svg({"only"}, {{"s", {2.0}}}, {}, "", "", "");
  // Range 0 ... 2 padded to -0.24 ... 2.24, leaving room for the value above the bar; the bar
  // is 60 wide, centred at 300.
  const std::string bar =
      "<rect class=\"mkp-b\" x=\"270.0\" y=\"66.6\" width=\"59.0\" height=\"188.7\"/>"
      "<text class=\"mkp-bt\" x=\"300.0\" y=\"62.6\" text-anchor=\"middle\">2</text>"
      "<text class=\"mkp-t\" x=\"300.0\" y=\"298\" text-anchor=\"middle\">only</text>";
  EXPECT_EQ(body.substr(body.size() - bar.size()), bar);
}

TEST(BarRows, LogarithmicAxisOnlyAboveTenThousand) {
  const std::string log_body = bar_rows_svg({"a", "b"}, {{"s", {1.0, 100000.0}}}, {}, "", "", "");
  EXPECT_EQ(attr(bars(log_body)[0], "y"), "273.1");  // log10(1.3) / log10(2.6e5) of 234 above 278
  EXPECT_DOUBLE_EQ(std::stod(attr(bars(log_body)[0], "y")) + std::stod(attr(bars(log_body)[0], "height")), 278.0);
  const std::string linear = bar_rows_svg({"a", "b"}, {{"s", {2.0, 20000.0}}}, {}, "", "", "");
  const auto t = texts(linear);
  EXPECT_NE(std::find(t.begin(), t.end(), "0"), t.end());
}

TEST(BarRows, NegativeValueHangsBelowWithLabelUnderneath) {
  const std::string body = bar_rows_svg({"a", "b"}, {{"s", {-1.0, 1.0}}}, {}, "", "", "");
  const auto b = bars(body);
  EXPECT_EQ(attr(b[0], "y"), "161.0");
  std::vector<std::string> bt;
  for (const auto& e : elements(body, "text"))
    if (attr(e, "class") == "mkp-bt") bt.push_back(e);
  ASSERT_EQ(bt.size(), 2u);
  const double bottom = std::stod(attr(b[0], "y")) + std::stod(attr(b[0], "height"));
  EXPECT_EQ(attr(bt[0], "y"), fixed1(bottom + 13));
}

TEST(BarRows, ValueLabelsOnlyUpToSixteenBars) {
  std::vector<BarSeries> four(4, BarSeries{"s", {1.0, 2.0, 3.0, 4.0}});
  EXPECT_EQ(count_of(bar_rows_svg(labels(4), four, {}, "", "", ""), "mkp-bt"), 16u);
  std::vector<BarSeries> seventeen{{"s", std::vector<std::optional<double>>(17, 1.0)}};
  EXPECT_EQ(count_of(bar_rows_svg(labels(17), seventeen, {}, "", "", ""), "mkp-bt"), 0u);
}

// Labels stand under every step-th slot and stay inside the slots up to the next label (their
// measured width): a long one takes up to three lines, or two above a horizontal label, which
// then moves down.
TEST(BarRows, CategoryLabelsFitTheirSlots) {
  const struct {
    std::size_t n, labels;
    std::vector<std::string> first;  // the first label's lines
  } cases[] = {{30, 10, {"cate", "gory", "0"}}, {9, 9, {"cate", "gory", "0"}}, {8, 8, {"categ", "ory 0"}},
               {5, 5, {"category", "0"}},      {4, 4, {"category 0"}},        {1, 1, {"category 0"}}};
  for (const auto& c : cases) {
    const std::string body =
        bar_rows_svg(labels(c.n), {{"s", std::vector<std::optional<double>>(c.n, 1.0)}}, {}, "", "", "");
    std::vector<std::string> under;
    for (const auto& e : elements(body, "text"))
      if (attr(e, "class") == "mkp-t" && attr(e, "y") == "298") under.push_back(e);
    EXPECT_EQ(under.size(), c.labels) << c.n;
    const double room = 408.0 / double(c.n) * double((c.n + 13) / 14);
    std::vector<std::string> first;
    const char* line = "<text class=\"mkp-t\" x=\"([0-9.]+)\" y=\"(298|312|326)\"[^>]*>([^<]*)</text>";
    for (const auto& m : test_support::regex_matches(body, line)) {
      EXPECT_LE(text_width(std::string(m[3]), kTickStyle), room - 4) << c.n << " " << m[3];
      if (m[1] == attr(under[0], "x")) first.push_back(m[3]);
    }
    EXPECT_EQ(first, c.first) << c.n;
  }
  const std::string above_label = bar_rows_svg(labels(8), {{"s", std::vector<std::optional<double>>(8, 1.0)}}, {},
                                               "x", "", "");
  EXPECT_NE(above_label.find(">categ</text>"), std::string::npos);
  EXPECT_NE(above_label.find("y=\"312\""), std::string::npos);
  EXPECT_EQ(above_label.find("y=\"326\""), std::string::npos);
  EXPECT_NE(above_label.find("<text class=\"mkp-l\" x=\"300.0\" y=\"333\""), std::string::npos);
}

// Choices that share their first word keep apart: "fixed_fixed" and "fixed_pinned" take two
// lines each, never two bars labelled "fixed-...".
TEST(BarRows, SimilarChoicesStayDistinct) {
  const std::string body = bar_rows_svg({"simply_supported", "cantilever", "fixed_fixed", "fixed_pinned", "free_free"},
                                        {{"s", {39.38, 14.03, 89.28, 61.53, 89.28}}}, {}, "End conditions", "", "");
  std::map<std::string, std::string> shown;  // x -> the lines under it
  for (const auto& m : test_support::regex_matches(body, "<text class=\"mkp-t\" x=\"([0-9.]+)\" y=\"(29[89]|3[0-9][0-9])\"[^>]*>([^<]*)</text>"))
    shown[m[1]] += std::string(m[3]) + "|";
  std::set<std::string> distinct;
  for (const auto& [x, lines] : shown) distinct.insert(lines);
  EXPECT_EQ(distinct.size(), 5u);
  EXPECT_EQ(distinct.count("fixed|_fixed|"), 1u);
  EXPECT_EQ(distinct.count("fixed|_pinned|"), 1u);
  // A word is never split with a letter left over ("cantileve", "r").
  for (const auto& m : test_support::regex_matches(body, "<text class=\"mkp-t\" x=\"[0-9.]+\" y=\"(29[89]|3[0-9][0-9])\"[^>]*>([^<]*)</text>"))
    EXPECT_GE(std::string(m[2]).size(), 3u) << m[2];
}

// A word too long for its slot at the tick labels' size makes every category label of the chart
// a little smaller, down to 11 px, before any is cut; the labels of a chart share one size.
TEST(BarRows, CategoryLabelsShrinkBeforeTheyAreCut) {
  const struct {
    std::vector<std::string> categories;
    const char* size;  // the labels' font size; "" for the tick labels' own 14 px
    bool cut;          // some label still ends in "..."
  } cases[] = {
      {{"simply-supported", "cantilever", "fixed-fixed", "fixed-pinned", "free-free"}, "12", false},
      {{"pinned-pinned", "fixed-free", "fixed-fixed", "fixed-pinned"}, "", false},
      {{"ground", "machined", "cold-drawn", "hot-rolled", "as-forged"}, "", false},
      {{"a", "b", "c", "d", "e", "overlongwordwithoutanybreak"}, "11", true},
  };
  for (const auto& c : cases) {
    const std::string body = bar_rows_svg(c.categories, {{"s", std::vector<std::optional<double>>(c.categories.size(), 1.0)}},
                                          {}, "End conditions", "", "");
    std::set<std::string> sizes;
    std::string shown;
    bool cut = false;
    for (const auto& e : elements(body, "text")) {
      if (attr(e, "class") != "mkp-t" || std::stod(attr(e, "y")) < 298) continue;
      const std::string style = attr(e, "style");
      sizes.insert(style.empty() ? "" : style.substr(style.find(':') + 1, style.find("px") - style.find(':') - 1));
    }
    for (const std::string& t : texts(body)) {
      cut = cut || t.ends_with("...");
      shown += t + "|";
    }
    EXPECT_EQ(sizes, std::set<std::string>{c.size}) << c.categories[1];
    EXPECT_EQ(cut, c.cut) << shown;
  }
  const std::string beams = bar_rows_svg({"simply-supported", "cantilever", "fixed-fixed"}, {{"s", {1.0, 2.0, 3.0}}}, {},
                                         "", "", "");
  EXPECT_NE(beams.find(">cantilever</text>"), std::string::npos);
}

TEST(BarRows, HighlightingAndSeriesColours) {
  const std::string one = bar_rows_svg(labels(3), {{"s", {1.0, 2.0, 3.0}}}, {2}, "", "", "");
  const auto b = bars(one);
  EXPECT_EQ(attr(b[0], "class"), "mkp-b4");
  EXPECT_EQ(attr(b[1], "class"), "mkp-b4");
  EXPECT_EQ(attr(b[2], "class"), "mkp-b");
  std::vector<BarSeries> five;
  for (int j = 0; j < 5; ++j) five.push_back({"s" + std::to_string(j), {1.0}});
  const auto fb = bars(bar_rows_svg({"a"}, five, {0}, "", "", ""));
  ASSERT_EQ(fb.size(), 5u);
  EXPECT_EQ(attr(fb[1], "class"), "mkp-b2");
  EXPECT_EQ(attr(fb[4], "class"), "mkp-b");
}

TEST(BarRows, ShortSeriesKeepsPlaces) {
  const std::string body = bar_rows_svg(labels(2), {{"a", {1.0, 2.0}}, {"b", {3.0}}}, {}, "x <", "y & z", "h");
  EXPECT_TRUE(testing::well_formed(body)) << body;
  const auto b = bars(body);
  ASSERT_EQ(b.size(), 3u);
  // Slot 1 holds only series a, at its own place left of the centre.
  EXPECT_EQ(attr(b[2], "class"), "mkp-b");
  EXPECT_LT(std::stod(attr(b[2], "x")), 402.0);
  EXPECT_EQ(count_of(body, "class=\"mkp-lt\""), 2u);  // a legend for two series
}

}  // namespace mk::figures::bar_rows_cases
