// Rolling bearings: life at a reliability and the required rating, the Weibull
// parameters and their defaults, refusals in check order, and the capabilities through
// solve_json.
#include "cases.h"

namespace me::test {
namespace bearings_test {

const Procedure kLife = MK_PROCEDURE(bearing_life_reliability);
const Procedure kRating = MK_PROCEDURE(bearing_catalog_rating);

// The procedures take shaft speed in rad/s, so 1500 rpm is 1500 * 2 * pi / 60 = 157.0796 and 500
// rpm is a third of that.
constexpr double k1500rpm = 157.07963267948963;
constexpr double k500rpm = 52.35987755982988;

// Arguments for kLife, with a 30 kN rating under a 4 kN load at 1500 rpm. An empty Value leaves a
// Weibull parameter out, so its default applies.
std::vector<Value> life(double R, const char* kind, Value LR = F(1e6), Value x0 = Value(), Value theta = Value(),
                        Value b = Value()) {
  // The values are matched by position: C, F, n, R, kind, LR, x0, theta, b. Most are plain
  // numbers, so a swapped pair would still compile and only shift the results.
  return {F(30000), F(4000), F(k1500rpm), F(R), S(kind), std::move(LR), std::move(x0), std::move(theta), std::move(b)};
}

// Arguments for kRating: 1800 N for 1.08e8 s, which is 30000 h, at 500 rpm. Unlike in life(), af
// sits between kind and LR, which gives ten values instead of nine.
std::vector<Value> rating(const char* kind, double af = 1.2, double R = 0.99, Value LR = F(1e6)) {
  return {F(1800), F(1.08e8), F(k500rpm), F(R), S(kind), F(af), std::move(LR), Value(), Value(), Value()};
}

TEST(Bearings, WorkedExamplesAndEdgeCases) {
  // The ball life is (30000 / 4000)^3 = 421.875 times LR = 1e6 revolutions, and at 1500 * 60 =
  // 90000 revolutions an hour that is 4687.5 hours. The multiple is x0 + (theta - x0) *
  // ln(1/R)^(1/b) = 0.02 + 4.439 * 0.21927 = 0.99335, and it scales both figures to give L_rev and
  // L_hours.
  const Expected at90 = {{"L10_rev", 421875000.0}, {"L10_hours", 4687.5}, {"life_multiple", 0.993348158223},
                         {"L_rev", 419068754.25}, {"L_hours", 4656.31949167}};
  expect_solved({
      // At R = 0.9 the life multiple is not exactly 1.
      {kLife, life(0.9, "ball"), at90},
      {kLife, life(0.95, "ball"),
       {{"L10_rev", 421875000.0}, {"L10_hours", 4687.5}, {"life_multiple", 0.619056256667},
        {"L_rev", 261164358.281}, {"L_hours", 2901.82620313}}},
      {kLife, life(0.95, "roller"),
       {{"L10_rev", 825792393.059}, {"L10_hours", 9175.47103399}, {"life_multiple", 0.619056256667},
        {"L_rev", 511211947.631}, {"L_hours", 5680.13275146}}},
      // Parameters equal to the defaults answer as the defaults do.
      {kLife, life(0.9, "ball", F(1e6), F(0.02), F(4.459), F(1.483)), at90},
      // Any text but "ball" is a roller bearing.
      {kLife, life(0.95, "needle"),
       {{"L10_rev", 825792393.059}, {"L10_hours", 9175.47103399}, {"life_multiple", 0.619056256667},
        {"L_rev", 511211947.631}, {"L_hours", 5680.13275146}}},
      // The design life falls just below 900 rating lives before rounding.
      {kRating, rating("ball"), {{"C10", 34567.1849407}, {"C10_kN", 34.5671849407}, {"design_life_multiple", 900.0}}},
  });
  // The life ratio is 900 / 0.2196, about 4098. Rollers raise it to 3/10 where balls use 1/3, so
  // the same load of 1.2 * 1800 = 2160 N needs about 26.2 kN instead of 34.6 kN.
  EXPECT_IDENTICAL(output(run(kRating, rating("roller")), "C10"), F(26196.4828685));
  // x0 = 0 is a usable guaranteed life.
  EXPECT_TRUE(run(kLife, life(0.9, "ball", F(1e6), F(0.0))).ok());
}

TEST(Bearings, WeibullParameters) {
  EXPECT_IDENTICAL(weibull_parameters(Value(), Value(), Value()).value(), T({F(0.02), F(4.459), F(1.483)}));
  EXPECT_IDENTICAL(weibull_parameters(F(0.1), Value(), F(2)).value(), T({F(0.1), F(4.459), F(2)}));
  // The bounds on x0 and theta are checked after the defaults are filled in: x0 = 5 is refused
  // because it exceeds the default theta of 4.459.
  const PyError bad = py::value_error("Weibull parameters need 0 <= x0 < theta and b > 0");
  // Each missing parameter is completed on its own, so a given one meets the other defaults.
  EXPECT_EQ(err(weibull_parameters(F(5), Value(), Value())), bad);
  // Here the given theta of 0.01 falls below the default x0 of 0.02.
  EXPECT_EQ(err(weibull_parameters(Value(), F(0.01), Value())), bad);
  // x0 equal to theta is refused too, since the upper bound is strict.
  EXPECT_EQ(err(weibull_parameters(F(4.459), Value(), Value())), bad);
  EXPECT_EQ(err(weibull_parameters(F(-0.01), Value(), Value())), bad);
  EXPECT_EQ(err(weibull_parameters(Value(), Value(), F(0))), bad);
  EXPECT_EQ(err(weibull_parameters(Value(), Value(), F(-1))), bad);
  // NaN compares false with everything, so it is refused only if the check asks whether b > 0
  // holds, not whether b <= 0 does.
  EXPECT_EQ(err(weibull_parameters(Value(), Value(), F(kNaN))), bad);
}

// Rows with two faults fix the order of the checks: C = 0 with R = 1.2 reports the positive-number
// message, and x0 = 5 with LR = 0 reports the Weibull one. Reordering the checks in a procedure
// changes which message appears.
TEST(Bearings, RefusalsInCheckOrder) {
  const char* kLifeFirst = "C, F and n must be a positive number";
  const char* kRatingFirst = "FD, LD, n and af must be a positive number";
  const char* kR = "the reliability must lie strictly between 0 and 1";
  const char* kWeibull = "Weibull parameters need 0 <= x0 < theta and b > 0";
  const char* kLR = "LR must be a positive number";
  expect_refused({
      {kLife, {F(0), F(4000), F(k1500rpm), F(1.2), S("ball"), F(1e6), Value(), Value(), Value()}, kLifeFirst},
      {kLife, {F(30000), F(4000), F(-k1500rpm), F(0.9), S("ball"), F(1e6), Value(), Value(), Value()}, kLifeFirst},
      {kLife, life(1.2, "ball"), kR},
      {kLife, life(1.0, "ball"), kR},
      {kLife, life(0.0, "ball"), kR},
      {kLife, life(kNaN, "ball"), kR},
      {kLife, life(0.9, "ball", F(1e6), F(5)), kWeibull},
      {kLife, life(0.9, "ball", F(0), F(5)), kWeibull},
      // A rating life of zero or below has no meaning.
      {kLife, life(0.9, "ball", F(0)), kLR},
      {kLife, life(0.9, "ball", F(-1e6)), kLR},
      {kRating, rating("ball", 0, 1.5), kRatingFirst},
      {kRating, rating("ball", 1.2, 1.0), kR},
      {kRating, rating("ball", 1.2, 0.99, F(0)), kLR},
      {kRating, rating("ball", 1.2, 0.99, F(-1e6)), kLR},
  });
}

// The same figures as in the direct calls, now with inputs written as text with units.
TEST(BearingsSolve, WorkedExamplesFormsAndRefusals) {
  expect_solves({"bearing_life_reliability",
                 {{"C", "30000 N"}, {"F", "4000 N"}, {"n", "157.07963267948963 rad/s"}, {"R", "0.9"}, {"kind", "ball"}},
                 {{"L10_rev", 421875000.0}, {"L10_hours", 4687.5}, {"life_multiple", 0.993348158223},
                  {"L_rev", 419068754.25}, {"L_hours", 4656.31949167}}});
  expect_solves({"bearing_catalog_rating",
                 {{"FD", "1800 N"}, {"LD", "1.08e+08 s"}, {"n", "52.35987755982988 rad/s"}, {"R", "0.99"},
                  {"kind", "ball"}, {"af", "1.2"}},
                 {{"C10", 34567.1849407}, {"C10_kN", 34.5671849407}, {"design_life_multiple", 900.0}}});
  // Everyday units: 1500 rpm, 30000 h.
  const Inputs everyday_life = {{"C", "30 kN"}, {"F", "4 kN"}, {"n", "1500 rpm"}, {"R", "0.95"}, {"kind", "ball"}};
  Response r = solve("bearing_life_reliability", everyday_life);
  // A refusal may carry no values, so the test has to stop here before it indexes them.
  ASSERT_EQ(r.outcome, "SOLVED") << r.message;
  // Index 4 is L_hours, the last of the five results in the order listed above. Exact equality
  // works because the answer is already rounded to the digits written here.
  EXPECT_EQ(*r.values[4].second.as_number()->as_f64(), 2901.82620313);
  // Each variant changes a single input of the request: C from 30 to 31 kN, or the kind from ball
  // to roller.
  expect_form({"bearing_life_reliability", everyday_life,
               {{{"C", "31 kN"}, {"F", "4 kN"}, {"n", "1500 rpm"}, {"R", "0.95"}, {"kind", "ball"}},
                {{"C", "30 kN"}, {"F", "4 kN"}, {"n", "1500 rpm"}, {"R", "0.95"}, {"kind", "roller"}}}});
  expect_form({"bearing_catalog_rating",
               {{"FD", "1.8 kN"}, {"LD", "30000 h"}, {"n", "500 rpm"}, {"R", "0.99"}, {"kind", "ball"}, {"af", "1.2"}},
               {{{"FD", "1.8 kN"}, {"LD", "30000 h"}, {"n", "500 rpm"}, {"R", "0.99"}, {"kind", "ball"}, {"af", "1.3"}}}});

  // Through solve, the procedure's title and a colon precede the message and a full stop ends it;
  // the direct calls above see the bare text.
  expect_refuses({"bearing_life_reliability",
                  {{"C", "30 kN"}, {"F", "4 kN"}, {"n", "1500 rpm"}, {"R", "1.2"}, {"kind", "ball"}},
                  "Rolling-bearing life at a given reliability: the reliability must lie strictly between 0 and 1."});
  expect_refuses({"bearing_catalog_rating",
                  {{"FD", "1.8 kN"}, {"LD", "30000 h"}, {"n", "500 rpm"}, {"R", "0.99"}, {"kind", "ball"}, {"af", "0"}},
                  "Required catalogue rating of a rolling bearing: FD, LD, n and af must be a positive number."});
}

}  // namespace bearings_test
}  // namespace me::test
