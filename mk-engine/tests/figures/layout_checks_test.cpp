// The layout checks catch what they are for: the axis labels of real faults fail, the labels
// an engineer expects pass.
#include <gtest/gtest.h>

#include "support/figure_layout.h"

namespace mk::figures::layout_checks_cases {

// The faulty labels repeat a unit, carry a hint or condition in parentheses, or leave the unit
// after a comma instead of in parentheses. The passing ones guard against overreach: a name in
// brackets such as omega[1], a single letter before the unit as in "reliability R (h)", and a
// ratio written with a slash must not be taken for faults.
TEST(AxisLabelChecks, AUnitOnceAndNoHints) {
  const struct {
    const char* label;
    bool faulty;
  } cases[] = {
      {"Viscous damping coefficient (N*s/m) (N*s/m)", true},
      {"Angular speed (rpm or rad/s) (rad/s)", true},
      {"Module (e.g. 4 mm) (m)", true},
      {"Mean stress (>= 0) (Pa)", true},
      {"Yield strength (optional: first-cycle yield check) (Pa)", true},
      {"Critical stress, MPa (MPa)", true},
      {"Stress ranges in MPa, entry 1 (MPa)", true},
      {"Ball (a = 3) or roller (a = 10/3)", true},
      {"Critical stress, MPa", true},
      {"Angular speed (rad/s)", false},
      {"Viscous damping coefficient (N*s/m)", false},
      {"Value (N*m)", false},
      {"omega[1] (rad/s)", false},
      {"Strain of gauge a (microstrain)", false},
      {"Life at reliability R (h)", false},
      {"Entry", false},
      {"Ball or roller", false},
      {"Contact ratio Z / p_b", false},
      {"Fatigue strength fraction at 10^3 cycles", false},
      {"Natural circular frequencies, ascending, entry 1 (rad/s)", false},
  };
  // Each label must fail or pass exactly as its row says, so a check that grows too strict shows
  // up here just like one that grows too lax.
  for (const auto& c : cases)
    EXPECT_EQ(!testing::axis_label_faults(c.label).empty(), c.faulty) << c.label;
}

// The asides of a quantity's words are its hints and remarks; a formula's bracket and a unit in
// parentheses are none.
TEST(FigureTextChecks, AsidesOfWords) {
  // An aside is returned with its parentheses, in reading order, and a nested pair stays inside
  // its outer one: "ratio (a (b))" gives the single aside "(a (b))". An empty list means that the
  // parentheses hold a unit or part of a formula, or that there are none.
  const struct {
    const char* words;
    std::vector<std::string> asides;
  } cases[] = {
      {"module (e.g. 4 mm)", {"(e.g. 4 mm)"}},
      {"hoop (circumferential) stress, MPa", {"(circumferential)"}},
      {"ball (a = 3) or roller (a = 10/3)", {"(a = 3)", "(a = 10/3)"}},
      {"the load or stress history, point by point (a list; any one unit)", {"(a list; any one unit)"}},
      {"ratio (a (b))", {"(a (b))"}},
      {"speed (rpm)", {}},
      {"viscous damping coefficient (N*s/m)", {}},
      {"absolute maximum shear stress (s1 - s3)/2, MPa", {}},
      {"Bergstrasser factor (4C + 2)/(4C - 3)", {}},
      {"deflection of the free end in mm", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(testing::asides_of(c.words), c.asides) << c.words;
}

// A figure's text fails when it keeps an aside of a quantity's words or writes a unit twice.
TEST(FigureTextChecks, NoHintsAndAUnitOnce) {
  // These have the form asides_of returns, parentheses included. Only a listed aside counts as a
  // hint, so "(41 solutions)" and "(2 entries: ...)" pass below.
  const std::vector<std::string> asides = {"(e.g. 4 mm)", "(rpm or rad/s)", "(tension positive)"};
  // A unit counts as repeated when it follows itself, as in "3.5 m m" or "8.333 mm (mm)". The same
  // unit after two separate numbers, as in "x = 0.25 m at r = 0.05 m", is correct, and so is a
  // symbol that merely resembles a unit, as in "N (kN)".
  const struct {
    const char* text;
    bool faulty;
  } cases[] = {
      {"Base pitch as module (e.g. 4 mm) varies", true},
      {"Minimum solid-shaft diameter as rotational speed (rpm or rad/s) varies", true},
      {"The computed member forces in the order given (tension positive)", true},
      {"Deflection as L runs from 0.5 to 3.5 m m, every other input as you entered it", true},
      {"Marked: your L = 2 m gives d = 8.333 mm (mm).", true},
      {"Critical stress, MPa (MPa)", true},
      {"Deflection of the free end in mm (mm)", true},
      {"Viscous damping coefficient (N*s/m) (N*s/m)", true},
      {"Base pitch as module varies", false},
      {"Deflection of the free end as L runs from 0.5 to 3.5 m, every other input as you entered it (41 solutions).", false},
      {"Marked: your c = 40 kg/s gives zeta = 0.1.", false},
      {"x = 0.25 m at r = 0.05 m", false},
      {"Every entry of omega as computed for your inputs (2 entries: 22.36 rad/s, 44.72 rad/s).", false},
      {"N (kN)", false},
      {"Displacement at t (m)", false},
      {"Hoop stress (MPa)", false},
  };
  for (const auto& c : cases) EXPECT_EQ(!testing::quantity_text_faults(c.text, asides).empty(), c.faulty) << c.text;
}

}  // namespace mk::figures::layout_checks_cases
