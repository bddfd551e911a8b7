// The torsion and pressure-vessel procedures called directly on runtime values: worked
// examples, the documented edge cases, refusals in the order of the checks, and runtime
// errors that pass out unchanged.
#include <cmath>

#include "cases.h"

namespace me::test {
namespace procedures_test {

const Procedure kSolid = MK_PROCEDURE(solid_shaft_torsion);
const Procedure kHollow = MK_PROCEDURE(hollow_shaft_torsion);
const Procedure kStepped = MK_PROCEDURE(stepped_shaft_twist);
const Procedure kPower = MK_PROCEDURE(shaft_power_transmission);
const Procedure kFixed = MK_PROCEDURE(statically_indeterminate_shaft);
const Procedure kThin = MK_PROCEDURE(thin_walled_pressure_vessel);
const Procedure kDisk = MK_PROCEDURE(rotating_disk_stresses);
const Procedure kThick = MK_PROCEDURE(thick_walled_cylinder);
const Procedure kShrink = MK_PROCEDURE(shrink_fit_pressure);

const double kRpm3000 = 314.1592653589793;
const double kRpm1500 = 157.07963267948966;

std::vector<Value> stepped(double T, std::initializer_list<double> lengths,
                           std::initializer_list<double> diameters, double G) {
  return {F(T), FL(lengths), FL(diameters), F(G)};
}

// ---- Torsion ---------------------------------------------------------------------------

TEST(Torsion, WorkedExamplesAndEdgeCases) {
  expect_solved({
      // tau_inner exactly 0.0 for the solid shaft; tau_max = 16 T / (pi d^3).
      {kSolid, Fs({1200, 0.05, 1.5, 8e10}),
       {{"tau_max_MPa", 48.8923985178}, {"tau_inner_MPa", 0.0}, {"twist_rad", 0.0366692988884},
        {"twist_deg", 2.10099606401}, {"J", 6.13592315154e-07}}},
      // The inner stress is d/D = 2/3 of the outer one.
      {kHollow, Fs({2000, 0.06, 0.04, 2, 8e10}),
       {{"tau_max_MPa", 58.7649020647}, {"tau_inner_MPa", 39.1766013765}, {"twist_rad", 0.0489707517206},
        {"twist_deg", 2.80581739317}, {"J", 1.02101761242e-06}}},
      // The 30 mm segment carries the largest stress.
      {kStepped, stepped(500, {400, 600}, {40, 30}, 8e10),
       {{"twist_rad", 0.0571042041186}, {"twist_deg", 3.27182988845}, {"tau_max_MPa", 94.3140403508}}},
      // The thin segment first: the later, thicker one does not replace the largest stress.
      {kStepped, stepped(500, {600, 400}, {30, 40}, 8e10),
       {{"twist_rad", 0.0571042041186}, {"twist_deg", 3.27182988845}, {"tau_max_MPa", 94.3140403508}}},
      // One segment is one solid shaft: T L / (G J) and 16 T / (pi d^3), in mm.
      {kStepped, stepped(500, {400}, {40}, 8e10),
       {{"twist_rad", 0.00994718394324}, {"twist_deg", 0.569931657988}, {"tau_max_MPa", 39.788735773}}},
      {kPower, Fs({50000, kRpm1500, 4e7}), {{"T", 318.309886184}, {"d_min_mm", 34.3494732856}, {"frequency_Hz", 25.0}}},
      // Twice the allowable stress: the diameter over the cube root of 2, T and f unchanged.
      {kPower, Fs({50000, kRpm1500, 8e7}), {{"T", 318.309886184}, {"d_min_mm", 27.263195014}, {"frequency_Hz", 25.0}}},
      // 60 rpm.
      {kPower, Fs({50000, 2 * 3.141592653589793, 4e7}),
       {{"T", 7957.74715459}, {"d_min_mm", 100.438469185}, {"frequency_Hz", 1.0}}},
      // Equal diameters: the torque splits inversely as the lengths.
      {kFixed, Fs({1000, 0.5, 1.5, 0.05, 0.05, 8e10}),
       {{"TA", 750.0}, {"TB", 250.0}, {"tau1_MPa", 30.5577490736}, {"tau2_MPa", 10.1859163579},
        {"twist_at_load_deg", 0.437707513335}}},
      {kFixed, Fs({1000, 0.6, 0.9, 0.05, 0.04, 8e10}),
       {{"TA", 785.504817763}, {"TB", 214.495182237}, {"tau1_MPa", 32.0043454898}, {"tau2_MPa", 17.0689842612},
        {"twist_at_load_deg", 0.550114176793}}},
      {kFixed, Fs({1000, 1, 1, 0.05, 0.05, 8e10}),
       {{"TA", 500.0}, {"TB", 500.0}, {"tau1_MPa", 20.3718327158}, {"tau2_MPa", 20.3718327158},
        {"twist_at_load_deg", 0.58361001778}}},
  });
}

TEST(Torsion, RefusalsInCheckOrder) {
  const char* kTdLG = "T, d, L and G must be a positive number";
  const char* kTDLG = "T, D, L and G must be a positive number";
  const char* kBore = "the inner diameter d (use the solid shaft for d = 0) must be a positive number";
  const char* kInside = "the inner diameter must be smaller than the outer diameter";
  const char* kTG = "T and G must be a positive number";
  const char* kCounts = "lengths and diameters must have the same number of entries";
  const char* kEntries = "every length and diameter must be a positive number";
  const char* kPn = "P, n and the allowable shear stress must be a positive number";
  const char* kSix = "T0, a, b, d1, d2 and G must be a positive number";
  expect_refused({
      // Negative torques are refused like zero ones: the torque is a magnitude.
      {kSolid, Fs({-1200, 0.05, 1.5, 8e10}), kTdLG},
      {kSolid, Fs({0, 0.05, 1.5, 8e10}), kTdLG},
      {kSolid, Fs({1200, 0.05, 1.5, kInf}), kTdLG},
      {kSolid, Fs({1200, kNaN, 1.5, 8e10}), kTdLG},
      {kSolid, {F(1200), F(0.05), F(1.5), Value()}, kTdLG},
      // The bore first, whatever else is wrong; no bore is no hollow shaft.
      {kHollow, Fs({2000, 0.06, 0, 2, 8e10}), kBore},
      {kHollow, Fs({-2000, 0.06, -0.04, 2, 8e10}), kBore},
      {kHollow, Fs({2000, 0.06, kInf, 2, 8e10}), kBore},
      // The hollow shaft's outer diameter is D, and the message says so.
      {kHollow, Fs({2000, 0, 0.04, 2, 8e10}), kTDLG},
      {kHollow, Fs({2000, -0.06, 0.04, 2, 8e10}), kTDLG},
      {kHollow, Fs({0, 0.06, 0.04, 2, 8e10}), kTDLG},
      {kHollow, Fs({2000, 0.06, 0.04, 2, kInf}), kTDLG},
      {kHollow, Fs({2000, 0.04, 0.06, 2, 8e10}), kInside},
      {kHollow, Fs({2000, 0.06, 0.06, 2, 8e10}), kInside},
      // Lengths differing is reported before any entry is looked at.
      {kStepped, stepped(0, {400, 600}, {40}, 8e10), kTG},
      {kStepped, stepped(500, {400, 600}, {40}, 8e10), kCounts},
      {kStepped, stepped(500, {400, -1}, {40}, 8e10), kCounts},
      {kStepped, stepped(500, {0, 600}, {40, 30}, 8e10), kEntries},
      {kStepped, stepped(500, {400, 600}, {40, -30}, 8e10), kEntries},
      {kStepped, stepped(500, {400, 600}, {kNaN, 30}, 8e10), kEntries},
      {kPower, Fs({50000, kRpm1500, 0}), kPn},
      {kPower, Fs({0, kRpm1500, 4e7}), kPn},
      {kPower, Fs({50000, -kRpm1500, 4e7}), kPn},
      {kFixed, Fs({-1000, 0.5, 1.5, 0.05, 0.05, 8e10}), kSix},
      {kFixed, Fs({1000, 0, 1.5, 0.05, 0.05, 8e10}), kSix},
      {kFixed, Fs({1000, 0.5, 1.5, 0.05, 0, 8e10}), kSix},
      {kFixed, Fs({1000, 0.5, 1.5, 0.05, 0.05, 0}), kSix},
  });
}

TEST(Torsion, SharedComputation) {
  // Its own checks, which neither capability reaches.
  EXPECT_EQ(err(shaft_torsion(F(1), F(0.05), F(1), F(8e10), F(-0.01))),
            py::value_error("the inner diameter must be zero or positive"));
  EXPECT_EQ(err(shaft_torsion(F(1), F(0.05), F(1), F(8e10), F(0.05))),
            py::value_error("the inner diameter must be smaller than the outer diameter"));
  // The hollow shaft is the shared computation with the bore moved to the end.
  EXPECT_IDENTICAL(hollow_shaft_torsion(F(2000), F(0.06), F(0.04), F(2), F(8e10)).value(),
                   shaft_torsion(F(2000), F(0.06), F(2), F(8e10), F(0.04)).value());
}

TEST(Torsion, ArithmeticErrorsPassOnUnchanged) {
  // A diameter whose fourth power underflows: J is zero and the division fails.
  EXPECT_EQ(err(solid_shaft_torsion(F(1), F(1e-90), F(1), F(8e10))).kind, py::ErrorKind::ZeroDivision);
  EXPECT_EQ(err(stepped_shaft_twist(F(1), FL({1}), FL({1e-85}), F(8e10))).kind, py::ErrorKind::ZeroDivision);
  EXPECT_EQ(err(statically_indeterminate_shaft(F(1), F(1), F(1), F(1e-90), F(1), F(8e10))).kind,
            py::ErrorKind::ZeroDivision);
  // ... and one whose fourth power passes the double range.
  EXPECT_EQ(err(statically_indeterminate_shaft(F(1), F(1), F(1), F(1e80), F(1), F(8e10))).kind,
            py::ErrorKind::Overflow);
}

TEST(Torsion, StepsLeaveTheListsAlone) {
  Value lengths = FL({400, 600}), diameters = FL({40, 30});
  ASSERT_TRUE(stepped_shaft_twist(F(500), lengths, diameters, F(8e10)).ok());
  EXPECT_IDENTICAL(lengths, FL({400, 600}));
  EXPECT_IDENTICAL(diameters, FL({40, 30}));
}

// ---- Pressure vessels ------------------------------------------------------------------

TEST(PressureVessels, WorkedExamplesAndEdgeCases) {
  expect_solved({
      {kThin, {F(2e6), F(0.5), F(0.01), S("cylinder")},
       {{"hoop_MPa", 100.0}, {"longitudinal_MPa", 50.0}, {"tau_inplane_MPa", 25.0}, {"tau_abs_MPa", 50.0}}},
      {kThin, {F(2e6), F(0.5), F(0.01), S("sphere")},
       {{"hoop_MPa", 50.0}, {"longitudinal_MPa", 50.0}, {"tau_inplane_MPa", 0.0}, {"tau_abs_MPa", 25.0}}},
      {kThin, {F(3e6), F(0.5), F(0.01), S("cylinder")},
       {{"hoop_MPa", 150.0}, {"longitudinal_MPa", 75.0}, {"tau_inplane_MPa", 37.5}, {"tau_abs_MPa", 75.0}}},
      // r/t exactly 10 is thin.
      {kThin, {F(2e6), F(0.5), F(0.05), S("cylinder")},
       {{"hoop_MPa", 20.0}, {"longitudinal_MPa", 10.0}, {"tau_inplane_MPa", 5.0}, {"tau_abs_MPa", 10.0}}},
      {kDisk, Fs({7800, kRpm3000, 0.3, 0.25, 0.05}),
       {{"hoop_max_MPa", 40.0311154508}, {"radial_max_MPa", 12.7021808642}, {"r_radial_max", 0.111803398875},
        {"hoop_rim_MPa", 10.0077788627}}},
      // Solid: both largest stresses at the centre; -0.0 counts as no bore.
      {kDisk, Fs({7800, kRpm3000, 0.3, 0.25, 0.0}),
       {{"hoop_max_MPa", 19.8471576003}, {"radial_max_MPa", 19.8471576003}, {"r_radial_max", 0.0},
        {"hoop_rim_MPa", 8.42000625468}}},
      {kDisk, Fs({7800, kRpm3000, 0.3, 0.25, -0.0}),
       {{"hoop_max_MPa", 19.8471576003}, {"radial_max_MPa", 19.8471576003}, {"r_radial_max", 0.0},
        {"hoop_rim_MPa", 8.42000625468}}},
      // A pinhole doubles the hoop stress.
      {kDisk, Fs({7800, kRpm3000, 0.3, 0.25, 1e-6}),
       {{"hoop_max_MPa", 39.6943152008}, {"radial_max_MPa", 19.8469988234}, {"r_radial_max", 0.0005},
        {"hoop_rim_MPa", 8.42000625531}}},
      {kDisk, Fs({7800, kRpm3000, 0.0, 0.25, 0.05}),
       {{"hoop_max_MPa", 36.566884306}, {"radial_max_MPa", 11.5474371493}, {"r_radial_max", 0.111803398875},
        {"hoop_rim_MPa", 13.4720100075}}},
      {kThick, {F(1e8), F(0), F(0.05), F(0.1), Value()},
       {{"sr_MPa", -100.0}, {"st_MPa", 166.666666667}, {"st_inner_MPa", 166.666666667},
        {"st_outer_MPa", 66.6666666667}, {"tau_max_inner_MPa", 133.333333333}, {"sz_closed_MPa", 33.3333333333}}},
      {kThick, Fs({1e8, 0, 0.05, 0.1, 0.075}),
       {{"sr_MPa", -25.9259259259}, {"st_MPa", 92.5925925926}, {"st_inner_MPa", 166.666666667},
        {"st_outer_MPa", 66.6666666667}, {"tau_max_inner_MPa", 133.333333333}, {"sz_closed_MPa", 33.3333333333}}},
      // At the unloaded outer surface the radial stress is exactly zero.
      {kThick, Fs({1e8, 0, 0.05, 0.1, 0.1}),
       {{"sr_MPa", 0.0}, {"st_MPa", 66.6666666667}, {"st_inner_MPa", 166.666666667},
        {"st_outer_MPa", 66.6666666667}, {"tau_max_inner_MPa", 133.333333333}, {"sz_closed_MPa", 33.3333333333}}},
      // External pressure only: the shear at the bore is negative.
      {kThick, {F(0), F(1e7), F(0.05), F(0.1), Value()},
       {{"sr_MPa", 0.0}, {"st_MPa", -26.6666666667}, {"st_inner_MPa", -26.6666666667},
        {"st_outer_MPa", -16.6666666667}, {"tau_max_inner_MPa", -13.3333333333}, {"sz_closed_MPa", -13.3333333333}}},
      {kThick, {F(1e8), F(1e8), F(0.05), F(0.1), Value()},
       {{"sr_MPa", -100.0}, {"st_MPa", -100.0}, {"st_inner_MPa", -100.0}, {"st_outer_MPa", -100.0},
        {"tau_max_inner_MPa", 0.0}, {"sz_closed_MPa", -100.0}}},
      // A solid shaft's hoop stress is minus the pressure.
      {kShrink, Fs({2e-5, 0.025, 0.05, 2.07e11, 0.0}),
       {{"p_MPa", 62.1}, {"hub_hoop_MPa", 103.5}, {"shaft_hoop_MPa", -62.1}}},
      {kShrink, Fs({4e-5, 0.025, 0.05, 2.07e11, 0.0}),
       {{"p_MPa", 124.2}, {"hub_hoop_MPa", 207.0}, {"shaft_hoop_MPa", -124.2}}},
      {kShrink, Fs({2e-5, 0.025, 0.05, 2.07e11, 0.01}),
       {{"p_MPa", 54.3375}, {"hub_hoop_MPa", 90.5625}, {"shaft_hoop_MPa", -75.0375}}},
  });
}

TEST(PressureVessels, RefusalsInCheckOrder) {
  const char* kPrt = "p, r and t must be a positive number";
  const char* kThin_ = "r/t is below 10: the wall is not thin (use the thick-walled cylinder)";
  const char* kDiskPos = "rho, omega and ro must be a positive number";
  const char* kRi = "ri must be zero or positive";
  const char* kNu = "Poisson's ratio must lie in [0, 0.5)";
  const char* kBore = "the bore radius must be smaller than the outer radius";
  const char* kPressures = "the pressures must be zero or positive";
  // An infinite pressure is not below zero: what it lacks is to be finite.
  const char* kPressuresFinite = "the pressures must be a finite number";
  const char* kAb = "a and b must be a positive number";
  const char* kOrder = "the inner radius a must be smaller than the outer radius b";
  const char* kNone = "at least one pressure must be positive";
  const char* kWall = "the radius r must lie in the wall (a <= r <= b)";
  const char* kFit = "delta, R, ro and E must be a positive number";
  const char* kNested = "need ri < R < ro (shaft bore < interface < hub outer radius)";
  expect_refused({
      {kThin, {F(0), F(0.5), F(0.01), S("cylinder")}, kPrt},
      {kThin, {F(2e6), F(-1), F(0.01), S("cylinder")}, kPrt},
      {kThin, {F(2e6), F(0.5), F(0), S("sphere")}, kPrt},
      {kThin, {F(2e6), F(0.05), F(0.01), S("cylinder")}, kThin_},
      // 0.7 / 0.07 is just below 10 in doubles.
      {kThin, {F(2e6), F(0.7), F(0.07), S("sphere")}, kThin_},
      {kDisk, Fs({7800, 0, 0.6, 0.25, 0.3}), kDiskPos},
      {kDisk, Fs({7800, -kRpm3000, 0.3, 0.25, 0.05}), kDiskPos},
      {kDisk, Fs({7800, kRpm3000, 0.6, 0.25, -0.05}), kRi},
      {kDisk, Fs({7800, kRpm3000, 0.6, 0.25, 0.3}), kNu},
      {kDisk, Fs({7800, kRpm3000, 0.5, 0.25, 0.05}), kNu},
      {kDisk, Fs({7800, kRpm3000, 0.51, 0.25, 0.05}), kNu},
      {kDisk, Fs({7800, kRpm3000, -0.1, 0.25, 0.05}), kNu},
      {kDisk, Fs({7800, kRpm3000, kNaN, 0.25, 0.05}), kNu},
      {kDisk, Fs({7800, kRpm3000, 0.3, 0.25, 0.3}), kBore},
      {kDisk, Fs({7800, kRpm3000, 0.3, 0.25, 0.25}), kBore},
      // Pressures before radii, radii before their order, order before the load.
      {kThick, {F(-1), F(0), F(0.1), F(0.05), Value()}, kPressures},
      {kThick, {F(1e8), F(kInf), F(0.05), F(0.1), Value()}, kPressuresFinite},
      {kThick, {F(kInf), F(0), F(0.05), F(0.1), Value()}, kPressuresFinite},
      {kThick, {F(0), F(0), F(0), F(0.1), Value()}, kAb},
      {kThick, {F(0), F(0), F(0.1), F(0.05), Value()}, kOrder},
      {kThick, {F(1e8), F(0), F(0.05), F(0.05), Value()}, kOrder},
      {kThick, {F(0), F(-0.0), F(0.05), F(0.1), Value()}, kNone},
      {kThick, Fs({1e8, 0, 0.05, 0.1, 0.049}), kWall},
      {kThick, Fs({1e8, 0, 0.05, 0.1, 0.1000001}), kWall},
      {kThick, Fs({1e8, 0, 0.05, 0.1, kNaN}), kWall},
      {kShrink, Fs({0, 0.025, 0.05, 2.07e11, -1}), kFit},
      {kShrink, Fs({2e-5, 0.025, 0.05, 0, 0.0}), kFit},
      {kShrink, Fs({2e-5, 0.025, 0.05, 2.07e11, -0.01}), kRi},
      {kShrink, Fs({2e-5, 0.06, 0.05, 2.07e11, 0.0}), kNested},
      {kShrink, Fs({2e-5, 0.05, 0.05, 2.07e11, 0.0}), kNested},
      {kShrink, Fs({2e-5, 0.025, 0.05, 2.07e11, 0.025}), kNested},
  });
}

TEST(PressureVessels, ArithmeticErrorsPassOnUnchanged) {
  // Radii whose squares underflow to zero.
  EXPECT_EQ(err(thick_walled_cylinder(F(1e8), F(0), F(1e-170), F(2e-170), Value())).kind,
            py::ErrorKind::ZeroDivision);
  EXPECT_EQ(err(shrink_fit_pressure(F(1e-120), F(1e-110), F(2e-110), F(2e11), F(0.0))).kind,
            py::ErrorKind::ZeroDivision);
  // A speed whose square passes the double range.
  EXPECT_EQ(err(rotating_disk_stresses(F(7800), F(1e160), F(0.3), F(0.25), F(0.0))).kind,
            py::ErrorKind::Overflow);
}

}  // namespace procedures_test
}  // namespace me::test
