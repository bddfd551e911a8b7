// Fitting formulas and conditions to their room, the windowless check, and the check over
// every tree of the built-in pack.
#include "math/typeset.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "data/model_pack.h"
#include "layout_fixture.h"
#include "num/number_text.h"

namespace typeset_test {

using namespace math_test;
using math::MathBox;


std::vector<MathBox> lines(std::string_view t, float room) { return math::formula_lines(context(), tree(t), room); }

// The texts of a line, left to right.
std::vector<std::string> words(const MathBox& box) {
  std::vector<std::string> out;
  for (const math::TextItem* t : texts(box)) out.push_back(t->run->text);
  return out;
}

TEST(CheckTypeset, MeasuresOrSaysWhy) {
  const auto x = math::check_typeset(fonts(), tree(R"(["i","x"])"), 21.0f);
  ASSERT_TRUE(x.ok());
  EXPECT_EQ(x->width, it("x", 21.0f));
  EXPECT_NEAR(x->ascent, 0.54f * 21, kTol);
  EXPECT_NEAR(x->descent, 0.02f * 21, kTol);

  const std::pair<const char*, std::string> faults[] = {
      {R"(["g",[]])", "empty or not finite: 0 x 0+0"},
      {R"(["x"])", "unknown node x with 0 arguments"},
      {R"(["g",[["i","a"],["s"]]])", "s: em"},
      {"null", "not a node: null"},
      {R"(["s",-1])", "empty or not finite: -21 x 0+0"},
      {R"(["s",1e38])", "empty or not finite: inf x 0+0"},
      {R"(["g",[["s",1e38],["s",-1e38]]])", "empty or not finite: NaN x 0+0"},
      {R"(["i",""])", "empty or not finite: 0 x " + num::float32_text(0.54f * 21) + "+" +
                          num::float32_text(0.02f * 21)},
  };
  for (const auto& [t, error] : faults) {
    const auto result = math::check_typeset(fonts(), tree(t), 21.0f);
    ASSERT_FALSE(result.ok()) << t;
    EXPECT_EQ(result.error(), error) << t;
  }
}

TEST(CheckTypeset, EveryTreeOfTheBuiltInPack) {
  const ModelPack* pack = model_pack("mechanical_engineering");
  ASSERT_NE(pack, nullptr);
  std::size_t formulas = 0, conditions = 0;
  for (const auto& [key, cap] : pack->caps) {
    if (cap.math) {
      ++formulas;
      const auto m = math::check_typeset(fonts(), *cap.math, 21.0f);
      EXPECT_TRUE(m.ok()) << key << ": " << m.error();
      if (m.ok()) {
        EXPECT_GT(m->width, 21.0f) << key;
        EXPECT_GT(m->ascent, 0.0f) << key;
        EXPECT_GE(m->descent, 0.0f) << key;
      }
    }
    for (const std::optional<math::MathNode>& c : cap.cond_math) {
      if (!c) continue;
      ++conditions;
      const auto m = math::check_typeset(fonts(), *c, 15.5f);
      EXPECT_TRUE(m.ok()) << key << " (condition): " << m.error();
      if (m.ok()) {
        EXPECT_GT(m->ascent + m->descent, 0.0f) << key;
      }
    }
  }
  EXPECT_EQ(formulas, pack->caps.size());
  EXPECT_GT(conditions, 0u);
}

TEST(FormulaLines, AFormulaThatFitsIsOneLine) {
  const char* t = R"(["g",[["i","T"],["o","="],["i","K"],["_",["i","F"],["g",[["i","i"]]]],["s",0.17],["i","d"]]])";
  const std::vector<MathBox> one = lines(t, 600);
  ASSERT_EQ(one.size(), 1u);
  EXPECT_NEAR(one[0].width, lay(t, 21, true).width, kTol);
  // A room below 80 counts as 80: this formula is wider than that, so it is broken up.
  EXPECT_EQ(lines(t, 50).size(), lines(t, 80).size());
}

TEST(FormulaLines, BreakAfterTheCommaAtTheWideSpace) {
  const char* t = R"(["g",[["i","a"],["o","="],["i","b"],["o","+"],["i","c"],["p",","],["s",1.0],)"
                  R"(["i","x"],["o","="],["i","y"],["o","−"],["i","z"]]])";
  const float whole = lay(t, 21, true).width;
  const float first = lay(R"(["g",[["g",[["i","a"],["o","="],["i","b"],["o","+"],["i","c"],["p",","]]]]])", 21,
                          true).width;
  const std::vector<MathBox> two = lines(t, whole - 1);
  ASSERT_EQ(two.size(), 2u);
  EXPECT_EQ(words(two[0]), (std::vector<std::string>{"a", "=", "b", "+", "c", ","}));
  EXPECT_EQ(words(two[1]), (std::vector<std::string>{"x", "=", "y", "−", "z"}));
  EXPECT_NEAR(two[0].width, first, kTol);
  EXPECT_LT(texts(two[1])[0]->top_left.x, 1.0f) << "the space item was dropped";
}

TEST(FormulaLines, NarrowSpacesNeverBreakAndALeadingWideSpaceMakesNoEmptyLine) {
  const char* narrow = R"(["g",[["i","a"],["s",0.28],["i","b"],["s",0.98],["i","c"]]])";
  const std::vector<MathBox> shrunk = lines(narrow, 80);
  ASSERT_EQ(shrunk.size(), 1u);
  const char* leading = R"(["g",[["s",1.0],["i","aaaa"],["s",1.0],["i","bbbb"]]])";
  const std::vector<MathBox> two = lines(leading, 80);
  ASSERT_EQ(two.size(), 2u);
  EXPECT_EQ(words(two[0]), std::vector<std::string>{"aaaa"});
  EXPECT_NEAR(texts(two[0])[0]->top_left.x, 21.0f, kTol) << "the leading space stays in its segment";
}

TEST(FormulaLines, SegmentsPackedAnEmApart) {
  // three segments of 14 em (294 units): 21 + 294 + 294 = 609
  const char* t = R"(["g",[["s",14],["s",1.0],["s",14],["s",1.0],["s",14]]])";
  std::vector<MathBox> at609 = lines(t, 609);
  ASSERT_EQ(at609.size(), 2u);
  EXPECT_NEAR(at609[0].width, 609.0f, kTol);
  EXPECT_NEAR(at609[1].width, 294.0f, kTol);
  EXPECT_EQ(lines(t, 608).size(), 3u);
  EXPECT_EQ(lines(t, 924).size(), 1u);
}

// The tail of an italic J hangs left of its advance: a line that starts with it moves
// right by that much, so the view's clip does not cut it.
TEST(FormulaLines, InkLeftOfALineIsTakenIn) {
  const char* t = R"(["g",[["i","J"],["o","="],["n","1"]]])";
  const std::vector<MathBox> one = lines(t, 600);
  ASSERT_EQ(one.size(), 1u);
  const math::TextItem* j = text_item(one[0], "J");
  const ImFontGlyph* glyph = j->run->font->FindGlyph(U'J');
  ASSERT_NE(glyph, nullptr);
  const float ink = j->top_left.x + glyph->X0 * j->run->size / j->run->font->FontSize;
  ASSERT_LT(glyph->X0, 0.0f) << "the italic J of the embedded font hangs left";
  EXPECT_NEAR(ink, 0.0f, kTol);
  EXPECT_NEAR(one[0].width, lay(t, 21, true).width + j->top_left.x, kTol);
}

TEST(FormulaLines, AWideLineShrinksButNotBelowSeventyPercent) {
  // a lone fraction is one segment: shrunk to the room
  const char* fraction =
      R"(["f",["g",[["i","a"],["o","+"],["i","b"],["o","+"],["i","c"],["o","+"],["i","e"],["o","+"],["i","f"]]],)"
      R"(["i","d"]])";
  const float w = lay(fraction, 21, true).width;
  const std::vector<MathBox> fit = lines(fraction, 0.8f * w);
  ASSERT_EQ(fit.size(), 1u);
  EXPECT_NEAR(text_item(fit[0], "a")->run->size, 0.8f * 21, 0.05f);
  EXPECT_LE(fit[0].width, 0.8f * w);
  // far too little room even at 70 % of 21, and no operator at the top to break at:
  // nothing is set (the view shows the formula's text instead of cutting it)
  EXPECT_TRUE(lines(fraction, 80).empty());
}

// A line too wide even at 70 % breaks before its relations and operators at the top level;
// a continued line starts with the operator, spaced as it was.
TEST(FormulaLines, ALineTooWideEvenShrunkBreaksAtItsOperators) {
  const char* t = R"(["g",[["i","y"],["o","="],["g",[["i","aaaa"],["o","+"],["i","bbbb"]]],["o","−"],)"
                  R"(["f",["i","cccc"],["n","2"]],["o","="],["o","−"],["i","dddd"]]])";
  const float whole = lay(t, 21, true).width;
  const float room = 0.5f * whole;
  const std::vector<MathBox> broken = lines(t, room);
  ASSERT_GE(broken.size(), 2u);
  std::vector<std::string> all;
  for (const MathBox& line : broken) {
    EXPECT_LE(line.width, room);
    EXPECT_NEAR(texts(line)[0]->run->size, 21.0f, kTol) << "the pieces fit at full size";
    for (const std::string& w : words(line)) all.push_back(w);
  }
  EXPECT_EQ(all, (std::vector<std::string>{"y", "=", "aaaa", "+", "bbbb", "−", "cccc", "2", "=", "−", "dddd"}));
  // every line after the first starts with an operator in binary position: a space before it
  for (std::size_t i = 1; i < broken.size(); ++i) {
    const math::TextItem* first = texts(broken[i])[0];
    EXPECT_TRUE(first->run->text == "+" || first->run->text == "−" || first->run->text == "=") << first->run->text;
    EXPECT_GT(first->top_left.x, 0.2f * 21 - kTol);
  }
  // "−" right after "=" is a sign: never a place to break
  for (const MathBox& line : broken) EXPECT_NE(words(line).back(), "=");
}

// Brackets do not hold a break back: each line takes its part of the bracket, opened on the
// first and closed (with the bracket's superscript) on the last.
TEST(FormulaLines, BreaksInsideBrackets) {
  const char* t = R"T(["g",[["i","y"],["o","="],["^",["d","(",")",["g",[["i","aaaaaa"],["o","+"],["i","bbbbbb"],)T"
                  R"(["o","+"],["i","cccccc"]]]],["n","2"]]]])";
  const float whole = lay(t, 21, true).width;
  const std::vector<MathBox> broken = lines(t, 0.45f * whole);
  ASSERT_GE(broken.size(), 3u);
  std::vector<std::string> all;
  for (const MathBox& line : broken) {
    EXPECT_LE(line.width, 0.45f * whole);
    for (const std::string& w : words(line)) all.push_back(w);
  }
  EXPECT_EQ(all, (std::vector<std::string>{"y", "=", "(", "aaaaaa", "+", "bbbbbb", "+", "cccccc", ")", "2"}));
  EXPECT_EQ(words(broken.back()).back(), "2") << "the superscript follows the closing bracket";
}

TEST(ConditionLines, ShrinkToFitThenBreakThenGiveUp) {
  auto one = [](const char* t, float room) {
    const std::vector<MathBox> set = math::condition_lines(context(), tree(t), room);
    EXPECT_EQ(set.size(), 1u) << t << " at " << room;
    return set.empty() ? 0.0f : set[0].width;
  };
  const char* t = R"(["s",10])";  // 155 wide at 15.5
  EXPECT_NEAR(one(t, 200), 155.0f, kTol);
  EXPECT_NEAR(one(t, 140), 140.0f, kTol);
  EXPECT_NEAR(one(t, 116.25f), 116.25f, kTol);
  // below three quarters of its size there is nothing to break at: shown as text
  EXPECT_TRUE(math::condition_lines(context(), tree(t), 100).empty());
  EXPECT_TRUE(math::condition_lines(context(), tree(t), 20).empty());
  // a long condition breaks at its relations and shows every piece
  const char* chain = R"(["g",[["n","0"],["o","<"],["i","aaaaaa"],["o","≤"],["i","bbbbbb"],["o","≤"],["i","cccccc"]]])";
  const float w = lay(chain, 15.5f, false).width;
  const std::vector<MathBox> broken = math::condition_lines(context(), tree(chain), 0.6f * w);
  ASSERT_GE(broken.size(), 2u);
  for (const MathBox& line : broken) EXPECT_LE(line.width, 0.6f * w);
  EXPECT_EQ(words(broken[1]).front(), "≤");
  // conditions are set in text style: an operator sum with limits at the side
  const std::vector<MathBox> sum = math::condition_lines(context(), tree(R"(["L","∑",["i","i"],null])"), 400);
  ASSERT_EQ(sum.size(), 1u);
  EXPECT_NEAR(text_item(sum[0], "∑")->run->size, 1.1f * 15.5f, kTol);
}

}  // namespace typeset_test

namespace typeset_test {

// Every tree of the pack with one node at a time replaced by an odd value: the check
// refuses it with a text, or the layout measures it; nothing else happens.
TEST(CheckTypeset, OddNodesAnywhereInThePackTrees) {
  const char* odd[] = {
      "null", "5", "[]", R"(["g"])", R"(["s",1e300])", R"(["s",-1e39])", R"(["L","∑",null,null])",
      R"(["m",[],"",""])", R"(["m",[[]],"⟨","}"])", R"(["q",["i",""],["s",-1e30]])", R"(["^",["L","lim",null,null],["r","‴"]])",
      R"(["d","","",["g",[]]])", R"(["a","",["g",[]]])", R"(["f",["g",[]],["g",[]],-0])", R"(["t",""])",
  };
  std::vector<math::MathNode> replacements;
  for (const char* t : odd) replacements.push_back(tree(t));
  std::size_t measured = 0, refused = 0;
  // replaces the `target`-th node met depth first; true when there was one
  std::function<bool(math::MathNode&, int&, const math::MathNode&)> replace = [&](math::MathNode& n, int& target,
                                                                                const math::MathNode& with) {
    if (target-- == 0) {
      n = with;
      return true;
    }
    mk::json::Array* a = n.as_array();
    if (a == nullptr) return false;
    for (std::size_t i = 1; i < a->size(); ++i) {
      if (replace((*a)[i], target, with)) return true;
    }
    return false;
  };
  const ModelPack* pack = model_pack("mechanical_engineering");
  ASSERT_NE(pack, nullptr);
  int position = 0;
  for (const auto& [key, cap] : pack->caps) {
    if (!cap.math) continue;
    for (int at = position++ % 5;; at += 5) {
      math::MathNode copy = *cap.math;
      int target = at;
      if (!replace(copy, target, replacements[static_cast<std::size_t>(at) % replacements.size()])) break;
      const auto result = math::check_typeset(fonts(), copy, 21.0f);
      if (result.ok()) {
        ++measured;
        EXPECT_TRUE(std::isfinite(result->width) && result->width > 0) << key;
      } else {
        ++refused;
        EXPECT_FALSE(result.error().empty()) << key;
      }
    }
  }
  EXPECT_GT(measured, 100u);
  EXPECT_GT(refused, 100u);
}

}  // namespace typeset_test
