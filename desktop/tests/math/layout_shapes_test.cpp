// Big operators, accents, delimiters that grow with their body, and matrices.
#include <gtest/gtest.h>

#include <cmath>

#include "layout_fixture.h"

namespace layout_shapes_test {

using namespace math_test;
using math::MathBox;
using math::PolylineItem;

// Expected extents of an operator glyph alone, without the margin that the layout adds to its
// right. Ascent and descent are both distances from the baseline, positive when the glyph reaches
// above or below it.
struct Operator {
  float width, ascent, descent;
};

// The enlarged one-character operator's box, by the factor and its kind.
Operator enlarged(const char* op, float f, bool integral) {
  // Here a and e are the glyph's height and depth at the enlarged size, before it is moved;
  // integral signs use taller proportions than the other operators.
  const float a = (integral ? 0.93f : 0.77f) * f * S, e = (integral ? 0.26f : 0.25f) * f * S;
  // The shift that puts the glyph's middle 0.3 S above the baseline, with y growing downwards. For
  // a display sum, a = 23.45 and e = 7.61, so z = 1.62 moves it down, leaving ascent 21.83 and
  // descent 9.23; half their difference is 6.3, which is 0.3 S.
  const float z = -0.3f * S + (a - e) / 2;
  return {up(op, f * S), a - z, e + z};
}

TEST(BigOperators, EnlargedAndCentredOnTheAxis) {
  struct Case {
    const char* tree;
    bool display;
    const char* op;
    float f;
    bool integral;
    // Space to the right of the operator, as a fraction of S. It depends on the style and the
    // kind: 0.1 for a display sum or product, 0.12 for the text-style sum and for the integrals.
    float margin;
  };
  const Case cases[] = {
      {R"(["L","∑",null,null])", true, "∑", 1.45f, false, 0.1f},
      {R"(["L","∑",null,null])", false, "∑", 1.1f, false, 0.12f},
      {R"(["L","∏",null,null])", true, "∏", 1.45f, false, 0.1f},
      {R"(["L","∫",null,null])", true, "∫", 1.75f, true, 0.12f},
      {R"(["L","∮",null,null])", false, "∮", 1.25f, true, 0.12f},
  };
  for (const Case& c : cases) {
    const MathBox box = lay(c.tree, S, c.display);
    const Operator want = enlarged(c.op, c.f, c.integral);
    const math::TextItem* glyph = text_item(box, c.op);
    ASSERT_NE(glyph, nullptr) << c.tree;
    EXPECT_NEAR(glyph->run->size, c.f * S, kTol) << c.tree;
    EXPECT_NEAR(box.ascent, want.ascent, kTol) << c.tree;
    EXPECT_NEAR(box.descent, want.descent, kTol) << c.tree;
    EXPECT_NEAR((box.ascent - box.descent) / 2, 0.3f * S, kTol) << "centred on the axis: " << c.tree;
    EXPECT_NEAR(box.width, want.width + c.margin * S, kTol) << c.tree;
    EXPECT_FALSE(box.single_char);
  }
}

TEST(BigOperators, LimitsAboveAndBelowInDisplayStyle) {
  const Operator op = enlarged("∑", 1.45f, false);
  // Three spellings of one picture: scripts around a bare operator, limits held by the operator
  // itself, and both at once. In the last the 7 and 8 must vanish.
  for (const char* t : {R"(["^_",["L","∑",null,null],["i","i"],["i","n"]])", R"(["L","∑",["i","i"],["i","n"]])",
                        R"(["^_",["L","∑",["n","7"],["n","8"]],["i","i"],["i","n"]])"}) {
    const MathBox box = lay(t, S, true);
    // The operator and its limits share a column as wide as the widest of them, and each is
    // centred in it.
    const float w = std::max({op.width, it("i", s1), it("n", s1)});
    const math::TextItem* lower = text_item(box, "i");
    const math::TextItem* upper = text_item(box, "n");
    ASSERT_TRUE(lower && upper) << t;
    EXPECT_EQ(text_item(box, "7"), nullptr) << "scripts replace the operator's own limits";
    EXPECT_EQ(lower->run->size, s1);
    EXPECT_NEAR(baseline_of(*lower).x, (w - it("i", s1)) / 2, kTol) << t;
    // Going down from the baseline: the operator's descent, a gap of 0.12 S, then the height of
    // the small letter, 0.54 s1. That is 9.23 + 2.52 + 8.05 = 19.80. The upper limit mirrors this,
    // with its depth of 0.02 s1 in place of the height.
    EXPECT_NEAR(baseline_of(*lower).y, op.descent + 0.12f * S + 0.54f * s1, kTol) << t;
    EXPECT_NEAR(baseline_of(*upper).x, (w - it("n", s1)) / 2, kTol) << t;
    EXPECT_NEAR(baseline_of(*upper).y, -(op.ascent + 0.12f * S + 0.02f * s1), kTol) << t;
    EXPECT_NEAR(box.width, w + 0.1f * S, kTol) << t;
  }
  // a limit wider than the operator centres the operator over it
  const MathBox wide = lay(R"(["L","∑",["g",[["i","i"],["o","="],["n","1"]]],null])", S, true);
  // The limit is laid out alone, in the script size and outside display style, to learn its width
  // independently of the operator.
  const MathBox limit =
      math::layout_node(context(), tree(R"(["g",[["i","i"],["o","="],["n","1"]]])"), math::MathStyle{s1, S, false});
  // Without this guard a change of font could make the limit narrower than the sum, and the
  // centring below would no longer be put to the test.
  ASSERT_GT(limit.width, op.width);
  EXPECT_NEAR(text_item(wide, "∑")->top_left.x, (limit.width - op.width) / 2, kTol);
  EXPECT_NEAR(wide.width, limit.width + 0.1f * S, kTol);
}

TEST(BigOperators, LimitsAtTheSide) {
  // integrals keep their limits at the side even in display style
  const Operator integral = enlarged("∫", 1.75f, true);
  const MathBox box = lay(R"(["L","∫",["n","0"],["i","L"]])", S, true);
  const math::TextItem* lower = text_item(box, "0");
  const math::TextItem* upper = text_item(box, "L");
  // The lower limit is pulled back 0.18 S under the slant of the integral sign, while the upper
  // one starts at the sign's full width.
  EXPECT_NEAR(baseline_of(*lower).x, integral.width - 0.18f * S, kTol);
  // The lower limit's baseline lies half a digit height below a point 0.1 S above the sign's
  // bottom: 15.57 - 2.1 + 5.52 = 18.98.
  EXPECT_NEAR(baseline_of(*lower).y, integral.descent - 0.1f * S + 0.5f * 0.74f * s1, kTol);
  EXPECT_NEAR(baseline_of(*upper).x, integral.width, kTol);
  EXPECT_NEAR(baseline_of(*upper).y, -(integral.ascent - 0.35f * S + 0.02f * s1), kTol);
  // The wider limit counts from the sign's right edge. The lower limit's pull to the left does not
  // make the box narrower.
  EXPECT_NEAR(box.width, integral.width + std::max(up("0", s1), it("L", s1)) + 0.12f * S, kTol);

  // other operators in text style: the upper limit 0.04 S clear of the glyph
  const Operator sum = enlarged("∑", 1.1f, false);
  const MathBox text_sum = lay(R"(["L","∑",["i","i"],["i","y"]])", S, false);
  EXPECT_NEAR(baseline_of(*text_item(text_sum, "i")).x, sum.width, kTol);
  EXPECT_NEAR(baseline_of(*text_item(text_sum, "y")).x, sum.width + 0.04f * S, kTol);
  // The upper limit is raised by its own depth so that a descender stays clear, but that depth is
  // capped at 0.1 S, or 2.1 here: -(18.08 - 7.35 + 2.1) = -12.83.
  EXPECT_NEAR(baseline_of(*text_item(text_sum, "y")).y, -(sum.ascent - 0.35f * S + 0.1f * S), kTol)
      << "a deep upper limit counts at most 0.1 S of its depth";
}

TEST(BigOperators, WordsKeepTheirSizeAndLimitsBelow) {
  // The style is text, where a sum would put its limits at the side, so this shows that a word
  // operator stacks them regardless.
  const MathBox box = lay(R"(["L","lim",["i","x"],null])", S, false);
  const math::TextItem* word = text_item(box, "lim");
  ASSERT_NE(word, nullptr);
  EXPECT_EQ(word->run->size, S);
  const float w = std::max(up("lim", S), it("x", s1));
  // A word sits on the baseline like ordinary text; it is neither enlarged nor centred on the
  // axis.
  EXPECT_NEAR(baseline_of(*word).y, 0.0f, kTol);
  EXPECT_NEAR(baseline_of(*text_item(box, "x")).x, (w - it("x", s1)) / 2, kTol);
  EXPECT_NEAR(baseline_of(*text_item(box, "x")).y, 0.02f * S + 0.12f * S + 0.54f * s1, kTol);
  EXPECT_NEAR(box.width, w + 0.1f * S, kTol);
  EXPECT_NEAR(box.ascent, 0.74f * S, kTol);
  // an operator that is not a text is the empty text
  const MathBox odd = lay(R"(["L",5,null,null])", S, true);
  EXPECT_EQ(odd.items.size(), 1u);
}

TEST(Accents, ShapesOverTheBody) {
  // Thickness of the bar, with a floor of one unit for small sizes. At S = 21 the proportional
  // value, 1.05, wins.
  const float w = std::max(0.05f * S, 1.0f);
  const MathBox bar = lay(R"(["a","bar",["i","x"]])", S, true);
  // G is the accent's centre: the middle of the body, plus 0.08 S because a lone italic letter
  // leans right.
  const float G = it("x", S) / 2 + 0.08f * S;
  // h is half the accent's width, held between 0.18 S and 2 S, so a thin letter still gets a
  // visible mark and a long body does not get an endless one.
  const float h = std::clamp(0.45f * it("x", S), 0.18f * S, 2 * S);
  // F is the height of the accent's foot: 0.54 S for the letter and a gap of 0.1 S, 13.44 in all.
  // The bar then fills y from -14.49 to -13.44.
  const float F = 0.54f * S + 0.1f * S;
  const auto rects = items_of<math::RectItem>(bar);
  ASSERT_EQ(rects.size(), 1u);
  EXPECT_NEAR(rects[0]->min.x, G - h, kTol);
  EXPECT_NEAR(rects[0]->max.x, G + h, kTol);
  EXPECT_NEAR(rects[0]->min.y, -F - w, kTol);
  EXPECT_NEAR(rects[0]->max.y, -F, kTol);
  // The room reserved above the letter is a fixed 0.32 S, more than the bar itself needs.
  EXPECT_NEAR(bar.ascent, 0.54f * S + 0.32f * S, kTol);
  EXPECT_NEAR(bar.descent, 0.02f * S, kTol);
  // the box reaches past the slanted bar, so what follows stays clear of it
  EXPECT_NEAR(bar.width, std::max(it("x", S), G + h + 0.04f * S), kTol);
  EXPECT_GT(bar.width, G + h);
  EXPECT_FALSE(bar.single_char);

  // a group body has no italic offset
  const MathBox hat = lay(R"(["a","hat",["g",[["k","y"]]]])", S, true);
  const float wy = run_width("y", FontFamily::MathBold, S);
  const auto lines = items_of<PolylineItem>(hat);
  ASSERT_EQ(lines.size(), 1u);
  // The hat is an open stroke of three points whose peak rises 0.16 S above its two feet.
  const float Gy = wy / 2, hy = std::clamp(0.45f * wy, 0.18f * S, 2 * S), Fy = 0.54f * S + 0.1f * S;
  const std::vector<ImVec2> want = {{Gy - hy, -Fy}, {Gy, -Fy - 0.16f * S}, {Gy + hy, -Fy}};
  ASSERT_EQ(lines[0]->points.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(lines[0]->points[i].x, want[i].x, kTol);
    EXPECT_NEAR(lines[0]->points[i].y, want[i].y, kTol);
  }
  // a wide body caps the accent at 2 S either side
  const MathBox wide = lay(R"(["a","bar",["g",[["i","a"],["o","+"],["i","b"],["o","+"],["i","c"],["o","+"],["i","d"]]]])",
                           S, true);
  const auto cap = items_of<math::RectItem>(wide);
  EXPECT_NEAR(cap[0]->max.x - cap[0]->min.x, 4 * S, kTol);
}

TEST(Accents, EveryNameDrawsItsShape) {
  struct Case {
    const char* name;
    // The points column describes the first polyline alone, which is why vec lists 2 points for
    // its two lines.
    std::size_t polylines, points, dots, rings, rects;
  };
  // Names are matched exactly, case included. The empty name and "Hat" are not recognised, and
  // they draw the same 13-point wave as tilde.
  const Case cases[] = {
      {"hat", 1, 3, 0, 0, 0}, {"bar", 0, 0, 0, 0, 1},   {"vec", 2, 2, 0, 0, 0},   {"dot", 0, 0, 1, 0, 0},
      {"ddot", 0, 0, 2, 0, 0}, {"ring", 0, 0, 0, 1, 0}, {"tilde", 1, 13, 0, 0, 0}, {"", 1, 13, 0, 0, 0},
      {"Hat", 1, 13, 0, 0, 0},
  };
  for (const Case& c : cases) {
    const std::string t = std::string(R"(["a",")") + c.name + R"(",["i","x"]])";
    const MathBox box = lay(t, S, true);
    const auto lines = items_of<PolylineItem>(box);
    EXPECT_EQ(lines.size(), c.polylines) << c.name;
    if (!lines.empty()) {
      EXPECT_EQ(lines[0]->points.size(), c.points) << c.name;
    }
    EXPECT_EQ(items_of<math::DotItem>(box).size(), c.dots) << c.name;
    EXPECT_EQ(items_of<math::RingItem>(box).size(), c.rings) << c.name;
    EXPECT_EQ(items_of<math::RectItem>(box).size(), c.rects) << c.name;
  }
  // the wave rises first, then falls
  const auto wave = items_of<PolylineItem>(lay(R"(["a","tilde",["i","x"]])", S, true))[0]->points;
  // The wave swings about y0 = -15.12. Smaller y is higher, so point 3, a quarter of the way
  // along, is the crest at -16.38 and point 9 the trough at -13.86.
  const float y0 = -(0.54f * S + 0.1f * S) - 0.08f * S;
  EXPECT_NEAR(wave[0].y, y0, kTol);
  EXPECT_NEAR(wave[3].y, y0 - 0.06f * S, kTol);
  EXPECT_NEAR(wave[9].y, y0 + 0.06f * S, kTol);
  EXPECT_NEAR(wave[12].y, y0, kTol);
}

TEST(Delimiters, PlainGlyphsAroundAShortBody) {
  const MathBox box = lay(R"T(["d","(",")",["i","x"]])T", S, true);
  EXPECT_TRUE(items_of<PolylineItem>(box).empty());
  // Plain glyphs stand 0.04 S away from the body on either side.
  EXPECT_NEAR(text_item(box, "x")->top_left.x, up("(", S) + 0.04f * S, kTol);
  EXPECT_NEAR(text_item(box, ")")->top_left.x, up("(", S) + 0.08f * S + it("x", S), kTol);
  EXPECT_NEAR(box.width, up("(", S) + up(")", S) + 0.08f * S + it("x", S), kTol);
  // The height comes from the parentheses, since the x alone reaches just 0.54 S.
  EXPECT_NEAR(box.ascent, 0.74f * S, kTol);
  // an open side is a small spacer
  const MathBox open = lay(R"(["d","","|",["i","x"]])", S, true);
  EXPECT_NEAR(text_item(open, "x")->top_left.x, 0.05f * S + 0.04f * S, kTol);
  EXPECT_NEAR(open.width, 0.09f * S + it("x", S) + 0.04f * S + up("|", S), kTol);
}

TEST(Delimiters, GrowWithATallBody) {
  const char* body = R"(["f",["i","a"],["i","b"]])";
  const MathBox fraction = lay(body, S, true);
  // Makes sure the fraction is tall enough for drawn delimiters. With a shorter body the glyphs
  // would be used and there would be no strokes to measure.
  ASSERT_GT(fraction.ascent + fraction.descent, 1.15f * S);
  // A and D are the reach above and below the baseline: at least that of ordinary text, and 0.08 S
  // beyond the body at both ends.
  const float A = std::max(0.74f * S, fraction.ascent) + 0.08f * S;
  const float D = std::max(0.22f * S, fraction.descent) + 0.08f * S;
  const float W = 0.45f * S;

  const MathBox box = lay(std::string(R"T(["d","(",")",)T") + body + "]", S, true);
  const auto strokes = items_of<PolylineItem>(box);
  ASSERT_EQ(strokes.size(), 2u);
  for (const PolylineItem* p : strokes) {
    ASSERT_EQ(p->points.size(), 17u);
    EXPECT_NEAR(p->points.front().y, -A, kTol);
    EXPECT_NEAR(p->points.back().y, D, kTol);
    EXPECT_NEAR(p->width, std::max(0.075f * S, 1.3f), kTol);
  }
  // Point 8 is the middle of the 17. The left parenthesis bows from 0.7 W at its tips to 0.25 W
  // there; the right one bows the other way, from 0.3 W to 0.75 W.
  EXPECT_NEAR(strokes[0]->points[0].x, 0.7f * W, kTol);
  EXPECT_NEAR(strokes[0]->points[8].x, 0.25f * W, kTol);
  EXPECT_NEAR(strokes[1]->points[8].x - strokes[1]->points[0].x, 0.45f * W, kTol);
  // Drawn delimiters keep 0.1 S from the body, more than the 0.04 S around plain glyphs.
  EXPECT_NEAR(strokes[1]->points[0].x, W + 0.1f * S + fraction.width + 0.1f * S + 0.3f * W, kTol);
  EXPECT_NEAR(box.width, 2 * W + 0.2f * S + fraction.width, kTol);
  EXPECT_NEAR(box.ascent, A, kTol);
  EXPECT_NEAR(box.descent, D, kTol);
  EXPECT_TRUE(text_item(box, "(") == nullptr);

  // a taller body, taller delimiters
  const MathBox column = lay(R"(["m",[[["n","1"]],[["n","2"]],[["n","3"]]],"",""])", S, true);
  const MathBox taller = lay(R"T(["d","[","]",["m",[[["n","1"]],[["n","2"]],[["n","3"]]],"",""]])T", S, true);
  EXPECT_NEAR(taller.ascent, column.ascent + 0.08f * S, kTol);
  EXPECT_NEAR(taller.descent, column.descent + 0.08f * S, kTol);
  EXPECT_GT(taller.ascent + taller.descent, box.ascent + box.descent + S);
  // an open side next to a drawn bar
  const MathBox bar = lay(std::string(R"(["d","","|",)") + body + "]", S, true);
  const auto bars = items_of<PolylineItem>(bar);
  ASSERT_EQ(bars.size(), 1u);
  // From the left: the 0.05 S spacer of the open side, the body with 0.1 S on both sides, then the
  // bar in the middle of its own width W.
  EXPECT_NEAR(bars[0]->points[0].x, 0.05f * S + 0.2f * S + fraction.width + 0.5f * W, kTol);
}

TEST(Delimiters, StretchedShapes) {
  // Reach given directly, with no body involved, so the shapes can be checked against round
  // numbers: 40 units tall, centred at y = -10.
  const float A = 30, D = 10, W = 0.45f * S;
  struct Case {
    const char* text;
    std::vector<std::size_t> points;  // per polyline
  };
  const Case cases[] = {
      {"(", {17}}, {")", {17}}, {"[", {4}}, {"]", {4}}, {"⌈", {3}}, {"⌊", {3}}, {"⌉", {3}},
      {"⌋", {3}},  {"|", {2}},  {"‖", {2, 2}}, {"⟨", {3}}, {"⟩", {3}}, {"{", {49}}, {"}", {49}},
  };
  for (const Case& c : cases) {
    const MathBox box = math::layout_stretchy_delimiter(context(), c.text, A, D, S);
    EXPECT_EQ(box.width, W) << c.text;
    EXPECT_EQ(box.ascent, A) << c.text;
    EXPECT_EQ(box.descent, D) << c.text;
    const auto lines = items_of<PolylineItem>(box);
    ASSERT_EQ(lines.size(), c.points.size()) << c.text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
      EXPECT_EQ(lines[i]->points.size(), c.points[i]) << c.text;
      for (const ImVec2& p : lines[i]->points) {
        // The strokes must stay inside the box they report, or they would touch their neighbours.
        // Rounding is forgiven vertically but not horizontally.
        EXPECT_TRUE(p.x >= 0 && p.x <= W && p.y >= -A - kTol && p.y <= D + kTol) << c.text;
      }
    }
  }
  // the brace points left at its middle and curls out at both ends
  const auto brace = items_of<PolylineItem>(math::layout_stretchy_delimiter(context(), "{", A, D, S))[0]->points;
  EXPECT_NEAR(brace[0].x, 0.82f * W, kTol);
  EXPECT_NEAR(brace[48].x, 0.82f * W, kTol);
  const auto middle = std::min_element(brace.begin(), brace.end(), [](ImVec2 a, ImVec2 b) { return a.x < b.x; });
  // With 49 points the brace has 48 steps, so its tip may miss the exact middle by one step, 40 /
  // 48 = 0.83.
  EXPECT_NEAR(middle->y, (D - A) / 2, (A + D) / 48);
  EXPECT_NEAR(middle->x, 0.08f * W, 0.02f * W);
  const auto closing = items_of<PolylineItem>(math::layout_stretchy_delimiter(context(), "}", A, D, S))[0]->points;
  // The closing brace is the opening one mirrored within W, so it starts at 0.18 W.
  EXPECT_NEAR(closing[0].x, W - brace[0].x, kTol);
  const auto angle = items_of<PolylineItem>(math::layout_stretchy_delimiter(context(), "⟨", A, D, S))[0]->points;
  EXPECT_NEAR(angle[1].y, (D - A) / 2, kTol);
  // any other text is set as it is
  const MathBox other = math::layout_stretchy_delimiter(context(), "x(", A, D, S);
  EXPECT_TRUE(items_of<PolylineItem>(other).empty());
  EXPECT_NE(text_item(other, "x("), nullptr);
  EXPECT_NEAR(other.ascent, 0.74f * S, kTol);
}

TEST(Matrices, CentredColumnsBetweenStretchedBrackets) {
  const MathBox box = lay(R"(["m",[[["n","1"],["n","0"]],[["n","0"],["n","1"]]],"[","]"])", S, true);
  // T is the height of the grid: two rows 0.74 S high and 0.2 S deep, with 0.28 S between them,
  // 45.36 in all. t is the part above the baseline, 6.3 + 22.68 = 28.98, which centres the grid on
  // the axis.
  const float T = 2 * (0.74f + 0.2f) * S + 0.28f * S, t = 0.3f * S + T / 2;
  // Both columns hold a 0 and a 1, so one width serves for both; centred columns are 0.8 S apart.
  const float cw = std::max(up("0", S), up("1", S));
  const float content = 2 * cw + 0.8f * S, W = 0.45f * S;
  const auto cells = texts(box);
  ASSERT_EQ(cells.size(), 4u);
  // The cells start after the left bracket and 0.18 S of padding.
  const float x0 = W + 0.18f * S;
  EXPECT_NEAR(baseline_of(*cells[0]).x, x0 + (cw - up("1", S)) / 2, kTol);
  EXPECT_NEAR(baseline_of(*cells[0]).y, -t + 0.74f * S, kTol);
  EXPECT_NEAR(baseline_of(*cells[1]).x, x0 + cw + 0.8f * S + (cw - up("0", S)) / 2, kTol);
  // The second row's baseline lies one row and one gap below the first: from -13.44 to 12.18.
  EXPECT_NEAR(baseline_of(*cells[2]).y, -t + 0.94f * S + 0.28f * S + 0.74f * S, kTol);
  const auto brackets = items_of<PolylineItem>(box);
  ASSERT_EQ(brackets.size(), 2u);
  EXPECT_EQ(brackets[0]->points.size(), 4u);
  // The brackets overhang the grid by 0.06 S at the top and the bottom, and the box grows with
  // them.
  EXPECT_NEAR(brackets[0]->points[0].y, -(t + 0.06f * S), kTol);
  EXPECT_NEAR(brackets[0]->points[2].y, T - t + 0.06f * S, kTol);
  EXPECT_NEAR(brackets[1]->points[1].x, x0 + content + 0.18f * S + 0.65f * W, kTol);
  EXPECT_NEAR(box.width, 2 * W + 0.36f * S + content, kTol);
  EXPECT_NEAR(box.ascent, t + 0.06f * S, kTol);
  EXPECT_NEAR(box.descent, T - t + 0.06f * S, kTol);
  // short letters keep the row height's floor of 0.7 S
  const MathBox letters = lay(R"(["m",[[["i","a"]],[["i","c"]]],"",""])", S, true);
  // Each row counts as 0.7 S + 0.2 S although the letters are lower, so the first baseline is at
  // -1.34 S + 0.7 S = -13.44.
  EXPECT_NEAR(baseline_of(*text_item(letters, "a")).y, -(0.3f * S + (2 * 0.9f * S + 0.28f * S) / 2) + 0.7f * S,
              kTol);
}

TEST(Matrices, AlignedEquationsLineUpTheirRelations) {
  const MathBox box = lay(
      R"(["m",[[["i","a"],["g",[["o","="],["i","b"]]]],[["i","W"],["g",[["o","="],["i","d"]]]]],"","","rl"])", S,
      true);
  EXPECT_TRUE(items_of<PolylineItem>(box).empty());
  const float cw0 = std::max(it("a", S), it("W", S));
  // In "rl" the first column is set flush right, so the narrower left side moves over to meet its
  // relation, and the second is set flush left.
  EXPECT_NEAR(text_item(box, "a")->top_left.x, cw0 - it("a", S), kTol);
  EXPECT_NEAR(text_item(box, "W")->top_left.x, 0.0f, kTol);
  std::vector<float> equals;
  for (const math::TextItem* t : texts(box)) {
    if (t->run->text == "=") equals.push_back(t->top_left.x);
  }
  ASSERT_EQ(equals.size(), 2u);
  // Aligned columns stand a full S apart, and the relation keeps its own space of 0.28 S in front
  // even at the start of a cell.
  EXPECT_NEAR(equals[0], cw0 + S + 0.28f * S, kTol);
  EXPECT_NEAR(equals[1], equals[0], kTol);
  const float cw1 = 0.56f * S + up("=", S) + std::max(it("b", S), it("d", S));
  EXPECT_NEAR(box.width, cw0 + S + cw1, kTol);
}

TEST(Matrices, LeftAlignedRaggedAndEmpty) {
  // The second row is one cell short. The missing cell takes no part in the column widths and
  // draws nothing.
  const MathBox left = lay(R"T(["m",[[["n","100"],["n","2"]],[["n","3"]]],"(",")","l"])T", S, true);
  const float x0 = 0.45f * S + 0.18f * S;
  EXPECT_NEAR(text_item(left, "3")->top_left.x, x0, kTol);
  EXPECT_NEAR(text_item(left, "2")->top_left.x, x0 + up("100", S) + S, kTol);
  EXPECT_NEAR(left.width, 0.9f * S + 0.36f * S + up("100", S) + S + up("2", S), kTol);

  const MathBox empty = lay(R"T(["m",[],"(",")"])T", S, true);
  EXPECT_NEAR(empty.width, 0.9f * S + 0.36f * S, kTol);
  // With no rows the height is zero, so what remains is the axis at 0.3 S plus the brackets'
  // overhang of 0.06 S.
  EXPECT_NEAR(empty.ascent, 0.36f * S, kTol);
  const MathBox bare = lay(R"(["m",[],"",""])", S, true);
  // Empty delimiters take neither width nor padding. The grid would end above the baseline, at 0.3
  // S, yet the descent is exactly zero and not negative.
  EXPECT_EQ(bare.width, 0.0f);
  EXPECT_NEAR(bare.ascent, 0.3f * S, kTol);
  EXPECT_EQ(bare.descent, 0.0f);
}

}  // namespace layout_shapes_test
