// The toolkit layer without a window: which raster draws a text, text runs, rich text.
#include "ui/font_set.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>

#include "ui/rich_label.h"
#include "ui/text_run.h"

namespace font_set_test {

// Built at the first call and shared by the cases below. It is never deleted, so the references
// handed out stay valid until the process ends.
ui::HeadlessFonts& headless() {
  static ui::HeadlessFonts* fonts = new ui::HeadlessFonts();
  return *fonts;
}
const ui::FontSet& fonts() { return headless().fonts(); }

// Measures at size 20, the size of the sections in the wrapping test, so that row widths can be
// added up from it.
float width(std::string_view text) {
  return ui::layout_text_run(fonts(), FontFamily::Proportional, text, 20, IM_COL32_WHITE)->width;
}

// The nearest raster is chosen among those the family has. Proportional text has 15 and 21, which
// meet at 18: 17.5 is 2.5 from 15 and 3.5 from 21, so it takes 15, while 18.5 takes 21. Bold at 24
// still gets 15, having no larger raster here.
TEST(FontSet, TextIsDrawnFromTheNearestRaster) {
  struct Case {
    FontFamily family;
    float size, raster;
  };
  // every family at 15 (the interface's 14.5 in whole pixels); the formula families and
  // prose at 21; the math family at 31
  const Case cases[] = {
      {FontFamily::Proportional, 11.5f, 15}, {FontFamily::Proportional, 14.5f, 15},
      {FontFamily::Proportional, 17.5f, 15}, {FontFamily::Proportional, 18.5f, 21},
      {FontFamily::Proportional, 26, 21},    {FontFamily::Bold, 24, 15},
      {FontFamily::Monospace, 17, 15},       {FontFamily::MathItalic, 10.5f, 15},
      {FontFamily::MathItalic, 15.5f, 15},   {FontFamily::MathItalic, 21, 21},
      {FontFamily::MathItalic, 30, 21},      {FontFamily::Math, 24.9f, 21},
      {FontFamily::Math, 30.45f, 31},        {FontFamily::Math, 36.75f, 31},
      {FontFamily::MathBold, 16.1f, 15},     {FontFamily::MathBold, 19.74f, 21},
  };
  for (const Case& c : cases) {
    const ImFont* font = fonts().font(c.family, c.size);
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(font->FontSize, c.raster) << static_cast<int>(c.family) << " at " << c.size;
  }
  EXPECT_EQ(headless().atlas().Fonts[0], fonts().interface_font(FontFamily::Proportional))
      << "the interface's proportional family comes first, the toolkit's default";
  // A set with no fonts installed answers with null, so the pointer needs a check before use.
  EXPECT_EQ(ui::FontSet().font(FontFamily::Math, 21), nullptr);
}

TEST(FontSet, MeasuresDoNotDependOnTheRaster) {
  // the same text at the same size measures alike from every raster of its family
  const ImFont* small = fonts().font(FontFamily::MathItalic, 15);
  const ImFont* large = fonts().font(FontFamily::MathItalic, 21);
  // Without two different rasters the comparison below would hold trivially.
  ASSERT_NE(small, large);
  ASSERT_NE(small->FontSize, large->FontSize);
  const char* text = "σ_x + τ_xy";
  // CalcTextSizeA scales the raster's advances by 18/15 = 1.2 or 18/21 = 0.857, so advances
  // rounded to whole pixels in each raster could give different widths.
  EXPECT_NEAR(small->CalcTextSizeA(18, FLT_MAX, 0, text).x, large->CalcTextSizeA(18, FLT_MAX, 0, text).x, 0.01f);
}

TEST(TextRuns, WidthAndBaselineOfTheFirstGlyph) {
  const ui::SharedTextRun run = ui::layout_text_run(fonts(), FontFamily::Math, "x + 1", 21, IM_COL32_WHITE);
  EXPECT_EQ(run->text, "x + 1");
  EXPECT_EQ(run->size, 21);
  EXPECT_EQ(run->font, fonts().font(FontFamily::Math, 21));
  EXPECT_NEAR(run->width, run->font->CalcTextSizeA(21, FLT_MAX, 0, "x + 1").x, 1e-4f);
  ASSERT_TRUE(run->baseline.has_value());
  // where the atlas puts every glyph's baseline: the face's ascent in whole pixels of the raster
  EXPECT_EQ(*run->baseline, std::round(run->font->Ascent) * 21 / run->font->FontSize);
  // The equality above would hold for an ascent of zero too; this bound of 14.7 rules that out.
  EXPECT_GT(*run->baseline, 0.7f * 21);
  // Empty text still gives a run, but with no first glyph it has no baseline, so a caller must
  // test the optional before reading it.
  const ui::SharedTextRun empty = ui::layout_text_run(fonts(), FontFamily::Math, "", 21, IM_COL32_WHITE);
  EXPECT_EQ(empty->width, 0);
  EXPECT_FALSE(empty->baseline.has_value());
}

TEST(RichText, WrapsAtBlanksAndInsideWordsTooLongForARow) {
  auto section = [](std::string text) { return ui::TextSection{std::move(text), 20, IM_COL32_WHITE}; };
  const float word = width("word"), blank = width(" ");
  const std::vector<ui::TextSection> words = {section("word word word")};
  // The extra 0.5 keeps rounding in the summed widths from forcing a break.
  EXPECT_EQ(ui::layout_rich_text(fonts(), words, 3 * word + 2 * blank + 0.5f).lines, 1);
  const ui::RichTextLayout two = ui::layout_rich_text(fonts(), words, 2 * word + blank + 0.5f);
  EXPECT_EQ(two.lines, 2);
  // Two rows of size 20 make 40. The last run is "word" at x = 0, so the blank at the break is not
  // carried into the new row.
  EXPECT_NEAR(two.size.y, 40.0f, 1e-3f);
  EXPECT_EQ(two.runs.back().run->text, "word");
  EXPECT_EQ(two.runs.back().top_left.x, 0.0f);

  // With no blank to break at, the digits are cut wherever a row of 100 is full. Joining the runs
  // in order shows that no digit is lost or repeated at a cut.
  const std::vector<ui::TextSection> digits = {section(std::string(60, '7'))};
  const ui::RichTextLayout cut = ui::layout_rich_text(fonts(), digits, 100);
  EXPECT_GT(cut.lines, 3);
  EXPECT_LE(cut.size.x, 100.0f);
  std::string joined;
  for (const ui::PlacedRun& r : cut.runs) joined += r.run->text;
  EXPECT_EQ(joined, std::string(60, '7'));

  // A line feed starts a new row even though both letters would fit in 500; no sections at all
  // take no height.
  const std::vector<ui::TextSection> feed = {section("a\nb")};
  EXPECT_EQ(ui::layout_rich_text(fonts(), feed, 500).lines, 2);
  EXPECT_EQ(ui::layout_rich_text(fonts(), {}, 500).size.y, 0.0f);
}

}  // namespace font_set_test

namespace font_set_test {

TEST(FontSet, FewerRastersMeasureTheSame) {
  const float sizes[] = {16.0f, 21.0f};
  const ui::HeadlessFonts two(sizes);
  // The given sizes replace the usual ones for Bold as well: 30 is nearest to 21 here, where the
  // shared set has only 15. Monospace at 12 is below both sizes and takes the smaller, 16.
  EXPECT_EQ(two.fonts().font(FontFamily::Bold, 30)->FontSize, 21);
  EXPECT_EQ(two.fonts().font(FontFamily::Monospace, 12)->FontSize, 16);
  for (FontFamily family : {FontFamily::Proportional, FontFamily::MathItalic, FontFamily::Math}) {
    const char* text = "M = F·a, ∑ σ";
    EXPECT_NEAR(ui::layout_text_run(two.fonts(), family, text, 21, IM_COL32_WHITE)->width,
                ui::layout_text_run(fonts(), family, text, 21, IM_COL32_WHITE)->width, 0.01f);
  }
}

}  // namespace font_set_test
