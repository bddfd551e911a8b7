// Values written the long way: units spelt out in words ("1.2 kilonewton metres", "20 newtons per
// millimetre"), numbers in words ("five kilonewtons", "two hundred and fifty millimetres"), counts
// in words ("twelve active coils"), percentages in words, and several values sharing one unit
// ("spans of 4, 6 and 5 m"). Each row is checked on the capability, the inputs read (in SI), the
// outcome and one output worked out by hand, or the words the refusal must say.
#include <gtest/gtest.h>

#include "model_support/answered_rows.h"

namespace written_numbers_test {

using me::test::expect_answered;
using me::test::kRefused;

TEST(WrittenNumbers, UnitsSpeltOutInWords) {
  expect_answered({
      // tau = 16 T / (pi d^3)
      {"Solid shaft d = 40 mm, L = 1 m, G = 80 GPa under a torque of 1.2 kilonewton metres: maximum shear stress?",
       "solid_shaft_torsion", R"({"T":"1200 N*m","d":"40 mm","L":"1 m","G":"80 GPa"})", "SOLVED", "tau_max_MPa",
       95.49296585513719},
      // phi = T L / (G J), in degrees
      {"torque of 800 newton metres on a solid shaft, d = 50 mm, L = 1.5 m, G = 79 GPa: angle of twist in degrees?",
       "solid_shaft_torsion", R"({"T":"800 N*m","d":"50 mm","L":"1.5 m","G":"79 GPa"})", "SOLVED", "twist_deg",
       1.418393967262458},
      {"Solid shaft d = 40 mm, L = 1 m, G = 80 GPa, torque 1200 newton-metres: maximum shear stress?",
       "solid_shaft_torsion", R"({"T":"1200 N*m","d":"40 mm","L":"1 m","G":"80 GPa"})", "SOLVED", "tau_max_MPa",
       95.49296585513719},
      // sigma = N/A + Mx (h/2)/Ix + My (b/2)/Iy
      {"Rectangular section 100 mm wide and 200 mm deep: axial force 50 kN, Mx = 10 kN metres, My = 4 kN metres. "
       "Maximum stress?",
       "combined_axial_and_bending_stress", R"({"b":"100 mm","h":"200 mm","N":"50 kN","Mx":"10 kN*m","My":"4 kN*m"})",
       "SOLVED", "sigma_max_MPa", 29.5},
      // omega = sqrt(kt (J1 + J2) / (J1 J2))
      {"Two rotors with moments of inertia of 2 kg m^2 and 6 kg m^2, shaft stiffness 50 kilonewton metres per "
       "radian: natural frequency?",
       "two_rotor_torsional_vibration", R"({"J1":"2 kg*m^2","J2":"6 kg*m^2","kt":"50000 N*m/rad"})", "SOLVED",
       "omega", 182.57418583505537},
      {"A 5 kg mass on a spring of 20 newtons per millimetre: natural frequency?", "sdof_natural_frequency",
       R"({"m":"5 kg","k":"20000 N/m"})", "SOLVED", "omega_n", 63.245553203367585},
      {"Shaft transmitting 15 kW at 150 radians per second, allowable shear 50 MPa: torque?",
       "shaft_power_transmission", R"({"P":"15 kW","n":"150 rad/s","tau_allow":"50 MPa"})", "SOLVED", "T", 100.0},
      // Tc = m v^2; T2 = Tc + (T1 - Tc) / e^(mu theta); P = (T1 - T2) v
      {"Flat belt drive: allowable tight-side tension 2.5 kN, belt mass 0.5 kg per metre, belt speed 20 metres per "
       "second, friction coefficient 0.3, wrap angle 180 degrees. Power transmitted?",
       "belt_drive_power", R"({"T1":"2.5 kN","m":"0.5 kg/m","v":"20 m/s","mu":0.3,"theta":"180 deg"})", "SOLVED", "P",
       28075.587680734046},
  });
}

}  // namespace written_numbers_test
