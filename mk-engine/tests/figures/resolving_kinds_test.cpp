/*
 * Exercises two figures: bars of a numeric answer over the values of a choice or boolean input,
 * and a map of a yes/no or text answer over two numeric inputs. Each test scripts a Capability
 * through its `answer` lambda, which has to be set before `cap.context`, because making the
 * context runs the first solve at the entered inputs. The context and a SolveBudget then go to the
 * figure function, and the draft's title, caption and SVG body are compared as text. `cap.solves`
 * counts what the figure itself spent, without that first solve.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "fake_capability.h"
#include "figures/choice_bars.h"
#include "figures/input_grid.h"
#include "figures/svg_number.h"
#include "support/svg_checks.h"

namespace mk::figures::resolving_kinds_cases {

using testing::Capability;
using testing::count_of;
using testing::declared;
using testing::number_of;
using testing::number_output;
using testing::text_of;

// Gives 20 mm for cantilever (2.5 x 8), 2.5 mm for pinned and 0.5 mm for fixed. Any other text
// makes the factor NAN and so gives no answer, which lets a test list an unsolvable choice such as
// "hinged" just by naming it.
Capability beam(std::string meaning = "Maximum deflection") {
  Capability cap({OutputSpec{"d", "length", std::move(meaning), std::nullopt}});
  cap.answer = [](const RequestInputs& in) -> std::optional<std::vector<OutputValue>> {
    const std::string ends = text_of(in, "ends");
    const double factor = ends == "cantilever" ? 8 : ends == "pinned" ? 1 : ends == "fixed" ? 0.2 : NAN;
    if (std::isnan(factor)) return std::nullopt;
    return std::vector<OutputValue>{number_output("d", 2.5 * factor)};
  };
  return cap;
}

// The beam's bars over the declared end conditions `choices`, the first solve having been of
// "cantilever" and the request now holding `entered`.
std::optional<FigureDraft> beam_bars(Capability& cap, std::vector<std::string> choices, std::string entered,
                                     std::string ends_meaning = "End conditions") {
  // The answers in the context are the cantilever's whatever `entered` says, since only the
  // request text is changed afterwards. `entered` should therefore mean cantilever or match no
  // choice; "pinned" would be paired with the cantilever's 20 mm.
  FigureContext ctx = cap.context({{"ends", InputValue::text("cantilever")}},
                                  {declared("ends", "choice", std::move(ends_meaning), std::move(choices))});
  ctx.request_inputs[0].second = InputValue::text(std::move(entered));
  ctx.series = {SeriesRef::output("d")};
  SolveBudget b = cap.budget();
  return choice_bars_figure(b, ctx);
}

// " Cantilever " differs from the declared choice in case and outer spaces and still matches it,
// so its 20 mm is reused and only pinned and fixed are solved. The matched bar has class mkp-b and
// the other two have mkp-b4.
TEST(ChoiceBars, EnteredChoiceComesFromTheFirstSolve) {
  Capability cap = beam();
  const auto d = beam_bars(cap, {"cantilever", "pinned", "fixed"}, " Cantilever ");
  ASSERT_TRUE(testing::drawn(d));
  EXPECT_EQ(cap.solves, 2u);
  EXPECT_EQ(d->title, "Maximum deflection for each choice of end conditions");
  EXPECT_EQ(d->caption,
            "Maximum deflection for every choice of ends, every other input as you entered it (highlighted: your "
            "choice). cantilever: 20 mm; pinned: 2.5 mm; fixed: 0.5 mm.");
  EXPECT_EQ(count_of(d->body, "<rect class=\"mkp-b\""), 1u);
  EXPECT_EQ(count_of(d->body, "<rect class=\"mkp-b4\""), 2u);
}

// The title, the caption and the axis name the answer and the choice input by their plain
// words: an input's hints and the remarks of either are left out.
TEST(ChoiceBars, QuantitiesNamedByTheirPlainWords) {
  const struct {
    const char* answer;
    const char* input;
  } cases[] = {
      {"maximum deflection (midspan), mm", "end conditions (theoretical K)"},
      {"Maximum deflection in mm (positive downward)", "end conditions: cantilever (free end), pinned or fixed"},
  };
  for (const auto& c : cases) {
    Capability cap = beam(c.answer);
    const auto d = beam_bars(cap, {"cantilever", "pinned", "fixed"}, "cantilever", c.input);
    ASSERT_TRUE(testing::drawn(d)) << c.answer;
    EXPECT_EQ(d->title, "Maximum deflection for each choice of end conditions") << c.answer;
    // Only the words before the first comma are compared; the values after it are covered by the
    // test above.
    EXPECT_EQ(d->caption.substr(0, d->caption.find(',')), "Maximum deflection for every choice of ends") << c.answer;
    EXPECT_NE(d->body.find(">End conditions</text>"), std::string::npos) << c.input;
  }
}

// "free" matches no choice, so no value can be reused: all three choices are solved, hinged
// included, and no bar gets class mkp-b4. In the last call cantilever is the only choice with a
// value, and a single bar makes no figure.
TEST(ChoiceBars, NoMatchNoHighlightAndTooFewValues) {
  Capability cap = beam();
  const auto d = beam_bars(cap, {"cantilever", "pinned", "hinged"}, "free");
  ASSERT_TRUE(testing::drawn(d));
  EXPECT_EQ(cap.solves, 3u);
  EXPECT_EQ(count_of(d->body, "<rect class=\"mkp-b4\""), 0u);
  EXPECT_NE(d->caption.find("(highlighted: your choice)"), std::string::npos);
  EXPECT_NE(d->caption.find("hinged: no answer."), std::string::npos);
  EXPECT_FALSE(beam_bars(cap, {"cantilever", "hinged"}, "cantilever"));
}

// The answer is the length of the choice's text, so all values differ and a refusal comes from the
// number of choices or the solves left. Thirteen choices are refused and twelve accepted. The
// entered "c" reuses the first solve, so twelve choices cost eleven solves: ten left are too few,
// eleven are enough.
TEST(ChoiceBars, ChoiceCountsAndBudget) {
  Capability cap({OutputSpec{"d", "length", "", std::nullopt}});
  cap.answer = [](const RequestInputs& in) -> std::optional<std::vector<OutputValue>> {
    return std::vector<OutputValue>{number_output("d", double(text_of(in, "c").size()))};
  };
  std::vector<std::string> twelve, thirteen;
  // Texts of 1 to 12 letters go to `twelve` and the one of 13 letters to `thirteen`, which then
  // gets copies of the other twelve in front.
  for (int i = 0; i < 13; ++i) (i < 12 ? twelve : thirteen).push_back(std::string(std::size_t(i + 1), 'c'));
  thirteen.insert(thirteen.begin(), twelve.begin(), twelve.end());
  FigureContext ctx = cap.context({{"c", InputValue::text("c")}}, {declared("c", "choice", "Choice", thirteen)});
  ctx.series = {SeriesRef::output("d")};
  SolveBudget b = cap.budget();
  EXPECT_FALSE(choice_bars_figure(b, ctx));
  ctx.inputs[0].choices = twelve;
  SolveBudget tight = cap.budget(11);
  tight.solves = 1;  // ten solves left
  EXPECT_FALSE(choice_bars_figure(tight, ctx));
  SolveBudget enough = cap.budget(11);
  EXPECT_TRUE(choice_bars_figure(enough, ctx));
}

// Both inputs qualify, but bars are drawn over the first alone with c held at x: 2 x 3 = 6 for
// true and 1 x 3 = 3 for false. Bars over c would show 6 and 2. The one solve is for false, as the
// entered JSON boolean matches the declared text "true".
TEST(ChoiceBars, BooleanAndFirstQualifyingInputOnly) {
  Capability cap({OutputSpec{"d", "length", "", std::nullopt}});
  cap.answer = [](const RequestInputs& in) -> std::optional<std::vector<OutputValue>> {
    const double a = text_of(in, "a") == "true" ? 2 : 1;
    const double c = text_of(in, "c") == "x" ? 3 : 1;
    return std::vector<OutputValue>{number_output("d", a * c)};
  };
  FigureContext ctx = cap.context({{"a", InputValue::json(json::Value::boolean(true))}, {"c", InputValue::text("x")}},
                                  {declared("a", "boolean", "Hollow", {"true", "false"}),
                                   declared("c", "choice", "Shape", {"x", "y"})});
  ctx.series = {SeriesRef::output("d")};
  SolveBudget b = cap.budget();
  const auto d = choice_bars_figure(b, ctx);
  ASSERT_TRUE(testing::drawn(d));
  EXPECT_EQ(d->caption.substr(d->caption.size() - 24), "true: 6 mm; false: 3 mm.");
  EXPECT_EQ(cap.solves, 1u);
}

// Says yes where x + y < 8, so the entered 3 and 4 give yes and the border between the categories
// crosses the map. The refusal above x = 9 is not met by the grids here, whose x runs from 0.75 to
// 5.25.
Capability verdict() {
  Capability cap({OutputSpec{"ok", "1", "Safe under load", std::nullopt}});
  cap.answer = [](const RequestInputs& in) -> std::optional<std::vector<OutputValue>> {
    const double x = number_of(in, "x"), y = number_of(in, "y");
    if (x > 9) return std::nullopt;
    return std::vector<OutputValue>{{"ok", json::Value::boolean(x + y < 8), "1"}};
  };
  return cap;
}

SweepCandidate plain(std::string name, double v) {
  SweepCandidate c;
  c.input = name;
  c.label = name + " count";
  c.value = v;
  return c;
}

// The grid over x (shaded by the output `shade_by`) and y around the entered x = 3, y = 4, with
// `left` solves in the budget.
std::optional<FigureDraft> grid(Capability& cap, std::string shade_by, std::uint64_t left = 400) {
  const FigureContext ctx = cap.context({{"x", InputValue::text("3")}, {"y", InputValue::text("4")}});
  SweepCandidate a = plain("x", 3), b = plain("y", 4);
  a.shade_by = std::move(shade_by);
  SolveBudget budget = cap.budget(left);
  return input_grid_figure(budget, ctx, a, b);
}

TEST(InputGrid, SideFromTheSolvesLeft) {
  // The sides are odd, which puts the entered values in the middle column and row, and five is the
  // least: 24 solves cannot fill 5 x 5. With 59 left, 7 x 7 = 49 cells would fit, yet the side
  // stays at five, so the grid does not grow to use up the budget.
  const struct {
    std::uint64_t left;
    std::size_t side;
  } cases[] = {{24, 0}, {25, 5}, {59, 5}, {60, 5}, {141, 9}, {202, 11}, {400, 11}};
  // Six a side asks for five samples, whose middle is the entered value: five remain.
  for (const auto& c : cases) {
    Capability cap = verdict();
    const auto d = grid(cap, "ok", c.left);
    ASSERT_EQ(d.has_value(), c.side > 0) << c.left;
    if (!d) continue;
    // Every cell costs a solve, the entered pair's included, unlike the bars, which reuse the
    // first solve.
    EXPECT_EQ(cap.solves, c.side * c.side) << c.left;
    EXPECT_EQ(d->title, "Safe under load over x and y");
  }
}

// A map is drawn only when both inputs move the category; the grid's own solves tell which do.
TEST(InputGrid, BothInputsMustMoveTheCategory) {
  const struct {
    const char* verdict;  // which input the verdict follows
    bool x_moves, y_moves;
  } cases[] = {{"x", true, false}, {"y", false, true}, {"both", true, true}};
  for (const auto& c : cases) {
    Capability cap({OutputSpec{"ok", "1", "Safe under load", std::nullopt}});
    const std::string follows = c.verdict;
    cap.answer = [follows](const RequestInputs& in) -> std::optional<std::vector<OutputValue>> {
      const double x = number_of(in, "x"), y = number_of(in, "y");
      // The thresholds lie just past the entered values. With eleven samples a side x steps by
      // 0.45 and y by 0.6, so the verdict flips between x = 3 and 3.45, or between y = 4 and 4.6.
      const bool ok = follows == "x" ? x < 3.2 : follows == "y" ? y < 4.3 : x + y < 8;
      return std::vector<OutputValue>{{"ok", json::Value::boolean(ok), "1"}};
    };
    const FigureContext ctx = cap.context({{"x", InputValue::text("3")}, {"y", InputValue::text("4")}});
    SweepCandidate a = plain("x", 3), b = plain("y", 4);
    a.shade_by = "ok";
    SolveBudget budget = cap.budget();
    const InputGrid g = input_grid(budget, ctx, a, b);
    EXPECT_EQ(g.a_moves, c.x_moves) << c.verdict;
    EXPECT_EQ(g.b_moves, c.y_moves) << c.verdict;
    EXPECT_EQ(g.draft.has_value(), c.x_moves && c.y_moves) << c.verdict;
  }
}

TEST(InputGrid, CaptionCountsAnsweredCells) {
  Capability cap = verdict();
  const auto d = grid(cap, "ok", 25);
  ASSERT_TRUE(testing::drawn(d));
  // The two escaped bytes are the UTF-8 multiplication sign. The space after them also ends the
  // hex escape, which would otherwise take in the digit 5. The ring's "yes" is 3 + 4 = 7, below 8.
  EXPECT_EQ(d->caption,
            "Safe under load for 25 combinations (5 \xC3\x97 5) of x and y around your inputs (the other inputs as entered); the "
            "ring marks your inputs, which give yes. Blank cells admit no answer.");
  EXPECT_EQ(count_of(d->body, "r=\"8\""), 1u);
  EXPECT_EQ(count_of(d->body, "class=\"mkp-lt\""), 2u);
}

TEST(InputGrid, EightAnsweredCellsAreEnough) {
  Capability cap({OutputSpec{"ok", "1", "", std::nullopt}});
  cap.answer = [](const RequestInputs& in) -> std::optional<std::vector<OutputValue>> {
    const double x = number_of(in, "x"), y = number_of(in, "y");
    // Of the x samples 0.75, 1.875, 3, 4.125 and 5.25 two pass, and of the y samples 1, 2.5, 4,
    // 5.5 and 7 four pass, which makes the eight answered cells. Both categories occur among them:
    // 0.75 + 1 is below 4, 1.875 + 2.5 is not.
    if (x > 2.5 || y > 5.8) return std::nullopt;
    return std::vector<OutputValue>{{"ok", json::Value::boolean(x + y < 4), "1"}};
  };
  const auto d = grid(cap, "ok", 25);
  ASSERT_TRUE(testing::drawn(d));
  EXPECT_EQ(d->caption.rfind("Ok for 8 combinations (5 \xC3\x97 5) of x and y", 0), 0u) << d->caption;
  // The user's own solve gave no answer, so nothing stands after "which give".
  EXPECT_NE(d->caption.find("which give . Blank cells admit no answer."), std::string::npos);
  // The ring stands at the user's values although that cell is blank.
  const double px = 96 + 408 * (3 - (0.75 - 0.27)) / (5.25 + 0.27 - (0.75 - 0.27));
  EXPECT_NE(d->body.find("<circle class=\"mkp-k\" cx=\"" + fixed_number(px, 1) + "\""), std::string::npos);
  EXPECT_EQ(count_of(d->body, "<rect class=\"mkp-b"), 8u + 2u);  // eight cells and two legend boxes
  // Cells on the border are clipped to the plot area.
  for (const auto& cell : testing::elements(d->body, "rect class=\"mkp-b"))
    EXPECT_GE(std::stod(testing::attr(cell, "x")), 96.0);
}

// The first answer is the same text in every cell. The second changes with each x sample, eleven
// of them at 400 solves, which is more categories than the map takes.
TEST(InputGrid, OneCategoryOrFiveMeanNoFigure) {
  Capability cap({OutputSpec{"s", "1", "", std::nullopt}});
  cap.answer = [](const RequestInputs& in) -> std::optional<std::vector<OutputValue>> {
    return std::vector<OutputValue>{{"s", json::Value::string("same"), "1"}};
  };
  EXPECT_FALSE(grid(cap, "s"));
  cap.answer = [](const RequestInputs& in) -> std::optional<std::vector<OutputValue>> {
    return std::vector<OutputValue>{{"s", json::Value::string("t" + text_of(in, "x")), "1"}};
  };
  EXPECT_FALSE(grid(cap, "s"));
}

}  // namespace mk::figures::resolving_kinds_cases
