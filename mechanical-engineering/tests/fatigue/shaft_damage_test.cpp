// Shaft fatigue, rainflow counting and Miner damage through solve_json with the built-in
// model: worked examples, documented edges and refusals in the order of the checks.
#include "model_support/solve_client.h"
#include "model_support/solve_rows.h"

namespace me::test {
namespace shaft_damage_test {

// Follows fatigue from loads to damage: shaft stresses and the diameter that meets a design
// factor, then cycle counting of a history, then the damage those cycles do. The shaft rows mostly
// start from one load case made by shaft_loads, and some tests overwrite its entries by index. The
// counting and damage rows use small round numbers that can be checked by hand. Refusal rows often
// hold two bad inputs, so that the message shows which check comes first.
constexpr const char* kShaft = "shaft_fatigue_safety_factor";
constexpr const char* kDiameter = "shaft_diameter_de_goodman";
constexpr const char* kCount = "rainflow_counting";
constexpr const char* kRainflowDamage = "rainflow_fatigue_damage";
constexpr const char* kMiner = "miner_damage_sn_curve";

// The first argument is written "d=..." or "n=...": its first letter picks the symbol, and first +
// 2 skips the letter and the equals sign. It must therefore be at least two characters long, and a
// first letter other than n is taken as d. Refusals relies on the order of the entries, with Mm at
// index 2 and Se at index 7.
Inputs shaft_loads(const char* first, const char* Ma, const char* Ta, const char* Kf) {
  return {{first[0] == 'n' ? "n" : "d", first + 2}, {"Ma", Ma}, {"Mm", "0 N*m"}, {"Ta", Ta}, {"Tm", "200 N*m"},
          {"Kf", Kf}, {"Kfs", "1.4"}, {"Se", "2e+08 Pa"}, {"Sut", "7e+08 Pa"}};
}

TEST(ShaftFatigue, WorkedExamplesAndEdges) {
  Inputs with_sy = shaft_loads("d=0.04 m", "150 N*m", "0 N*m", "1.6");
  with_sy.push_back({"Sy", "5e+08 Pa"});
  // With d = 40 mm the amplitude is 32 * 1.6 * 150 / (pi d^3) = 38.197 MPa and the mean is sqrt(3)
  // * 16 * 1.4 * 200 / (pi d^3) = 38.593 MPa. Then n = 1 / (38.197/200 + 38.593/700) = 4.063, and
  // the yield factor is 500 / sqrt(38.197^2 + 38.593^2) = 9.208. The diameter rows invert this: d
  // grows with the cube root of n, so 25.067 * 1.5^(1/3) = 28.695 mm.
  const Solves rows[] = {
      {kShaft, shaft_loads("d=0.04 m", "150 N*m", "0 N*m", "1.6"),
       {{"n_fatigue", 4.06307812995}, {"sigma_a_vm_MPa", 38.1971863421}, {"sigma_m_vm_MPa", 38.5930226795}}},
      {kShaft, with_sy,
       {{"n_fatigue", 4.06307812995}, {"sigma_a_vm_MPa", 38.1971863421}, {"sigma_m_vm_MPa", 38.5930226795},
        {"n_yield", 9.20817114399}}},
      // Only an alternating torque.
      {kShaft,
       {{"d", "0.04 m"}, {"Ma", "0 N*m"}, {"Mm", "0 N*m"}, {"Ta", "100 N*m"}, {"Tm", "0 N*m"}, {"Kf", "1"},
        {"Kfs", "1"}, {"Se", "2e+08 Pa"}, {"Sut", "7e+08 Pa"}},
       {{"n_fatigue", 14.5103949139}, {"sigma_a_vm_MPa", 13.7832223855}, {"sigma_m_vm_MPa", 0.0}}},
      {kDiameter, shaft_loads("n=1.5", "150 N*m", "0 N*m", "1.6"), {{"d_mm", 28.6949421254}}},
      {kDiameter, shaft_loads("n=1", "150 N*m", "0 N*m", "1.6"), {{"d_mm", 25.0673408775}}},
      {kDiameter,
       {{"n", "1.5"}, {"Ma", "0 N*m"}, {"Mm", "0 N*m"}, {"Ta", "100 N*m"}, {"Tm", "0 N*m"}, {"Kf", "1"},
        {"Kfs", "1"}, {"Se", "2e+08 Pa"}, {"Sut", "7e+08 Pa"}},
       {{"d_mm", 18.7728697485}}},
  };
  for (const Solves& row : rows) expect_solves(row);
}

TEST(ShaftFatigue, Refusals) {
  const std::string shaft = "Shaft fatigue safety factor (DE-Goodman): ";
  const std::string diameter = "Shaft diameter for a design factor (DE-Goodman): ";
  // This applies even though shaft_loads still carries a mean torque of 200 N*m: a steady load
  // alone does not count as fatigue.
  const char* no_alternating = "there is no alternating load: a static check, not a fatigue one";
  const char* factors = "fatigue stress-concentration factors are >= 1";
  Inputs negative_mean = shaft_loads("d=0.04 m", "150 N*m", "0 N*m", "1.6");
  negative_mean[2].second = "-1 N*m";
  Inputs zero_sy = shaft_loads("d=0.04 m", "150 N*m", "0 N*m", "1.6");
  zero_sy.push_back({"Sy", "0 Pa"});
  Inputs zero_se = shaft_loads("n=1.5", "150 N*m", "0 N*m", "1.6");
  zero_se[7].second = "0 Pa";
  // The first row has both a zero diameter and Kf = 0.6, and the diameter is reported. At d = 10
  // mm the stresses are 4^3 = 64 times those at 40 mm, so the mean is about 2470 MPa, far above
  // Sut = 700 MPa.
  const std::tuple<const char*, std::string, Inputs, const char*> rows[] = {
      {kShaft, shaft, shaft_loads("d=0 m", "150 N*m", "0 N*m", "0.6"), "d must be a positive number"},
      {kShaft, shaft, negative_mean, "the moments and torques must be zero or positive"},
      {kShaft, shaft, shaft_loads("d=0.04 m", "0 N*m", "0 N*m", "1.6"), no_alternating},
      {kShaft, shaft, shaft_loads("d=0.04 m", "150 N*m", "0 N*m", "0.6"), factors},
      {kShaft, shaft, shaft_loads("d=0.01 m", "150 N*m", "0 N*m", "1.6"), "the mean von Mises stress reaches Sut"},
      {kShaft, shaft, zero_sy, "Sy must be a positive number"},
      // The load checks come before the design factor.
      {kDiameter, diameter, shaft_loads("n=0.5", "0 N*m", "0 N*m", "1.6"), no_alternating},
      {kDiameter, diameter, shaft_loads("n=0.5", "150 N*m", "0 N*m", "0.6"), factors},
      {kDiameter, diameter, zero_se, "Se and Sut must be a positive number"},
      {kDiameter, diameter, shaft_loads("n=0.5", "150 N*m", "0 N*m", "1.6"), "the design factor n must be at least 1"},
  };
  for (const auto& [key, name, inputs, message] : rows) expect_refuses({key, inputs, (name + message + ".").c_str()});
}

TEST(Rainflow, CountingWorkedExampleAndEdges) {
  // In the first history, 4 to -2 closes a full cycle of 6 inside the larger swing from -3 to 6.
  // The half cycles 5, 8 and 9 drop off the start one after another, and 10, 5 and 1 remain at the
  // end, each worth 0.5. The sum is 4.0. In "0, 1, 2" the value 1 is no turning point, so a single
  // half cycle of range 2 is left.
  const Solves rows[] = {
      // The range 5 is a half cycle at the start and another in the residue: merged to 1.0.
      {kCount, {{"history", "0, 5, -3, 4, -2, 6, -4, 1, 0"}},
       {{"ranges", {10.0, 9.0, 8.0, 6.0, 5.0, 1.0}}, {"counts", {0.5, 0.5, 0.5, 1.0, 1.0, 0.5}},
        {"total_cycles", 4.0}, {"max_range", 10.0}}},
      {kCount, {{"history", "0, 90, 0"}}, {{"ranges", {90.0}}, {"counts", {1.0}}, {"total_cycles", 1.0}, {"max_range", 90.0}}},
      {kCount, {{"history", "0, 1, 2"}}, {{"ranges", {2.0}}, {"counts", {0.5}}, {"total_cycles", 0.5}, {"max_range", 2.0}}},
      // A plateau counts once.
      {kCount, {{"history", "0, 5, 5, 0"}}, {{"ranges", {5.0}}, {"counts", {1.0}}, {"total_cycles", 1.0}, {"max_range", 5.0}}},
      // Two ranges equal to 12 significant digits merge.
      {kCount, {{"history", "0, 1, 0.0000000000001"}},
       {{"ranges", {1.0}}, {"counts", {1.0}}, {"total_cycles", 1.0}, {"max_range", 1.0}}},
  };
  for (const Solves& row : rows) expect_solves(row);
  expect_refuses({kCount, {{"history", "2, 2, 2"}},
                  "Rainflow cycle counting of a load history (ASTM E1049): the history is constant: there are no cycles."});
}

TEST(Rainflow, DamageOfAHistory) {
  // The history is one full cycle of range 90, equal to Sc, so its life is Nc itself. The first
  // row leaves out Nc and gets 1 / 2e6 = 5e-07, which shows the default of two million cycles.
  const Solves rows[] = {
      {kRainflowDamage, {{"history", "0, 90, 0"}, {"Sc", "90"}, {"m", "3"}},
       {{"damage", 5e-07}, {"repeats_to_failure", 2000000.0}, {"cycles", 1.0}}},
      {kRainflowDamage, {{"history", "0, 90, 0"}, {"Sc", "90"}, {"m", "3"}, {"Nc", "1000000"}},
       {{"damage", 1e-06}, {"repeats_to_failure", 1000000.0}, {"cycles", 1.0}}},
  };
  for (const Solves& row : rows) expect_solves(row);
  const std::string name = "Fatigue damage of a stress history (rainflow counting + Miner's rule): ";
  // Sc = 0 is invalid too, but the constant history is reported first, so counting comes before
  // the check of the curve.
  expect_refuses({kRainflowDamage, {{"history", "2, 2, 2"}, {"Sc", "0"}, {"m", "3"}},
                  (name + "the history is constant: there are no cycles.").c_str()});
  expect_refuses({kRainflowDamage, {{"history", "0, 90, 0"}, {"Sc", "90"}, {"m", "0"}},
                  (name + "Sc, m and Nc must be a positive number.").c_str()});
  expect_refuses({kRainflowDamage, {{"history", "0, 90, 0"}, {"Sc", "90"}, {"m", "3"}, {"Nc", "-1"}},
                  (name + "Sc, m and Nc must be a positive number.").c_str()});
}

TEST(Miner, DamageOfASpectrum) {
  // At a range equal to Sc the life is Nc whatever the slope m: 1e6 / 2e6 = 0.5 with the default
  // Nc, and 1.0 with Nc = 1e6.
  const Solves rows[] = {
      {kMiner, {{"ranges", "90"}, {"counts", "1000000"}, {"Sc", "90"}, {"m", "3"}},
       {{"damage", 0.5}, {"repeats_to_failure", 2.0}}},
      {kMiner, {{"ranges", "90"}, {"counts", "1000000"}, {"Sc", "90"}, {"m", "3"}, {"Nc", "1000000"}},
       {{"damage", 1.0}, {"repeats_to_failure", 1.0}}},
  };
  for (const Solves& row : rows) expect_solves(row);
  const std::string name = "Miner's rule damage with a single-slope S-N curve: ";
  // In "90, 0" with counts "0, 10" the bad count comes earlier in the lists than the bad range,
  // yet the range is reported: the whole list of ranges is checked before the counts. A bad count
  // likewise wins over Sc = 0, which is reported once both lists are good.
  const std::pair<Inputs, const char*> refusals[] = {
      {{{"ranges", "120, 80"}, {"counts", "20000"}, {"Sc", "90"}, {"m", "3"}},
       "ranges and counts must have the same number of entries"},
      {{{"ranges", "90, 0"}, {"counts", "0, 10"}, {"Sc", "90"}, {"m", "3"}}, "every stress range must be a positive number"},
      {{{"ranges", "90, 80"}, {"counts", "10, 0"}, {"Sc", "90"}, {"m", "3"}}, "every cycle count must be a positive number"},
      {{{"ranges", "90, 80"}, {"counts", "10, 0"}, {"Sc", "0"}, {"m", "3"}}, "every cycle count must be a positive number"},
      {{{"ranges", "90"}, {"counts", "10"}, {"Sc", "0"}, {"m", "3"}}, "Sc, m and Nc must be a positive number"},
  };
  for (const auto& [inputs, message] : refusals) expect_refuses({kMiner, inputs, (name + message + ".").c_str()});
}

}  // namespace shaft_damage_test
}  // namespace me::test
