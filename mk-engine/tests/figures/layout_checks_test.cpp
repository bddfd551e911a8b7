// The layout checks catch what they are for: the axis labels of real faults fail, the labels
// an engineer expects pass.
#include <gtest/gtest.h>

#include "support/figure_layout.h"

namespace mk::figures::layout_checks_cases {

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
  for (const auto& c : cases)
    EXPECT_EQ(!testing::axis_label_faults(c.label).empty(), c.faulty) << c.label;
}

}  // namespace mk::figures::layout_checks_cases
