// Text leaves, rows, scripts and primes, fractions, roots and spaces against their measures.
#include "math/layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "layout_fixture.h"

namespace layout_test {

using namespace math_test;
using math::MathBox;

TEST(TextLeaves, HeightsFollowTheLettersPresent) {
  struct Case {
    const char* tree;
    float ascent, descent;  // in units of the leaf's size
    // Expected to be true just for an "i" leaf that holds one character. A lone bracket, operator
    // or bold letter gives false. The count is by character and not by byte, since é and Ω take
    // two bytes in UTF-8 and still count as one.
    bool single_char;
  };
  const Case cases[] = {
      {R"(["i","x"])", 0.54f, 0.02f, true},    {R"(["i","f"])", 0.74f, 0.02f, true},
      {R"(["i","y"])", 0.54f, 0.22f, true},    {R"(["n","12"])", 0.74f, 0.02f, false},
      {R"(["i","xy"])", 0.54f, 0.22f, false},  {R"(["i","xw"])", 0.54f, 0.02f, false},
      {R"(["i","Ω"])", 0.74f, 0.02f, true},    {R"(["i","σ"])", 0.54f, 0.02f, true},
      {R"(["i","ρ"])", 0.54f, 0.22f, true},    {R"T(["r","("])T", 0.74f, 0.22f, false},
      {R"(["o","="])", 0.54f, 0.02f, false},   {R"(["p",","])", 0.54f, 0.22f, false},
      {R"(["r","∑"])", 0.74f, 0.02f, false},   {R"(["r","ℓ"])", 0.74f, 0.02f, false},
      {R"(["k","F"])", 0.74f, 0.02f, false},   {R"(["r","′"])", 0.54f, 0.02f, false},
      {R"(["i","é"])", 0.54f, 0.02f, true},    {R"(["i","É"])", 0.74f, 0.02f, true},
      // lowercase Greek that rises as high as a capital
      {R"(["i","θ"])", 0.74f, 0.02f, true},    {R"(["i","δ"])", 0.74f, 0.02f, true},
      {R"(["i","λ"])", 0.74f, 0.02f, true},    {R"(["i","β"])", 0.74f, 0.22f, true},
  };
  for (const Case& c : cases) {
    const MathBox box = lay(c.tree, S, true);
    EXPECT_NEAR(box.ascent, c.ascent * S, kTol) << c.tree;
    EXPECT_NEAR(box.descent, c.descent * S, kTol) << c.tree;
    EXPECT_EQ(box.single_char, c.single_char) << c.tree;
    // This has to stop the test on failure, because the next line indexes the first item. The same
    // goes for the null check below, as get_if returns null when the item is of another kind.
    ASSERT_EQ(box.items.size(), 1u) << c.tree;
    const auto* text = std::get_if<math::TextItem>(&box.items[0]);
    ASSERT_NE(text, nullptr);
    // Compared exactly: the box takes over the width of its run and adds no padding, which is why
    // rows can be checked by summing run widths.
    EXPECT_EQ(box.width, text->run->width);
    EXPECT_GT(box.width, 0.0f) << c.tree;
    // The run's baseline lies on the box's baseline.
    EXPECT_NEAR(baseline_of(*text).y, 0.0f, kTol) << c.tree;
  }
}

// The text is the same x throughout, so a difference in font or size can come just from the kind
// of leaf. Plain text, kind "t", is the one that is scaled: 0.94 of 21 is 19.74.
TEST(TextLeaves, FamiliesAndSizesByKind) {
  const std::tuple<const char*, FontFamily, float> cases[] = {
      {R"(["i","x"])", FontFamily::MathItalic, S}, {R"(["k","x"])", FontFamily::MathBold, S},
      {R"(["n","x"])", FontFamily::Math, S},       {R"(["o","x"])", FontFamily::Math, S},
      {R"(["p","x"])", FontFamily::Math, S},       {R"(["r","x"])", FontFamily::Math, S},
      {R"(["t","x"])", FontFamily::Proportional, 0.94f * S},
  };
  for (const auto& [t, family, size] : cases) {
    const MathBox box = lay(t, S, true);
    const math::TextItem* text = text_item(box, "x");
    ASSERT_NE(text, nullptr) << t;
    EXPECT_EQ(text->run->font, fonts().font(family, size)) << t;
    EXPECT_EQ(text->run->size, size) << t;
    EXPECT_NEAR(box.width, run_width("x", family, size), kTol) << t;
  }
}

// An empty leaf keeps the heights of a low letter and one text item of zero width, so it still
// holds its line open. A number where the text should be, as in ["n",5], is treated as empty text
// and not as a bad node.
TEST(TextLeaves, EmptyTextSitsAtTheEstimatedBaseline) {
  for (const char* t : {R"(["i",""])", R"(["n",5])"}) {
    const MathBox box = lay(t, S, true);
    EXPECT_EQ(box.width, 0.0f);
    EXPECT_NEAR(box.ascent, 0.54f * S, kTol);
    EXPECT_NEAR(box.descent, 0.02f * S, kTol);
    EXPECT_FALSE(box.single_char);
    ASSERT_EQ(texts(box).size(), 1u);
    EXPECT_NEAR(texts(box)[0]->top_left.x, 0.0f, kTol);
    // An empty run has no glyphs to take a baseline from, so its top is put 0.93 of the size above
    // the box's baseline: 19.53 units at size 21. The value is negative because y grows downwards.
    EXPECT_NEAR(texts(box)[0]->top_left.y, -0.93f * S, kTol);
  }
}

// Covers scalars, an empty array, unknown kinds with and without content, and a row whose children
// are not an array. Unlike empty text, these give no item and no height, so a bad node inside a
// row takes up no room.
TEST(LayoutNode, ValuesThatAreNotNodesGiveAnEmptyBox) {
  for (const char* t : {"5", "null", "[]", R"(["zz",1])", R"(["x"])", R"(["g","x"])"}) {
    const MathBox box = lay(t, S, true);
    EXPECT_TRUE(box.items.empty()) << t;
    EXPECT_EQ(box.width, 0.0f) << t;
    EXPECT_EQ(box.ascent, 0.0f) << t;
    EXPECT_EQ(box.descent, 0.0f) << t;
  }
}

// The x of each text item of a row, left to right.
std::vector<float> xs(const MathBox& box) {
  // Spaces and fraction bars are not text items. A space therefore shows up in the result as a
  // shift of the item after it and has no entry of its own.
  std::vector<float> out;
  for (const math::TextItem* t : texts(box)) out.push_back(t->top_left.x);
  return out;
}

// The expected positions are built from measured run widths plus the spacing constants, so the
// test does not depend on the metrics of the font. In a = b the relation has 0.28 S on both sides,
// 5.88 units at 21: it starts at a + 0.28 S, and b starts at a + 0.56 S plus the width of the
// sign. A binary operator has 0.22 S on both sides instead.
TEST(Rows, OperatorPunctuationAndWordSpacing) {
  const float eq = up("=", S), plus = up("+", S), minus = up("−", S);
  const float a = it("a", S), b = it("b", S), x = it("x", S), cos = up("cos", S), comma = up(",", S);
  struct Case {
    const char* tree;
    // One entry for each text item, measured from the row's left edge, so a space before the first
    // item makes the first entry greater than zero.
    std::vector<float> xs;
    float width;
  };
  // Trees with a closing bracket as text use the T delimiter, because the bracket and the quote
  // after it would end a plain raw string too early.
  const Case cases[] = {
      {R"(["g",[["i","a"],["o","="],["i","b"]]])", {0, a + 0.28f * S, a + 0.56f * S + eq},
       a + 0.56f * S + eq + b},
      {R"(["g",[["i","a"],["o","+"],["i","b"]]])", {0, a + 0.22f * S, a + 0.44f * S + plus},
       a + 0.44f * S + plus + b},
      // a binary operator opening the row, or after an opening bracket, an operator, a
      // punctuation mark or a space, is unary and unspaced
      {R"(["g",[["o","−"],["i","b"]]])", {0, minus}, minus + b},
      {R"T(["g",[["r","("],["o","−"],["i","x"],["r",")"]]])T",
       {0, up("(", S), up("(", S) + minus, up("(", S) + minus + x},
       up("(", S) + minus + x + up(")", S)},
      {R"(["g",[["i","a"],["o","="],["o","−"],["i","b"]]])",
       {0, a + 0.28f * S, a + 0.56f * S + eq, a + 0.56f * S + eq + minus},
       a + 0.56f * S + eq + minus + b},
      {R"(["g",[["i","a"],["s",0.28],["o","−"],["i","b"]]])", {0, a + 0.28f * S, a + 0.28f * S + minus},
       a + 0.28f * S + minus + b},
      // a relation keeps its space in every position
      {R"(["g",[["o","="],["i","b"]]])", {0.28f * S, 0.56f * S + eq}, 0.56f * S + eq + b},
      {R"(["g",[["o","≤"],["i","b"]]])", {0.28f * S, 0.56f * S + up("≤", S)}, 0.56f * S + up("≤", S) + b},
      {R"(["g",[["i","a"],["o","+="],["i","b"]]])", {0, a + 0.28f * S, a + 0.56f * S + up("+=", S)},
       a + 0.56f * S + up("+=", S) + b},
      // a punctuation mark is followed by 0.17 S
      {R"(["g",[["i","a"],["p",","],["i","b"]]])", {0, a, a + comma + 0.17f * S}, a + comma + 0.17f * S + b},
      {R"(["g",[["p",","],["o","−"],["i","b"]]])", {0, comma + 0.17f * S, comma + 0.17f * S + minus},
       comma + 0.17f * S + minus + b},
      // function names keep 0.2 S from letters, numbers and groups, not from brackets
      {R"(["g",[["i","x"],["r","cos"],["i","θ"]]])", {0, x + 0.2f * S, x + 0.4f * S + cos},
       x + 0.4f * S + cos + it("θ", S)},
      {R"T(["g",[["r","cos"],["r","("]]])T", {0, cos}, cos + up("(", S)},
      {R"T(["g",[["r",")"],["r","ln"]]])T", {0, up(")", S) + 0.2f * S}, up(")", S) + 0.2f * S + up("ln", S)},
      {R"(["g",[["r","x2"],["r","ln"]]])", {0, up("x2", S)}, up("x2", S) + up("ln", S)},
      // spaces, negative ones too
      {R"(["g",[["i","a"],["s",-0.2],["i","b"]]])", {0, a - 0.2f * S}, a - 0.2f * S + b},
      {R"(["g",[["s",1.0]]])", {}, S},
  };
  for (const Case& c : cases) {
    const MathBox box = lay(c.tree, S, true);
    const std::vector<float> got = xs(box);
    // The counts must agree before the loop below indexes both lists.
    ASSERT_EQ(got.size(), c.xs.size()) << c.tree;
    for (std::size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], c.xs[i], kTol) << c.tree << " item " << i;
    EXPECT_NEAR(box.width, c.width, kTol) << c.tree;
    EXPECT_FALSE(box.single_char) << c.tree;
  }
  // a function name before a fraction
  const MathBox ln_fraction = lay(R"(["g",[["r","ln"],["f",["n","1"],["n","2"]]]])", S, true);
  // The fraction is laid out alone to get its width, so the check isolates the 0.2 S after the
  // function name. A fraction counts as a group here, not as a bracket.
  const MathBox fraction = lay(R"(["f",["n","1"],["n","2"]])", S, true);
  EXPECT_NEAR(ln_fraction.width, up("ln", S) + 0.2f * S + fraction.width, kTol);
}

// The three numbers of the style are the size of this node, the size of the whole formula and the
// display flag. Narrowing depends on the first two together, so the test calls layout_node with a
// style of its own to make them differ.
TEST(Rows, OperatorSpacesNarrowBelowTheFormulaSize) {
  const char* t = R"(["g",[["i","a"],["o","="],["i","b"],["o","+"],["i","c"],["p",","],["i","d"]]])";
  const math::MathNode node = tree(t);
  const float small = 0.71f * S;
  auto width = [&](math::MathStyle style) { return math::layout_node(context(), node, style).width; };
  // The bare widths without spacing. What remains in each check is 0.56 for the relation, 0.44 for
  // the binary operator and 0.17 for the comma, all in units of the small size.
  const float glyphs = it("a", small) + up("=", small) + it("b", small) + up("+", small) + it("c", small) +
                       up(",", small) + it("d", small);
  // below 0.99 of the formula size without display style: operator spaces at 0.6
  EXPECT_NEAR(width({small, S, false}), glyphs + 0.6f * (0.56f + 0.44f) * small + 0.17f * small, kTol);
  // display style, or the formula's own size, keeps them whole
  EXPECT_NEAR(width({small, S, true}), glyphs + (0.56f + 0.44f) * small + 0.17f * small, kTol);
  // The ratio of the two sizes is 0.995 here, just above the limit of 0.99, so a size that differs
  // by rounding alone does not change the spacing.
  EXPECT_NEAR(width({small, small / 0.995f, false}), glyphs + (0.56f + 0.44f) * small + 0.17f * small, kTol);
}

// A row is as tall as its highest item and as deep as its deepest: the y alone brings the descent
// to 0.22 S, while x and the plus sign go down 0.02 S. A row without items has no height at all,
// unlike an empty text leaf.
TEST(Rows, ExtentsComeFromTheItems) {
  const MathBox box = lay(R"(["g",[["i","x"],["o","+"],["i","y"]]])", S, true);
  EXPECT_NEAR(box.ascent, 0.54f * S, kTol);
  EXPECT_NEAR(box.descent, 0.22f * S, kTol);
  const MathBox empty = lay(R"(["g",[]])", S, true);
  EXPECT_EQ(empty.width, 0.0f);
  EXPECT_EQ(empty.ascent, 0.0f);
  EXPECT_EQ(empty.descent, 0.0f);
}

// The script starts 0.06 S after an italic letter and its baseline is raised by 0.42 S, 8.82 units
// at 21. Another 0.04 S after the script keeps the next item of a row away from it.
TEST(Scripts, SuperscriptRaisedWithItalicOffset) {
  const MathBox box = lay(R"(["^",["i","x"],["n","2"]])", S, true);
  const math::TextItem* two = text_item(box, "2");
  ASSERT_NE(two, nullptr);
  EXPECT_EQ(two->run->size, s1);
  EXPECT_NEAR(baseline_of(*two).x, it("x", S) + 0.06f * S, kTol);
  EXPECT_NEAR(baseline_of(*two).y, -0.42f * S, kTol);
  EXPECT_NEAR(box.width, it("x", S) + 0.06f * S + up("2", s1) + 0.04f * S, kTol);
  // The top of the script sets the height of the box: 8.82 plus 0.74 of the script size lies well
  // above the 0.54 S of the x.
  EXPECT_NEAR(box.ascent, 0.42f * S + 0.74f * s1, kTol);
  EXPECT_FALSE(box.single_char);
  // an upright base takes the smaller offset, and a tall base raises the script
  const MathBox tall = lay(R"(["^",["n","10"],["i","n"]])", S, true);
  EXPECT_NEAR(baseline_of(*text_item(tall, "n")).x, up("10", S) + 0.02f * S, kTol);
  EXPECT_NEAR(baseline_of(*text_item(tall, "n")).y, -0.44f * S, kTol);
}

TEST(Scripts, SubscriptDropped) {
  const MathBox box = lay(R"(["_",["i","δ"],["g",[["i","t"],["i","i"],["i","p"]]]])", S, true);
  const math::TextItem* t = text_item(box, "t");
  ASSERT_NE(t, nullptr);
  EXPECT_NEAR(baseline_of(*t).x, it("δ", S) + 0.02f * S, kTol);
  EXPECT_NEAR(baseline_of(*t).y, 0.18f * S, kTol);
  const float sub = it("t", s1) + it("i", s1) + it("p", s1);
  EXPECT_NEAR(box.width, it("δ", S) + 0.02f * S + sub + 0.04f * S, kTol);
  // The p in the script sets the depth, since the base itself goes down just 0.02 S. The script's
  // own descent is counted from its lowered baseline and at the script size.
  EXPECT_NEAR(box.descent, 0.18f * S + 0.22f * s1, kTol);
  // a deep base drops the subscript further
  const MathBox deep = lay(R"(["_",["i","y"],["i","x"]])", S, true);
  EXPECT_NEAR(baseline_of(*text_item(deep, "x")).y, 0.28f * S, kTol);
}

// In a "^_" node the subscript comes before the superscript, so here 1 is below and y is above.
// With both present the subscript's drop starts at 0.25 S, not at the 0.18 S of a lone one.
TEST(Scripts, BothScriptsKeepTheirGap) {
  // superscript y (deep) over subscript 1 (tall): the drop grows until the gap is 0.12 S
  const MathBox box = lay(R"(["^_",["i","x"],["n","1"],["i","y"]])", S, true);
  const float u = 0.42f * S;
  const float v0 = 0.25f * S;
  // The distance from the bottom of the superscript to the top of the subscript, negative when
  // they overlap. With a script size of 14.91 it is (8.82 - 3.28) + (5.25 - 11.03), about -0.24.
  const float gap = (u - 0.22f * s1) + (v0 - 0.74f * s1);
  // Guards the premise of the test: if the scripts had room enough, the drop would stay at v0 and
  // the checks below would prove nothing about the gap.
  ASSERT_LT(gap, 0.12f * S);
  // The subscript takes the whole correction and the superscript stays where it is. With the
  // numbers above, v is 5.25 + 2.52 + 0.24, about 8.01.
  const float v = v0 + 0.12f * S - gap;
  EXPECT_NEAR(baseline_of(*text_item(box, "y")).y, -u, kTol);
  EXPECT_NEAR(baseline_of(*text_item(box, "1")).y, v, kTol);
  EXPECT_NEAR(baseline_of(*text_item(box, "y")).x, it("x", S) + 0.06f * S, kTol);
  EXPECT_NEAR(baseline_of(*text_item(box, "1")).x, it("x", S) + 0.02f * S, kTol);
  // The scripts start at different distances from the base, so the wider one need not be the one
  // that reaches furthest right. The box must hold the larger right edge.
  const float extra = std::max(0.06f * S + it("y", s1), 0.02f * S + up("1", s1));
  EXPECT_NEAR(box.width, it("x", S) + extra + 0.04f * S, kTol);
  // with room to spare the subscript sits at 0.25 S
  const MathBox roomy = lay(R"(["^_",["i","S"],["i","e"],["i","n"]])", S, true);
  EXPECT_NEAR(baseline_of(*text_item(roomy, "e")).y, 0.25f * S, kTol);
  EXPECT_NEAR(baseline_of(*text_item(roomy, "n")).y, -0.44f * S, kTol);
}

// A prime is not set as an ordinary superscript. It is drawn at 0.92 S, its baseline is raised by
// just 0.06 S, and no 0.04 S follows it.
TEST(Scripts, PrimesAttachToTheBase) {
  const float f = it("f", S), prime = up("′", 0.92f * S);
  const MathBox lone = lay(R"(["^",["i","f"],["r","′"]])", S, true);
  ASSERT_EQ(texts(lone).size(), 2u);
  const math::TextItem* p = text_item(lone, "′");
  EXPECT_EQ(p->run->size, 0.92f * S);
  EXPECT_NEAR(baseline_of(*p).x, f + 0.17f * S, kTol);
  EXPECT_NEAR(baseline_of(*p).y, -0.06f * S, kTol);
  EXPECT_NEAR(lone.width, f + 0.17f * S + prime, kTol);
  EXPECT_FALSE(lone.single_char);

  // The base together with its prime. Later scripts are placed from this width, as if the primed
  // letter were the base.
  const float w = f + 0.17f * S + prime;
  const MathBox squared = lay(R"(["^",["i","f"],["g",[["r","′"],["n","2"]]]])", S, true);
  // The 2 leaves the group it shares with the prime and becomes a script of the primed base. Its
  // offset is the small 0.02 S, not the 0.06 S that a bare italic letter would give it.
  EXPECT_NEAR(baseline_of(*text_item(squared, "2")).x, w + 0.02f * S, kTol);
  EXPECT_NEAR(squared.width, w + 0.02f * S + up("2", s1) + 0.04f * S, kTol);

  // Here the prime is the superscript itself and there is a subscript too. The prime is placed
  // first, so the e stands to the right of it and not below it.
  const MathBox both = lay(R"(["^_",["i","S"],["g",[["i","e"]]],["r","′"]])", S, true);
  const float ws = it("S", S) + 0.17f * S + prime;
  EXPECT_NEAR(baseline_of(*text_item(both, "′")).x, it("S", S) + 0.17f * S, kTol);
  EXPECT_NEAR(baseline_of(*text_item(both, "e")).x, ws + 0.02f * S, kTol);
  EXPECT_NEAR(both.width, ws + 0.02f * S + it("e", s1) + 0.04f * S, kTol);

  // an upright base takes the prime closer
  const MathBox upright = lay(R"(["^",["n","10"],["r","″"]])", S, true);
  EXPECT_NEAR(baseline_of(*text_item(upright, "″")).x, up("10", S) + 0.04f * S, kTol);
}

// The bar is centred on a, 0.3 S above the baseline, and h is half its thickness. At 21 the
// thickness is 1.155, so h is 0.5775 and a is 6.3. Both styles share these values; just the size
// of the parts and their gap to the bar change.
TEST(Fractions, DisplayAndTextStyle) {
  const float h = std::max(0.055f * S, 1.0f) * 0.5f, a = 0.3f * S;
  struct Case {
    bool display;
    float part_size, gap;
  };
  for (const Case c : {Case{true, S, 0.16f * S}, Case{false, s1, 0.1f * S}}) {
    const MathBox box = lay(R"(["f",["n","1"],["n","22"]])", S, c.display);
    const float wn = up("1", c.part_size), wd = up("22", c.part_size);
    // The box is the wider part plus 0.12 S on either side, and the narrower part is centred in
    // it.
    const float W = 0.24f * S + std::max(wn, wd);
    EXPECT_NEAR(box.width, W, kTol);
    const math::TextItem* num = text_item(box, "1");
    const math::TextItem* den = text_item(box, "22");
    EXPECT_EQ(num->run->size, c.part_size);
    EXPECT_NEAR(baseline_of(*num).x, (W - wn) / 2, kTol);
    // Counted upwards from the baseline: the bar's centre, half its thickness, the gap, then the
    // descent of the digit. In display style that is 6.3 + 0.5775 + 3.36 + 0.42, about 10.66.
    EXPECT_NEAR(baseline_of(*num).y, -(a + h + c.gap + 0.02f * c.part_size), kTol);
    EXPECT_NEAR(baseline_of(*den).x, (W - wd) / 2, kTol);
    // Counted downwards from the bar's lower edge, which lies above the baseline, so h - a is
    // negative. In display style the result is 0.5775 - 6.3 + 3.36 + 15.54, about 13.18 below the
    // baseline.
    EXPECT_NEAR(baseline_of(*den).y, h - a + c.gap + 0.74f * c.part_size, kTol);
    const auto bars = items_of<math::RectItem>(box);
    ASSERT_EQ(bars.size(), 1u);
    // The bar stops 0.06 S short of each side of the box, yet reaches 0.06 S past the wider part,
    // as that part is inset by 0.12 S.
    EXPECT_NEAR(bars[0]->min.x, 0.06f * S, kTol);
    EXPECT_NEAR(bars[0]->max.x, W - 0.06f * S, kTol);
    EXPECT_NEAR(bars[0]->min.y, -a - h, kTol);
    EXPECT_NEAR(bars[0]->max.y, -a + h, kTol);
    EXPECT_NEAR(box.ascent, a + h + c.gap + 0.02f * c.part_size + 0.74f * c.part_size, kTol);
    EXPECT_NEAR(box.descent, h - a + c.gap + 0.74f * c.part_size + 0.02f * c.part_size, kTol);
    EXPECT_TRUE(std::holds_alternative<math::RectItem>(box.items.back())) << "the bar comes after the parts";
  }
  // A third element of integer 0 leaves the bar out. Written as 0.0 it does not count as that zero
  // and the bar stays, so the number's type in the tree matters.
  EXPECT_TRUE(items_of<math::RectItem>(lay(R"(["f",["n","1"],["n","2"],0])", S, true)).empty());
  EXPECT_EQ(items_of<math::RectItem>(lay(R"(["f",["n","1"],["n","2"],0.0])", S, true)).size(), 1u);
  // a thin bar is never below one unit thick
  const MathBox small = lay(R"(["f",["n","1"],["n","2"]])", 10.0f, true);
  const auto bar = items_of<math::RectItem>(small);
  EXPECT_NEAR(bar[0]->max.y - bar[0]->min.y, 1.0f, kTol);
}

// The room between each fraction bar and the next one to its right, left to right.
std::vector<float> bar_gaps(const MathBox& box) {
  // Sorted by left edge so that the result does not depend on the order in which the layout emits
  // its bars.
  std::vector<const math::RectItem*> bars = items_of<math::RectItem>(box);
  std::sort(bars.begin(), bars.end(), [](auto* a, auto* b) { return a->min.x < b->min.x; });
  std::vector<float> gaps;
  // Starts at the second bar, so a box with one bar or none gives an empty list.
  for (std::size_t i = 1; i < bars.size(); ++i) gaps.push_back(bars[i]->min.x - bars[i - 1]->max.x);
  return gaps;
}

// Two fractions that touch get an extra 0.2 S between them. The bars are then 0.12 S + 0.2 S
// apart, 6.72 units at 21, in display and text style alike.
TEST(Fractions, SideBySideKeepTheirBarsApart) {
  const float insets = 0.12f * S;  // each bar stops 0.06 S short of its fraction's side
  const float apart = insets + 0.2f * S;
  struct Case {
    const char* tree;
    bool display;
    float gap;
  };
  // The cases differ in what stands between the two bars. Where an operator or a space already
  // parts them, the extra 0.2 S is not added on top: the 0.5 space gives 0.12 S + 0.5 S, 13.02
  // units at 21.
  const Case cases[] = {
      // a product of two fractions, as in F f / 3 · (D³ − d³) / (D² − d²)
      {R"(["g",[["f",["g",[["i","F"],["i","f"]]],["n","3"]],["f",["i","a"],["i","b"]]]])", true, apart},
      {R"(["g",[["f",["n","1"],["n","2"]],["f",["n","3"],["n","4"]]]])", false, apart},
      // a fraction at the edge of a group, or the base of a script, is beside the other
      {R"(["g",[["g",[["i","x"],["f",["n","1"],["n","2"]]]],["f",["n","3"],["n","4"]]]])", true, apart},
      {R"(["g",[["f",["n","1"],["n","2"]],["g",[["f",["n","3"],["n","4"]],["i","x"]]]]])", true, apart},
      {R"(["g",[["f",["n","1"],["n","2"]],["^",["f",["n","3"],["n","4"]],["n","2"]]]])", true, apart},
      // an operator or a space of the formula's own already parts them
      {R"(["g",[["f",["n","1"],["n","2"]],["o","·"],["f",["n","3"],["n","4"]]]])", true,
       insets + 0.44f * S + up("·", S)},
      {R"(["g",[["f",["n","1"],["n","2"]],["s",0.5],["f",["n","3"],["n","4"]]]])", true, insets + 0.5f * S},
  };
  for (const Case& c : cases) {
    const std::vector<float> gaps = bar_gaps(lay(c.tree, S, c.display));
    // Each tree has exactly two fractions, so one gap is expected; this must hold before the first
    // entry is read.
    ASSERT_EQ(gaps.size(), 1u) << c.tree;
    EXPECT_NEAR(gaps[0], c.gap, kTol) << c.tree;
  }
  // the fraction's own box is unchanged: the room is between the two
  const MathBox pair = lay(R"(["g",[["f",["n","1"],["n","2"]],["f",["n","3"],["n","4"]]]])", S, true);
  const MathBox one = lay(R"(["f",["n","1"],["n","2"]])", S, true);
  const MathBox other = lay(R"(["f",["n","3"],["n","4"]])", S, true);
  EXPECT_NEAR(pair.width, one.width + 0.2f * S + other.width, kTol);
}

// H is the height of the overline, the body's ascent plus 0.16 S, and D the depth of the tip, the
// body's descent plus 0.04 S. At 21 they are 18.9 and 1.26, and the sign in front of the body is r
// = 13.02 wide.
TEST(Roots, SignOverTheBody) {
  const float r = 0.62f * S, body = up("3", S);
  const float H = 0.74f * S + 0.16f * S, D = 0.02f * S + 0.04f * S;
  const MathBox box = lay(R"(["q",["n","3"]])", S, true);
  const auto signs = items_of<math::PolylineItem>(box);
  ASSERT_EQ(signs.size(), 1u);
  // One continuous stroke from left to right: a short rise, down to the tip below the baseline, up
  // to the overline at x = r, then along it to 0.1 S past the body. At 21 the heights are -5.67,
  // -7.56, 1.26, -18.9 and -18.9.
  const std::vector<ImVec2> want = {{0, -0.3f * H}, {0.18f * r, -0.4f * H}, {0.48f * r, D}, {r, -H},
                                    {r + body + 0.1f * S, -H}};
  ASSERT_EQ(signs[0]->points.size(), want.size());
  for (std::size_t i = 0; i < want.size(); ++i) {
    EXPECT_NEAR(signs[0]->points[i].x, want[i].x, kTol) << i;
    EXPECT_NEAR(signs[0]->points[i].y, want[i].y, kTol) << i;
  }
  EXPECT_NEAR(signs[0]->width, 0.06f * S, kTol);
  // The body starts 0.05 S after the sign. The total width adds 0.16 S to sign and body, which
  // leaves 0.06 S free beyond the end of the overline.
  EXPECT_NEAR(baseline_of(*text_item(box, "3")).x, r + 0.05f * S, kTol);
  EXPECT_NEAR(box.width, r + body + 0.16f * S, kTol);
  // The points run along the middle of the stroke, so the box needs room above H for its
  // thickness; it adds one full stroke width of 0.06 S.
  EXPECT_NEAR(box.ascent, H + 0.06f * S, kTol);
  EXPECT_NEAR(box.descent, D, kTol);
}

// The index is two script levels down, limited to half the formula size: 0.71 of 14.91 is about
// 10.59, just above the limit of 10.5. It may overlap the sign by 0.35 r, and what is left of its
// width pushes the sign and body right by o.
TEST(Roots, IndexPushesTheSignRight) {
  const float r = 0.62f * S, ss = std::max(0.71f * s1, 0.5f * S);
  const float H = 0.74f * S + 0.16f * S;
  const MathBox wide = lay(R"(["q",["n","3"],["n","27"]])", S, true);
  const float o = up("27", ss) - 0.35f * r;
  ASSERT_GT(o, 0.0f);
  const math::TextItem* index = text_item(wide, "27");
  EXPECT_EQ(index->run->size, ss);
  EXPECT_NEAR(baseline_of(*index).x, 0.0f, kTol);
  // The bottom of the index lies 0.1 S above the height 0.15 H; its descent is added to get from
  // there to its baseline.
  EXPECT_NEAR(baseline_of(*index).y, -(0.15f * H + 0.02f * ss + 0.1f * S), kTol);
  EXPECT_NEAR(items_of<math::PolylineItem>(wide)[0]->points[0].x, o, kTol);
  EXPECT_NEAR(wide.width, o + r + up("3", S) + 0.16f * S, kTol);
  // a narrow index tucks into the sign
  const MathBox narrow = lay(R"(["q",["n","3"],["i","i"]])", S, true);
  // Confirms that the shift would come out negative for this index. It is held at zero, so the
  // root is as wide as one without an index.
  ASSERT_LT(it("i", ss), 0.35f * r);
  EXPECT_NEAR(items_of<math::PolylineItem>(narrow)[0]->points[0].x, 0.0f, kTol);
  EXPECT_NEAR(narrow.width, r + up("3", S) + 0.16f * S, kTol);
}

// A space is a multiple of the size at the place where it stands, so 1.0 inside a superscript is
// one script size and not one S. An amount that is not a number gives no width.
TEST(Spaces, ShrinkWithTheScript) {
  const MathBox box = lay(R"(["^",["i","x"],["g",[["n","1"],["s",1.0],["n","2"]]]])", S, true);
  EXPECT_NEAR(baseline_of(*text_item(box, "2")).x - baseline_of(*text_item(box, "1")).x, up("1", s1) + s1, kTol);
  EXPECT_NEAR(lay(R"(["s",1.0])", S, true).width, S, kTol);
  EXPECT_NEAR(lay(R"(["s",0.17])", S, true).width, 0.17f * S, kTol);
  EXPECT_EQ(lay(R"(["s","wide"])", S, true).width, 0.0f);
}

TEST(Scripts, ScriptSizeStopsAtHalfTheFormula) {
  // three levels down: 0.71³ of 21 is below 10.5, so the third level stays at 10.5
  const MathBox box = lay(R"(["^",["i","a"],["^",["i","b"],["^",["i","c"],["i","d"]]]])", S, true);
  EXPECT_EQ(text_item(box, "b")->run->size, s1);
  // The second level is about 10.59, still above the limit, so the limit first takes effect on d,
  // where 0.71 of that size would be about 7.5.
  EXPECT_NEAR(text_item(box, "c")->run->size, std::max(0.71f * s1, 0.5f * S), kTol);
  EXPECT_NEAR(text_item(box, "d")->run->size, 0.5f * S, kTol);
}

// The child holds one item of each of five kinds, moved by 10 to the right and 1 up. The numbers
// are small integers, which floats hold exactly, so plain equality is enough.
TEST(AppendBox, MovesEveryItemAndIgnoresMeasuresThatAreNotNumbers) {
  MathBox child;
  // The text item has a null run: moving an item changes its position and must not need the run.
  child.items = {math::TextItem{nullptr, {1, 2}}, math::RectItem{{0, 0}, {1, 1}},
                 math::PolylineItem{{{0, 0}, {2, 2}}, 1}, math::DotItem{{3, 3}, 1}, math::RingItem{{4, 4}, 1, 1}};
  child.ascent = 5;
  child.descent = std::nanf("");
  MathBox parent;
  parent.width = 7;
  math::append_box(parent, child, 10, -1);
  ASSERT_EQ(parent.items.size(), 5u);
  EXPECT_EQ(std::get<math::TextItem>(parent.items[0]).top_left.x, 11);
  EXPECT_EQ(std::get<math::RectItem>(parent.items[1]).max.y, 0);
  EXPECT_EQ(std::get<math::PolylineItem>(parent.items[2]).points[1].x, 12);
  EXPECT_EQ(std::get<math::DotItem>(parent.items[3]).centre.y, 2);
  EXPECT_EQ(std::get<math::RingItem>(parent.items[4]).centre.x, 14);
  // Moving the child up by 1 raises its ascent from 5 to 6. Its NaN descent is passed over, and
  // the parent keeps its 0 instead of carrying NaN into later sums.
  EXPECT_EQ(parent.ascent, 6);
  EXPECT_EQ(parent.descent, 0);
  // Appending leaves the width alone, so code that builds a row has to advance the width itself.
  EXPECT_EQ(parent.width, 7);
}

}  // namespace layout_test
