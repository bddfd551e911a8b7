// The Soderberg and Goodman safety factors through solve_json with the built-in model,
// and the optional yield strength called directly where None shows the case.
#include "model_support/runtime_values.h"
#include "model_support/solve_client.h"
#include "model_support/solve_rows.h"
#include "procedures/fatigue_mean_stress.h"

namespace me::test {
namespace mean_stress_test {

// Checks two straight-line mean-stress criteria, which differ in the strength that limits the mean
// stress: Sy for Soderberg and Sut for Goodman. The first two tests send rows of input texts to
// expect_solves or expect_refuses, and the last calls the Goodman procedure itself with numbers in
// pascals. Goodman also takes an optional Sy, which adds a yield factor to the answer without
// changing the fatigue factor.
constexpr const char* kSoderberg = "soderberg_fatigue_safety_factor";
constexpr const char* kGoodman = "goodman_fatigue_safety_factor";

TEST(MeanStressCriteria, WorkedExamplesAndEdges) {
  // Each factor is 1 / (sa/Se + sm/strength), and the equivalent amplitude is sa / (1 -
  // sm/strength). Soderberg gives 1 / (100/220 + 60/450) = 1.70103 and 100 / (1 - 60/450) =
  // 115.38. The yield factor is Sy / (sa + sm): 500/200 = 2.5 in one row, 400/570 = 0.7018 in
  // another.
  const Solves rows[] = {
      // 165/97 and 1500/13.
      {kSoderberg, {{"sa", "100 MPa"}, {"sm", "60 MPa"}, {"Se", "220 MPa"}, {"Sy", "450 MPa"}},
       {{"n_fatigue", 1.70103092784}, {"sigma_ar_MPa", 115.384615385}}},
      {kSoderberg, {{"sa", "100 MPa"}, {"sm", "0 MPa"}, {"Se", "220 MPa"}, {"Sy", "450 MPa"}},
       {{"n_fatigue", 2.2}, {"sigma_ar_MPa", 100.0}}},
      // 175/104 and 4200/31; without Sy there is no yield factor at all.
      {kGoodman, {{"sa", "120 MPa"}, {"sm", "80 MPa"}, {"Se", "250 MPa"}, {"Sut", "700 MPa"}},
       {{"n_fatigue", 1.68269230769}, {"sigma_ar_MPa", 135.483870968}}},
      {kGoodman, {{"sa", "1.2e+08 Pa"}, {"sm", "8e+07 Pa"}, {"Se", "2.5e+08 Pa"}, {"Sut", "7e+08 Pa"}, {"Sy", "5e+08 Pa"}},
       {{"n_fatigue", 1.68269230769}, {"sigma_ar_MPa", 135.483870968}, {"n_yield", 2.5}}},
      // A mean stress above Sy passes the Goodman check; the yield factor drops below 1.
      {kGoodman, {{"sa", "120 MPa"}, {"sm", "450 MPa"}, {"Se", "250 MPa"}, {"Sut", "700 MPa"}, {"Sy", "400 MPa"}},
       {{"n_fatigue", 0.89058524173}, {"sigma_ar_MPa", 336.0}, {"n_yield", 0.701754385965}}},
      {kGoodman, {{"sa", "120 MPa"}, {"sm", "0 MPa"}, {"Se", "250 MPa"}, {"Sut", "700 MPa"}},
       {{"n_fatigue", 2.08333333333}, {"sigma_ar_MPa", 120.0}}},
  };
  for (const Solves& row : rows) expect_solves(row);
}

TEST(MeanStressCriteria, Refusals) {
  const std::string soderberg = "Fatigue safety factor by the Soderberg criterion: ";
  const std::string goodman = "Fatigue safety factor by the modified Goodman criterion: ";
  const char* positive = "the alternating stress, Se and the strength must be a positive number";
  const char* below = "the mean stress must be below the strength";
  // A mean stress equal to the strength is refused like a larger one, since 1 - sm/strength would
  // be zero in the equivalent amplitude. Sy has its own message under Goodman, while under
  // Soderberg it is the strength named in the shared positivity message.
  const std::tuple<const char*, std::string, Inputs, const char*> rows[] = {
      {kSoderberg, soderberg, {{"sa", "100 MPa"}, {"sm", "500 MPa"}, {"Se", "220 MPa"}, {"Sy", "450 MPa"}}, below},
      {kSoderberg, soderberg, {{"sa", "100 MPa"}, {"sm", "450 MPa"}, {"Se", "220 MPa"}, {"Sy", "450 MPa"}}, below},
      // Positivity is checked before the mean stress.
      {kSoderberg, soderberg, {{"sa", "0 MPa"}, {"sm", "-1 MPa"}, {"Se", "220 MPa"}, {"Sy", "450 MPa"}}, positive},
      {kSoderberg, soderberg, {{"sa", "100 MPa"}, {"sm", "60 MPa"}, {"Se", "220 MPa"}, {"Sy", "0 MPa"}}, positive},
      {kGoodman, goodman, {{"sa", "120 MPa"}, {"sm", "-80 MPa"}, {"Se", "250 MPa"}, {"Sut", "700 MPa"}},
       "the mean stress (compressive means are not covered) must be zero or positive"},
      {kGoodman, goodman, {{"sa", "120 MPa"}, {"sm", "700 MPa"}, {"Se", "250 MPa"}, {"Sut", "700 MPa"}}, below},
      {kGoodman, goodman, {{"sa", "120 MPa"}, {"sm", "80 MPa"}, {"Se", "0 MPa"}, {"Sut", "700 MPa"}}, positive},
      {kGoodman, goodman, {{"sa", "120 MPa"}, {"sm", "80 MPa"}, {"Se", "250 MPa"}, {"Sut", "700 MPa"}, {"Sy", "0 MPa"}},
       "Sy must be a positive number"},
      {kGoodman, goodman, {{"sa", "120 MPa"}, {"sm", "80 MPa"}, {"Se", "250 MPa"}, {"Sut", "700 MPa"}, {"Sy", "-5 MPa"}},
       "Sy must be a positive number"},
  };
  // The expected text is title, message and full stop; the temporary string that holds it lasts
  // just for this statement.
  for (const auto& [key, name, inputs, message] : rows) expect_refuses({key, inputs, (name + message + ".").c_str()});
}

TEST(MeanStressCriteria, AbsentYieldStrengthIsNeverChecked) {
  // The empty Value() stands for None in the Sy position. The numbers are the 120, 80, 250 and 700
  // MPa of the worked example, written in pascals because no unit text is parsed on this path.
  PyResult r = goodman_fatigue_safety_factor(F(1.2e8), F(8e7), F(2.5e8), F(7e8), Value());
  // ASSERT rather than EXPECT, so that a refusal ends the test before r.value() is read.
  ASSERT_TRUE(r.ok()) << r.error().debug_text();
  // Two entries are n_fatigue and sigma_ar_MPa; a third would mean that n_yield was reported
  // without a yield strength.
  EXPECT_EQ(r.value().dict().items.size(), 2u);
  // A NaN mean stress is refused as not finite, not passed on to the formulas.
  EXPECT_EQ(err(goodman_fatigue_safety_factor(F(1.2e8), F(kNaN), F(2.5e8), F(7e8), Value())),
            py::value_error("the mean stress (compressive means are not covered) must be a finite number"));
}

}  // namespace mean_stress_test
}  // namespace me::test
