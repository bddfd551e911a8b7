// The Gerber and ASME-elliptic safety factors, the life with a mean-stress correction and
// the detail-category damage through solve_json with the built-in model: worked examples,
// documented edges and refusals in the order of the checks.
#include "model_support/runtime_values.h"
#include "model_support/solve_client.h"
#include "model_support/solve_rows.h"
#include "procedures/fatigue_damage.h"

namespace me::test {
namespace criteria_life_test {

// Small builders give each capability a set of input texts that it can solve, and the tests then
// change one or two of them to reach an edge or a refusal. Solving rows go to expect_solves with
// the named outputs, and refusing rows go to expect_refuses with the whole sentence: title,
// message and full stop. Some tests overwrite an input by its position, so the order of entries in
// the builders matters. The last test calls the damage procedure directly, with empty lists.
constexpr const char* kGerber = "gerber_fatigue_safety_factor";
constexpr const char* kAsme = "asme_elliptic_fatigue_safety_factor";
constexpr const char* kLife = "fatigue_life_mean_stress_correction";
constexpr const char* kEurocode = "eurocode_fatigue_damage";

// The amplitude 120 MPa and Se 250 MPa fix the zero-mean factor at 250/120 = 2.0833. Keep sa
// first, because Refusals overwrites entry 0.
Inputs gerber(const char* sm) {
  return {{"sa", "120 MPa"}, {"sm", sm}, {"Se", "250 MPa"}, {"Sut", "700 MPa"}};
}
// Sy must stay at index 3, where Refusals sets it to zero. With no mean stress the factor is
// 220/100 = 2.2.
Inputs asme(const char* sm) { return {{"sa", "100 MPa"}, {"sm", sm}, {"Se", "220 MPa"}, {"Sy", "450 MPa"}}; }

// The defaults give a maximum stress of 300 + 100 = 400 MPa. Refusals replaces entry 0 as sa, so
// the order is fixed.
Inputs life(const char* method, const char* sm = "100 MPa", const char* b = "-0.09") {
  return {{"sa", "300 MPa"}, {"sm", sm}, {"sf", "1200 MPa"}, {"b", b}, {"method", method}};
}
// life(method) with one input's text replaced.
Inputs life_with(const char* symbol, const char* text, const char* method) {
  // A symbol that matches no input changes nothing, so a misspelt one would quietly test plain
  // life(method).
  Inputs in = life(method);
  for (auto& [name, value] : in)
    if (name == symbol) value = text;
  return in;
}
// The method is a parameter so that a gamma can also be sent along with a method that has no use
// for it.
Inputs walker(const char* gamma, const char* method = "walker") {
  Inputs in = life(method);
  in.push_back({"gamma", gamma});
  return in;
}

// Both lists are comma-separated texts. With dsc left at 90, the two limits come out the same in
// each solving row.
Inputs spectrum(const char* ranges, const char* counts, const char* dsc = "90") {
  return {{"ranges", ranges}, {"counts", counts}, {"dsc", dsc}};
}

TEST(GerberAndAsmeElliptic, WorkedExamplesAndEdges) {
  // For sm = 80 the Gerber factor n solves n*120/250 + (n*80/700)^2 = 1: 0.94895 + 0.05105 at n =
  // 1.97698. The equivalent amplitude is 120 / (1 - (80/700)^2) = 121.588. For ASME-elliptic with
  // sm = 60, n = 1 / sqrt((100/220)^2 + (60/450)^2) = 2.11105.
  const Solves rows[] = {
      {kGerber, gerber("80 MPa"), {{"n_fatigue", 1.97698086182}, {"sigma_ar_MPa", 121.58808933}}},
      // sm = 0 takes Se/sa; a tiny mean stress tends to it instead of cancelling to 0.
      {kGerber, gerber("0 MPa"), {{"n_fatigue", 2.08333333333}, {"sigma_ar_MPa", 120.0}}},
      {kGerber, gerber("1 Pa"), {{"n_fatigue", 2.08333333333}, {"sigma_ar_MPa", 120.0}}},
      {kGerber, gerber("0.001 Pa"), {{"n_fatigue", 2.08333333333}, {"sigma_ar_MPa", 120.0}}},
      {kAsme, asme("60 MPa"), {{"n_fatigue", 2.11105175963}, {"sigma_ar_MPa", 100.900919099}}},
      {kAsme, asme("0 MPa"), {{"n_fatigue", 2.2}, {"sigma_ar_MPa", 100.0}}},
  };
  for (const Solves& row : rows) expect_solves(row);
}

TEST(GerberAndAsmeElliptic, Refusals) {
  const std::string gerber_name = "Fatigue safety factor by the Gerber criterion: ";
  const std::string asme_name = "Fatigue safety factor by the ASME-elliptic criterion: ";
  const char* below = "the mean stress must be below the strength";
  const char* positive = "the alternating stress, Se and the strength must be a positive number";
  const char* compressive = "the mean stress (compressive means are not covered) must be zero or positive";
  // Two inputs are bad at once, so the message that comes back shows which check runs first.
  Inputs zero_sa_negative_sm = gerber("-1 MPa");
  zero_sa_negative_sm[0].second = "0 MPa";
  Inputs zero_sy = asme("60 MPa");
  zero_sy[3].second = "0 MPa";
  const std::tuple<const char*, std::string, Inputs, const char*> rows[] = {
      {kGerber, gerber_name, gerber("800 MPa"), below},
      {kGerber, gerber_name, gerber("700 MPa"), below},
      {kGerber, gerber_name, gerber("-80 MPa"), compressive},
      // Positivity comes first.
      {kGerber, gerber_name, zero_sa_negative_sm, positive},
      {kAsme, asme_name, asme("500 MPa"), below},
      {kAsme, asme_name, asme("450 MPa"), below},
      {kAsme, asme_name, asme("-1 MPa"), compressive},
      {kAsme, asme_name, zero_sy, positive},
  };
  // The joined text is a temporary that lives until the end of this full expression, so its
  // c_str() pointer is valid during the call but must not be kept after it.
  for (const auto& [key, name, inputs, message] : rows) expect_refuses({key, inputs, (name + message + ".").c_str()});
}

TEST(MeanStressLife, WorkedExampleAndCorrections) {
  // SWT takes sqrt(400 * 300) = 346.41 MPa. Basquin's law counts reversals, two per cycle, so Nf =
  // 0.5 * (346.41/1200)^(1/-0.09) = 494790. Walker with gamma 0.5 is the same square root, which
  // is why it shares these values.
  const Expected swt = {{"sigma_ar_MPa", 346.410161514}, {"Nf", 494790.521309}, {"log10_Nf", 5.69442137127}};
  // 300 / (1 - 100/1200) = 327.27 MPa. Goodman shares the row because it gives the same result
  // here, with sf as the strength in the correction.
  const Expected morrow = {
      {"sigma_ar_MPa", 327.272727273}, {"Nf", 930363.287792}, {"log10_Nf", 5.96865256476}};
  // Walker with gamma 1 drops the maximum stress and leaves sa = 300. A compressive mean lengthens
  // the life: SWT with -100 has a maximum of 200, so sqrt(200 * 300) = 244.95, and Morrow with
  // -1000 gives 300 / (1 + 1000/1200) = 163.64.
  const Solves rows[] = {
      {kLife, life("swt"), swt},
      {kLife, walker("0.5"), swt},
      // A gamma given with another method is never read.
      {kLife, walker("7", "swt"), swt},
      {kLife, walker("1"), {{"sigma_ar_MPa", 300.0}, {"Nf", 2446388.70841}, {"log10_Nf", 6.38852546354}}},
      {kLife, life("morrow"), morrow},
      {kLife, life("goodman"), morrow},
      {kLife, life("swt", "-100 MPa"),
       {{"sigma_ar_MPa", 244.948974278}, {"Nf", 23270742.2598}, {"log10_Nf", 7.36681023607}}},
      // The mean stress has no lower bound on the Morrow path.
      {kLife, life("morrow", "-1000 MPa"),
       {{"sigma_ar_MPa", 163.636363636}, {"Nf", 2057928560.0}, {"log10_Nf", 9.31343029436}}},
  };
  for (const Solves& row : rows) expect_solves(row);
}

TEST(MeanStressLife, Refusals) {
  const std::string name = "Fatigue life with a mean-stress correction (Morrow, Goodman, SWT, Walker) and Basquin's law: ";
  // The rows below get this message for -0.2 and -0.25 as well as for 0, so a negative sign alone
  // does not pass the check.
  const char* exponent = "the fatigue strength exponent b must be negative (typically -0.05 to -0.15)";
  const char* gamma = "the Walker exponent gamma must lie in (0, 1]";
  Inputs zero_sa = life("swt");
  zero_sa[0].second = "0 MPa";
  // The size quoted for a vanishing life is the power of ten rounded down. For sa = 1e300 Pa with
  // SWT, log10 Nf = -(300 - 9.079)/0.09 - 0.301 = -3232.75, told as 1e-3233. With sf = 1e-300 Pa
  // the ratio 3.46e8 / 1e-300 already passes the largest double, about 1.8e308, hence the other
  // message.
  const std::pair<Inputs, const char*> rows[] = {
      {zero_sa, "sa and sf must be a positive number"},
      {life("swt", "100 MPa", "-0.2"), exponent},
      {life("swt", "100 MPa", "0"), exponent},
      {life("swt", "100 MPa", "-0.25"), exponent},
      {life("morrow", "1200 MPa"), "the mean stress must be below the strength used by the correction"},
      {life("swt", "-300 MPa"), "SWT and Walker are not defined for a maximum stress <= 0"},
      {life("walker"), gamma},
      {walker("0"), gamma},
      {walker("1.5"), gamma},
      {walker("-0.5"), gamma},
      // A life below the smallest double is told with its size, not as the logarithm of zero.
      {life_with("sa", "1e300 Pa", "swt"),
       "with these inputs, Nf comes out at about 1e-3233, smaller than the smallest number this program can "
       "represent (about 1e-308): it is effectively zero"},
      {life_with("sa", "1e300 Pa", "morrow"),
       "with these inputs, Nf comes out at about 1e-3234, smaller than the smallest number this program can "
       "represent (about 1e-308): it is effectively zero"},
      {life("swt", "1e300 Pa"),
       "with these inputs, Nf comes out at about 1e-1614, smaller than the smallest number this program can "
       "represent (about 1e-308): it is effectively zero"},
      {life_with("sf", "1e-300 Pa", "swt"), "the inputs give a value beyond the range of numbers"},
  };
  for (const auto& [inputs, message] : rows) expect_refuses({kLife, inputs, (name + message + ".").c_str()});
  // The maximum stress is tested before the Walker exponent.
  expect_refuses({kLife, life("walker", "-300 MPa"),
                  (name + "SWT and Walker are not defined for a maximum stress <= 0.").c_str()});
}

TEST(DetailCategoryDamage, WorkedExampleAndLimits) {
  // Both limits follow from the category 90: 90 * (2/5)^(1/3) = 66.31 at 5e6 cycles, then 66.31 *
  // (5/100)^(1/5) = 36.42 at 1e8 cycles.
  const ExpectedOutput limit_D{"delta_sigma_D", 66.3125669755}, limit_L{"delta_sigma_L", 36.4241848023};
  // In the mixed spectrum, 150 lies on the slope-3 line with N = 2e6 * (90/150)^3 = 432000 and
  // adds 0.0231. The ranges 60 and 40 lie on the slope-5 line and add 0.2426 and 0.7986, in total
  // 1.0643. The repeats are the reciprocal of the damage. In the last row the range 10 is under
  // the cut-off and adds nothing.
  const Solves rows[] = {
      {kEurocode, spectrum("90", "1000000"), {{"damage", 0.5}, limit_D, limit_L, {"repeats_to_failure", 2.0}}},
      {kEurocode, spectrum("150, 60, 40", "10000, 2000000, 50000000"),
       {{"damage", 1.06430240392}, limit_D, limit_L, {"repeats_to_failure", 0.939582581335}}},
      // A range exactly on the cut-off counts, with N = 1e8.
      {kEurocode, spectrum("36.42418480232911", "100000000"),
       {{"damage", 1.0}, limit_D, limit_L, {"repeats_to_failure", 1.0}}},
      // A range on the constant-amplitude limit meets both lines at N = 5e6.
      {kEurocode, spectrum("66.31256697552696, 10", "5000000, 7"),
       {{"damage", 1.0}, limit_D, limit_L, {"repeats_to_failure", 1.0}}},
  };
  for (const Solves& row : rows) expect_solves(row);
}

TEST(DetailCategoryDamage, Refusals) {
  const std::string name = "Fatigue damage on the trilinear (Eurocode 3) S-N curve: ";
  const char* below = "every range is below the cut-off limit: no damage";
  const std::pair<Inputs, const char*> rows[] = {
      {spectrum("10", "1000000"), below},
      // The rounded cut-off lies just below the exact one.
      {spectrum("36.4241848023", "1000000"), below},
      // Lengths first, then the ranges, then the counts, then the category.
      {spectrum("90, 80", "-1", "0"), "ranges and counts must have the same number of entries"},
      {spectrum("0", "-1", "0"), "every stress range must be a positive number"},
      {spectrum("90", "0", "0"), "every cycle count must be a positive number"},
      {spectrum("90", "1000000", "0"), "the detail category must be a positive number"},
  };
  for (const auto& [inputs, message] : rows) expect_refuses({kEurocode, inputs, (name + message + ".").c_str()});
}

TEST(DetailCategoryDamage, EmptySpectrumPassesTheCheckAndHasNoDamage) {
  // Two empty lists have equal lengths and no entry to fail, so check_spectrum accepts them. The
  // refusal comes later, from a damage sum that received no term.
  const Value empty = py::new_list({});
  EXPECT_TRUE(check_spectrum(empty, py::new_list({})).ok());
  EXPECT_EQ(err(eurocode_fatigue_damage(empty, py::new_list({}), F(90.0))),
            py::value_error("every range is below the cut-off limit: no damage"));
}

}  // namespace criteria_life_test
}  // namespace me::test
