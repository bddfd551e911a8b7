/*
 * Checks the plot of complex answers as points in the complex plane, and the tracks they follow
 * when an input is swept. A scripted oscillator supplies two conjugate roots whose position is
 * known exactly, so captions, pixel positions and element counts can be worked out by hand.
 * Markers come from the answers already in the context, while tracks need a sweep candidate and
 * solves left in the budget.
 */
#include <gtest/gtest.h>

#include "fake_capability.h"
#include "figures/axes.h"
#include "figures/root_paths.h"
#include "figures/svg_number.h"
#include "support/svg_checks.h"

namespace mk::figures::root_paths_cases {

using testing::Capability;
using testing::count_of;
using testing::json_of;
using testing::number_of;

json::Value complex_value(double re, double im) {
  return json::Value::object({{"re", json::Value::real(re)}, {"im", json::Value::real(im)}});
}

// Roots -c +- 2i of a damped system whose damping c is the input.
Capability oscillator(std::string meaning = "") {
  Capability cap({OutputSpec{"r1", "1", meaning, std::nullopt}, OutputSpec{"r2", "1", "", std::nullopt}});
  cap.answer = [](const RequestInputs& in) -> std::optional<std::vector<OutputValue>> {
    const double c = number_of(in, "c");
    return std::vector<OutputValue>{{"r1", complex_value(-c, 2), "1"}, {"r2", complex_value(-c, -2), "1"}};
  };
  return cap;
}

// An empty candidate list means no sweep: the two markers are drawn and no path.
TEST(RootPaths, MarkersWithoutASweep) {
  Capability cap = oscillator();
  FigureContext ctx = cap.context({{"c", InputValue::text("1")}});
  SolveBudget b = cap.budget();
  const auto d = root_paths_figure(b, ctx, {});
  ASSERT_TRUE(testing::drawn(d));
  EXPECT_EQ(d->title, "The roots in the complex plane");
  EXPECT_EQ(d->caption, "Your inputs give r1 = -1 + 2i, r2 = -1 - 2i.");
  EXPECT_EQ(count_of(d->body, "class=\"mkp-m\""), 2u);
  EXPECT_EQ(count_of(d->body, "<path"), 0u);
  // Centred at (-0.5, 0) with h = 0.58 x 4: the origin's column and the middle row.
  const double h = 0.58 * 4, w = h * 408 / 234;
  // The real parts with the origin span -1 to 0 and the imaginary parts -2 to 2. Scaling w by 408
  // / 234, the plot's width over its height, gives both axes about 50.4 pixels a unit, so angles
  // and circles keep their shape.
  const AxisScale x{-0.5 - w, -0.5 + w, 96, 504, false};
  EXPECT_NE(d->body.find("cx=\"" + fixed_number(x.pixel(-1), 1) + "\" cy=\"" + fixed_number(161 - 234 * 2 / (2 * h), 1)),
            std::string::npos);
}

// Twelve even samples from 0.25 to 1.75 step over the entered 1, which lies midway between two of
// them, hence the thirteenth solve. With the budget spent the figure is still drawn, with its
// markers but no tracks.
TEST(RootPaths, SweptTracks) {
  Capability cap = oscillator();
  FigureContext ctx = cap.context({{"c", InputValue::text("1")}});
  SweepCandidate c;
  c.input = "c";
  c.label = "Damping";
  c.value = 1;
  SolveBudget b = cap.budget(41);  // 40 left: 12 samples, and the entered value appended
  const auto d = root_paths_figure(b, ctx, {c});
  ASSERT_TRUE(testing::drawn(d));
  EXPECT_EQ(cap.solves, 13u);
  EXPECT_EQ(d->title, "The roots in the complex plane as c varies");
  EXPECT_EQ(d->caption,
            "Your inputs give r1 = -1 + 2i, r2 = -1 - 2i. The lines trace each root as c runs from 0.25 to 1.75 (the "
            "other inputs as entered).");
  EXPECT_EQ(count_of(d->body, "<path class=\"mkp-c\""), 1u);
  EXPECT_EQ(count_of(d->body, "<path class=\"mkp-c2\""), 1u);
  SolveBudget spent = cap.budget(1);
  spent.solves = 1;
  const auto none = root_paths_figure(spent, ctx, {c});
  ASSERT_TRUE(none);
  EXPECT_EQ(count_of(none->body, "<path"), 0u);
}

TEST(RootPaths, UnitCircleAndOddShapes) {
  Capability cap = oscillator("spectral radius of the iteration");
  FigureContext ctx = cap.context({{"c", InputValue::text("0.1")}});
  SolveBudget b = cap.budget();
  const auto d = root_paths_figure(b, ctx, {});
  ASSERT_TRUE(testing::drawn(d));
  EXPECT_EQ(count_of(d->body, "stroke-dasharray=\"5 4\""), 1u);
  EXPECT_EQ(d->caption.substr(d->caption.size() - 25), " Dashed: the unit circle.");

  FigureContext odd;
  // The "re" of z is a text, not a number, so z cannot be placed in the plane.
  odd.answers = {{"z", "1", "", json_of(R"({"re": "1", "im": 2})")}, {"w", "1", "", json_of(R"({"re": 1, "im": 2})")}};
  for (int i = 0; i < 4; ++i) odd.answers.push_back({"v" + std::to_string(i), "1", "", json_of(R"({"re": 3, "im": 1})")});
  const auto shaped = root_paths_figure(b, odd, {});
  ASSERT_TRUE(shaped);
  EXPECT_EQ(count_of(shaped->body, "class=\"mkp-m\""), 3u);  // z has no marker; v3 is the fifth
  FigureContext none;
  // A plain number is not a complex answer, and with nothing else to plot there is no figure.
  none.answers = {{"x", "1", "", json_of("3")}};
  EXPECT_FALSE(root_paths_figure(b, none, {}));
}

}  // namespace mk::figures::root_paths_cases
