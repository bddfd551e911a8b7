/*
 * Checks how probe_candidates picks and orders the inputs worth sweeping, using a fake capability
 * whose answers are simple formulas of the inputs. Each case builds a context from request texts,
 * sets the series or text answer to watch, and passes a budget that limits the solves. With few
 * solves left the candidates come back unprobed or with fixed samples; otherwise trial values are
 * solved, and inputs that change nothing are dropped. The solve counter and the list of tried
 * values show what was really spent.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "fake_capability.h"
#include "figures/probing.h"

namespace mk::figures::probing_cases {

using testing::Capability;
using testing::number_of;
using testing::number_output;

// A candidate with the same input name and label and no bounds, so a case that needs min or max
// sets it afterwards. The name is copied before it is moved into the label.
SweepCandidate whole(std::string input, double value, bool integer = false) {
  SweepCandidate c;
  c.input = input;
  c.label = std::move(input);
  c.value = value;
  c.integer = integer;
  return c;
}

// d depends on x strongly and on y hardly; z moves nothing; the verdict flips when y passes 2.2.
Capability beam(std::vector<double>* tried = nullptr) {
  Capability cap({OutputSpec{"d", "length", "deflection", std::nullopt}, OutputSpec{"ok", "number", "verdict", std::nullopt}});
  cap.answer = [tried](const RequestInputs& in) -> std::optional<std::vector<OutputValue>> {
    const double x = number_of(in, "x"), y = number_of(in, "y");
    if (tried) tried->push_back(x);
    // At x = 1 and y = 2, d is 100.0002. Moving x by 0.2 adds 0.02, a relative change of 0.0002,
    // while y leaves d nearly still but can turn the verdict to "no".
    return std::vector<OutputValue>{number_output("d", 100 + 0.001 * (x - 1) * 100 + 1e-4 * y),
                                    {"ok", json::Value::string(y > 2.2 ? "no" : "yes"), "1"}};
  };
  return cap;
}

RequestInputs xyz() {
  return {{"x", InputValue::text("1")}, {"y", InputValue::text("2")}, {"z", InputValue::text("5")}};
}

TEST(Probing, FewSolvesKeepTheFirstUnprobed) {
  Capability cap = beam();
  FigureContext ctx = cap.context(xyz());
  ctx.series = {SeriesRef::output("d")};
  ctx.text_answer = "ok";
  SolveBudget b = cap.budget(9);
  // Nine solves are too few to probe three candidates, so the first is kept as given, with the
  // series and text answer of the context, and no solve is spent.
  const auto out = probe_candidates(b, ctx, {whole("x", 1), whole("y", 2), whole("z", 5)});
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(out[0].input, "x");
  EXPECT_EQ(out[0].series, ctx.series);
  EXPECT_EQ(out[0].shade_by, "ok");
  EXPECT_FALSE(out[0].samples);
  EXPECT_EQ(cap.solves, 0u);
}

TEST(Probing, FixedSamplesWhenVeryFewSolvesAreLeft) {
  Capability cap = beam();
  FigureContext ctx = cap.context(xyz());
  SolveBudget two = cap.budget(2);
  const auto n = probe_candidates(two, ctx, {whole("x", 40, true)});
  // The samples start at half the value and then spread around it. The value 40 itself is missing,
  // since its result is already known.
  EXPECT_EQ(n[0].samples, (std::vector<double>{20, 10, 30, 5, 15, 3, 35, 1}));
  EXPECT_TRUE(n[0].positive);
  SweepCandidate bounded = whole("x", 40, true);
  bounded.min = 8;
  SolveBudget again = cap.budget(2);
  // The bound of 8 removes 5, 3 and 1 and keeps the order of the rest.
  EXPECT_EQ(probe_candidates(again, ctx, {bounded})[0].samples, (std::vector<double>{20, 10, 30, 15, 35}));
  SolveBudget five = cap.budget(5);
  // A real value gets 0.7 and 1.3 times itself: 2 gives 1.4 and 2.6. Five solves still mean fixed
  // samples for one candidate, and six leave them unset.
  EXPECT_EQ(probe_candidates(five, ctx, {whole("x", 2)})[0].samples, (std::vector<double>{1.4, 2.6}));
  SolveBudget six = cap.budget(6);
  EXPECT_FALSE(probe_candidates(six, ctx, {whole("x", 2)})[0].samples);
  EXPECT_EQ(cap.solves, 0u);
}

TEST(Probing, OrderedByEffectDeadInputsDropped) {
  Capability cap = beam();
  FigureContext ctx = cap.context(xyz());
  ctx.series = {SeriesRef::output("d")};
  ctx.text_answer = "ok";
  SolveBudget b = cap.budget();
  // The dead z stands between the other two, so the result shows both that it is dropped and that
  // the order follows the effect, not the input list.
  const auto out = probe_candidates(b, ctx, {whole("x", 1), whole("z", 5), whole("y", 2)});
  ASSERT_EQ(out.size(), 2u);
  // y flips the verdict (weight above 1) and goes first; x only moves d by about 0.0002.
  EXPECT_EQ(out[0].input, "y");
  EXPECT_EQ(out[0].shade_by, "ok");
  EXPECT_EQ(out[1].input, "x");
  EXPECT_EQ(out[1].series, ctx.series);
  EXPECT_FALSE(out[1].signed_ || out[1].positive || out[1].stepwise || out[1].step);
}

TEST(Probing, HalfStepsAndSymmetricGroups) {
  Capability cap({OutputSpec{"n", "number", "teeth", std::nullopt}});
  // n counts whole x only (the plain trials around 2.5 are all fractions) and negative y.
  cap.answer = [](const RequestInputs& in) -> std::optional<std::vector<OutputValue>> {
    const double x = number_of(in, "x"), y = number_of(in, "y");
    // At the start n is 1. A half step from 2.5 reaches 2 or 3, where n becomes 2, and a negative
    // y adds 10, so each input reacts to just one kind of trial.
    return std::vector<OutputValue>{number_output("n", (x == std::floor(x) ? 2 : 1) + (y < 0 ? 10 : 0))};
  };
  FigureContext ctx = cap.context({{"x", InputValue::text("2.5")}, {"y", InputValue::text("1")}});
  ctx.series = {SeriesRef::output("n")};
  SolveBudget b = cap.budget();
  const auto out = probe_candidates(b, ctx, {whole("x", 2.5), whole("y", 1)});
  ASSERT_EQ(out.size(), 2u);
  // The order of the two is not part of this check, so they are found by name.
  const SweepCandidate& x = out[0].input == "x" ? out[0] : out[1];
  const SweepCandidate& y = out[0].input == "y" ? out[0] : out[1];
  EXPECT_EQ(x.step, 0.5);
  EXPECT_TRUE(y.signed_);
}

TEST(Probing, IntegerTrialsAndUnitSteps) {
  std::vector<double> tried;
  Capability cap({OutputSpec{"d", "length", "deflection", std::nullopt}});
  cap.answer = [&tried](const RequestInputs& in) -> std::optional<std::vector<OutputValue>> {
    const double x = number_of(in, "x");
    tried.push_back(x);
    return std::vector<OutputValue>{number_output("d", std::fabs(x - 12) > 30 ? 2 : 1)};
  };
  FigureContext ctx = cap.context({{"x", InputValue::text("12")}});
  ctx.series = {SeriesRef::output("d")};
  // Drops anything recorded while the context was built, so the counts below cover the probing
  // alone.
  tried.clear();
  SolveBudget b = cap.budget();
  SweepCandidate x = whole("x", 12, true);
  // The bound keeps trials below 43, the first whole number above 12 at which d would change.
  x.max = 40;
  const auto out = probe_candidates(b, ctx, {x});
  ASSERT_GE(tried.size(), 4u);
  // The first pairs lie 5 and then 1 to either side of 12.
  EXPECT_EQ(std::vector<double>(tried.begin(), tried.begin() + 4), (std::vector<double>{7, 17, 11, 13}));
  // The plain groups find nothing within 12 +- 20; unit steps walk out to 8 results and stop.
  EXPECT_TRUE(out.empty());
  EXPECT_EQ(tried.size(), 12u + 8u);
}

TEST(Probing, SeriesOfTheAnswerThatReactsMost) {
  std::vector<OutputSpec> specs;
  for (int i = 0; i < 12; ++i) specs.push_back({"a" + std::to_string(i), "length", "", std::nullopt});
  Capability cap(specs);
  cap.answer = [](const RequestInputs& in) -> std::optional<std::vector<OutputValue>> {
    const double x = number_of(in, "x");
    std::vector<OutputValue> out;
    // From x = 2 to 2.2, a7 grows from 4 to 4.84 (21 %) and a3 by 10 %, while the others stay at
    // 1. The series must therefore move from the constant a0 to a7.
    for (int i = 0; i < 12; ++i) out.push_back(number_output("a" + std::to_string(i), i == 7 ? x * x : i == 3 ? x : 1));
    return out;
  };
  FigureContext ctx = cap.context({{"x", InputValue::text("2")}});
  ctx.series = {SeriesRef::output("a0")};
  SolveBudget b = cap.budget();
  const auto out = probe_candidates(b, ctx, {whole("x", 2)});
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(out[0].series, (std::vector<SeriesRef>{SeriesRef::output("a7")}));
}

}  // namespace mk::figures::probing_cases
