// Shaft critical speeds called directly on runtime values: one disk, the disk-layout checks
// in their order, the influence coefficients, and the Dunkerley, Rayleigh and eigenvalue
// speeds of the same layouts.
#include "cases.h"

namespace me::test {
namespace shafts_test {

const Procedure kSingle = MK_PROCEDURE(shaft_critical_speed_single_disk);
const Procedure kDunkerley = MK_PROCEDURE(dunkerley_critical_speed);
const Procedure kRayleigh = MK_PROCEDURE(rayleigh_critical_speed);
const Procedure kWhirling = MK_PROCEDURE(shaft_whirling_speeds);

TEST(Shafts, SingleDisk) {
  // Shared by the rows at a = 0.4 and a = 0.6. With E I = 4e4, k = 3 E I L / (a^2 b^2) = 1.2e5 /
  // (0.16 * 0.36) = 2083333.3, and exchanging a with b = L - a leaves that product unchanged.
  const Expected off_centre = {
      {"k", 2083333.33333}, {"omega_cr", 204.124145232}, {"N_cr_rpm", 1949.24200308}, {"static_deflection_mm", 0.2353596}};
  expect_solved({
      {kSingle, Fs({50, 2e11, 2e-7, 1, 0.5}),
       {{"k", 1920000.0}, {"omega_cr", 195.959179423}, {"N_cr_rpm", 1871.27232296},
        {"static_deflection_mm", 0.255381510417}}},
      // k is symmetric in a and b.
      {kSingle, Fs({50, 2e11, 2e-7, 1, 0.4}), off_centre},
      {kSingle, Fs({50, 2e11, 2e-7, 1, 0.6}), off_centre},
  });
  const char* kPosition = "the disk must sit between the bearings (0 < a < L)";
  const char* kPositive = "m, E, I and L must be a positive number";
  // Both ends of the span are excluded, and a NaN or infinite position gets the position message
  // too, not the positive-number one. The row with m = 0 and a = 1.5 breaks both rules and must
  // report m first.
  expect_refused({
      {kSingle, Fs({50, 2e11, 2e-7, 1, 1.5}), kPosition},
      {kSingle, Fs({50, 2e11, 2e-7, 1, 0}), kPosition},
      {kSingle, Fs({50, 2e11, 2e-7, 1, 1}), kPosition},
      {kSingle, Fs({50, 2e11, 2e-7, 1, -0.1}), kPosition},
      {kSingle, Fs({50, 2e11, 2e-7, 1, kNaN}), kPosition},
      {kSingle, Fs({50, 2e11, 2e-7, 1, kInf}), kPosition},
      {kSingle, Fs({0, 2e11, 2e-7, 1, 1.5}), kPositive},
      {kSingle, Fs({50, 2e11, -2e-7, 1, 0.5}), kPositive},
  });
}

std::vector<Value> layout(std::initializer_list<double> masses, std::initializer_list<double> positions, double L,
                          double E = 2e11, double I = 3e-7) {
  return {FL(masses), FL(positions), F(L), F(E), F(I)};
}

// The three procedures must refuse a bad layout with the same messages, so one table runs against
// each. Rows with two faults fix the order: masses {0} with two positions report the lengths
// before the zero mass, and {0, 5} at {0.5, 2.0} on a span of 1 report the mass before the
// position.
TEST(Shafts, DiskLayoutChecksInOrder) {
  const char* kLIE = "L, E and I must be a positive number";
  const char* kLengths = "masses and positions must be lists of the same length (1 to 10 entries)";
  const char* kMass = "every mass must be a positive number";
  const char* kInside = "every disk must sit between the bearings (0 < position < L)";
  const char* kTwo = "two disks at one position: combine them";
  const std::vector<double> eleven(11, 1.0);
  // Serves as both masses and positions, so the lengths agree and the count of eleven is what
  // breaks the limit. The equal positions would also count as disks at one place, so the length
  // message shows which check comes first.
  const Value many = py::new_list(std::vector<Value>(11, F(1.0)));
  for (const Procedure& p : {kDunkerley, kRayleigh, kWhirling}) {
    expect_refused({
        {p, layout({50}, {0.5}, 0), kLIE},
        {p, layout({50}, {0.5}, 1, -2e11), kLIE},
        {p, layout({50}, {0.5}, 1, 2e11, kInf), kLIE},
        {p, layout({50, 20}, {0.5}, 1), kLengths},
        {p, layout({}, {}, 1), kLengths},
        {p, {many, many, F(20), F(2e11), F(3e-7)}, kLengths},
        {p, layout({0}, {0.5, 0.6}, 1), kLengths},
        {p, layout({0, 5}, {0.5, 2.0}, 1), kMass},
        {p, layout({50, kNaN}, {0.5, 0.6}, 1), kMass},
        {p, layout({50}, {0}, 1), kInside},
        {p, layout({50}, {1}, 1), kInside},
        {p, layout({50, 20}, {0.5, -0.2}, 1), kInside},
        {p, layout({50, 20}, {0.5, 0.5}, 1), kTwo},
    });
  }
  // A layout that passes gives None. Positions 1e-7 apart are still two disks, so the check for
  // coinciding disks must not gain a tolerance that wide.
  EXPECT_TRUE(check_disk_positions(FL({50, 20}), FL({0.5, 0.5000001}), F(1), F(2e11), F(3e-7)).value().is_none());
  // Ten disks in any order pass.
  EXPECT_TRUE(check_disk_positions(FL({1, 1, 1, 1, 1, 1, 1, 1, 1, 1}),
                                   FL({0.9, 0.1, 0.8, 0.2, 0.7, 0.3, 0.6, 0.4, 0.5, 0.05}), F(1), F(2e11), F(3e-7))
                  .value()
                  .is_none());
}

TEST(Shafts, InfluenceCoefficients) {
  // a^2 b^2 / (3 L) at the load itself.
  EXPECT_IDENTICAL(influence_coefficient(F(0.5), F(0.5), F(1)).value(), F(((0.5 * 0.5) * ((1.0 * 1.0 - 0.5 * 0.5) - 0.5 * 0.5)) / (6 * 1.0)));
  const double left = py::value_to_float(influence_coefficient(F(0.4), F(0.9), F(1.2)).value()).value();
  const double right = py::value_to_float(influence_coefficient(F(0.9), F(0.4), F(1.2)).value()).value();
  EXPECT_NEAR(left, 0.1428 / 7.2, 1e-15);
  EXPECT_NEAR(right, 0.1428 / 7.2, 1e-15);
  PyResult A = influence_matrix(FL({0.4, 0.9}), F(1.2), F(6e4));
  ASSERT_TRUE(A.ok());
  const double expected[2][2] = {{4.7407407e-7, 3.3055556e-7}, {3.3055556e-7, 3.375e-7}};
  for (int i = 0; i < 2; ++i)
    for (int j = 0; j < 2; ++j)
      EXPECT_NEAR(py::value_to_float(A.value().list().items[i].list().items[j]).value(), expected[i][j], 1e-14);
}

// For the two-disk layout Dunkerley sums mass times diagonal coefficient: 40 * 4.7407e-7 + 25 *
// 3.375e-7 = 2.74005e-5, whose inverse square root is 191.04. The eigenvalue speed, 198.41, lies
// between that and Rayleigh's 198.50.
TEST(Shafts, BoundsAndEigenvalueSpeeds) {
  expect_solved({
      // One disk: all three agree with the closed form.
      {kDunkerley, layout({50}, {0.5}, 1, 2e11, 2e-7), {{"omega_cr", 195.959179423}, {"N_cr_rpm", 1871.27232296}}},
      {kDunkerley, layout({40, 25}, {0.4, 0.9}, 1.2), {{"omega_cr", 191.038566044}, {"N_cr_rpm", 1824.28392643}}},
      {kDunkerley, layout({25, 40}, {0.9, 0.4}, 1.2), {{"omega_cr", 191.038566044}, {"N_cr_rpm", 1824.28392643}}},
  });
  const auto rayleigh = [](std::vector<Value> inputs) { return run(kRayleigh, std::move(inputs)); };
  EXPECT_IDENTICAL(rayleigh(layout({50}, {0.5}, 1, 2e11, 2e-7)).value(),
                   py::new_dict({{S("omega_cr"), F(195.959179423)}, {S("N_cr_rpm"), F(1871.27232296)},
                                 {S("deflections_mm"), FL({0.255381510417})}}));
  // The first deflection is 9.80665 * (40 * 4.7407e-7 + 25 * 3.3056e-7) = 2.67e-4 m, or 0.267 mm:
  // each disk sags under its own weight and its neighbour's.
  EXPECT_IDENTICAL(rayleigh(layout({40, 25}, {0.4, 0.9}, 1.2)).value(),
                   py::new_dict({{S("omega_cr"), F(198.504656973)}, {S("N_cr_rpm"), F(1895.57984304)},
                                 {S("deflections_mm"), FL({0.267004206713, 0.212409314931})}}));
  // The disks in the other order: the same speed, the deflections swapped.
  EXPECT_IDENTICAL(rayleigh(layout({25, 40}, {0.9, 0.4}, 1.2)).value(),
                   py::new_dict({{S("omega_cr"), F(198.504656973)}, {S("N_cr_rpm"), F(1895.57984304)},
                                 {S("deflections_mm"), FL({0.212409314931, 0.267004206713})}}));

  const auto whirling = [](std::vector<Value> inputs) { return run(kWhirling, std::move(inputs)); };
  EXPECT_IDENTICAL(whirling(layout({50}, {0.5}, 1, 2e11, 2e-7)).value(),
                   py::new_dict({{S("omega"), FL({195.959179423})}, {S("N_rpm"), FL({1871.27232296})}}));
  const Value two_disks = py::new_dict({{S("omega"), FL({198.405808239, 707.620230074})},
                                        {S("N_rpm"), FL({1894.63590716, 6757.27544689})}});
  EXPECT_IDENTICAL(whirling(layout({40, 25}, {0.4, 0.9}, 1.2)).value(), two_disks);
  EXPECT_IDENTICAL(whirling(layout({25, 40}, {0.9, 0.4}, 1.2)).value(), two_disks);
}

TEST(Shafts, TenDisksGiveTenAscendingSpeeds) {
  PyResult r = shaft_whirling_speeds(FL({5, 8, 3, 6, 9, 4, 7, 2, 10, 1}),
                                     FL({0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 0.95}), F(1), F(2e11), F(3e-7));
  ASSERT_TRUE(r.ok()) << r.error().debug_text();
  // Entries are read by position, so this relies on omega coming before N_rpm in the result.
  const auto& omega = r.value().dict().items[0].second.list().items;
  const auto& rpm = r.value().dict().items[1].second.list().items;
  ASSERT_EQ(omega.size(), 10u);
  ASSERT_EQ(rpm.size(), 10u);
  for (std::size_t i = 1; i < omega.size(); ++i)
    EXPECT_LT(py::value_to_float(omega[i - 1]).value(), py::value_to_float(omega[i]).value());
  // The bounds hold around the first speed of this layout too.
  const double first = py::value_to_float(omega[0]).value();
  PyResult lower = dunkerley_critical_speed(FL({5, 8, 3, 6, 9, 4, 7, 2, 10, 1}),
                                            FL({0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 0.95}), F(1), F(2e11), F(3e-7));
  PyResult upper = rayleigh_critical_speed(FL({5, 8, 3, 6, 9, 4, 7, 2, 10, 1}),
                                           FL({0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 0.95}), F(1), F(2e11), F(3e-7));
  // Equality is allowed because the bounds can meet the exact speed, as they do for one disk.
  EXPECT_LE(py::value_to_float(lower.value().dict().items[0].second).value(), first);
  EXPECT_GE(py::value_to_float(upper.value().dict().items[0].second).value(), first);
}

}  // namespace shafts_test
}  // namespace me::test
