// The single-degree-of-freedom procedures called directly on runtime values: worked
// examples, the regime boundaries, refusals in the order of the checks, and runtime
// errors that pass out unchanged.
#include <cmath>

#include "cases.h"

namespace me::test {
namespace sdof_test {

const Procedure kNatural = MK_PROCEDURE(sdof_natural_frequency);
const Procedure kDamped = MK_PROCEDURE(damped_sdof_parameters);
const Procedure kFree = MK_PROCEDURE(sdof_free_response);

TEST(Sdof, NaturalFrequency) {
  expect_solved({
      {kNatural, Fs({20, 8000}),
       {{"omega_n", 20.0}, {"f_n", 3.18309886184}, {"period", 0.314159265359}, {"static_deflection_mm", 24.516625}}},
  });
}

TEST(Sdof, DampedParametersByRegime) {
  expect_solved({
      {kDamped, Fs({10, 40, 4000}),
       {{"omega_n", 20.0}, {"zeta", 0.1}, {"omega_d", 19.8997487421}, {"f_d", 3.1671433786}, {"c_critical", 400.0},
        {"log_decrement", 0.6314838834}, {"regime", "underdamped"}}},
      {kDamped, Fs({10, 800, 4000}),
       {{"omega_n", 20.0}, {"zeta", 2.0}, {"omega_d", 0.0}, {"f_d", 0.0}, {"c_critical", 400.0},
        {"log_decrement", 0.0}, {"regime", "overdamped"}}},
      // Exactly critical.
      {kDamped, Fs({1, 2, 1}),
       {{"omega_n", 1.0}, {"zeta", 1.0}, {"omega_d", 0.0}, {"f_d", 0.0}, {"c_critical", 2.0},
        {"log_decrement", 0.0}, {"regime", "critically damped"}}},
      // No damping: omega_d is omega_n.
      {kDamped, Fs({10, 0, 4000}),
       {{"omega_n", 20.0}, {"zeta", 0.0}, {"omega_d", 20.0}, {"f_d", 3.18309886184}, {"c_critical", 400.0},
        {"log_decrement", 0.0}, {"regime", "underdamped"}}},
  });
}

TEST(Sdof, CriticalDampingHasNoBand) {
  // One unit in the last place either side of zeta = 1 (c_critical = 2 for m = k = 1).
  const double below = std::nextafter(2.0, 0.0), above = std::nextafter(2.0, 4.0);
  PyResult under = damped_sdof_parameters(F(1), F(below), F(1));
  ASSERT_TRUE(under.ok());
  EXPECT_IDENTICAL(py::op_getitem(under.value(), S("regime")).value(), S("underdamped"));
  const double omega_d = py::value_to_float(py::op_getitem(under.value(), S("omega_d")).value()).value();
  const double decrement = py::value_to_float(py::op_getitem(under.value(), S("log_decrement")).value()).value();
  EXPECT_GT(omega_d, 0.0);
  EXPECT_LT(omega_d, 1e-7);
  EXPECT_GT(decrement, 1e7);
  PyResult over = damped_sdof_parameters(F(1), F(above), F(1));
  ASSERT_TRUE(over.ok());
  EXPECT_IDENTICAL(py::op_getitem(over.value(), S("regime")).value(), S("overdamped"));
}

TEST(Sdof, FreeResponseInEachRegime) {
  const Expected critical = {{"x", 0.00735758882343}, {"x_mm", 7.35758882343}, {"v", -0.0367879441171}};
  expect_solved({
      // Underdamped, zeta 0.1.
      {kFree, Fs({1, 2, 100, 0.01, 0, 0.5}), {{"x", 0.000985506676186}, {"x_mm", 0.985506676186}, {"v", 0.0588696793501}}},
      // zeta exactly 1, and within 1e-9 of it on either side.
      {kFree, Fs({1, 20, 100, 0.01, 0, 0.1}), critical},
      {kFree, Fs({1, 20.00000001, 100, 0.01, 0, 0.1}), critical},
      {kFree, Fs({1, 19.99999999, 100, 0.01, 0, 0.1}), critical},
      // Just outside the band: the over- and underdamped formulas.
      {kFree, Fs({1, 20.00000004, 100, 0.01, 0, 0.1}), {{"x", 0.00735758882588}, {"x_mm", 7.35758882588}, {"v", -0.036787944068}}},
      {kFree, Fs({1, 19.99999996, 100, 0.01, 0, 0.1}), {{"x", 0.00735758882098}, {"x_mm", 7.35758882098}, {"v", -0.0367879441662}}},
      // Overdamped, zeta 2.
      {kFree, Fs({1, 40, 100, 0.01, 0, 0.1}), {{"x", 0.00822263423902}, {"x_mm", 8.22263423902}, {"v", -0.021390913026}}},
      // Undamped harmonic motion.
      {kFree, Fs({1, 0, 100, 0.01, 0, 0.5}), {{"x", 0.00283662185463}, {"x_mm", 2.83662185463}, {"v", 0.0958924274663}}},
      // At t = 0 the critical formula gives back x0 and v0 exactly; negative starts pass.
      {kFree, Fs({1, 20, 100, -0.01, -0.3, 0}), {{"x", -0.01}, {"x_mm", -10.0}, {"v", -0.3}}},
      // Close to the band the overdamped formula agrees with x0 only to rounding.
      {kFree, Fs({1, 20.00000004, 100, 0.01, 0.3, 0}), {{"x", 0.00999999999999}, {"x_mm", 9.99999999999}, {"v", 0.3}}},
  });
}

TEST(Sdof, RefusalsInCheckOrder) {
  const char* kMk = "m and k must be a positive number";
  const char* kC = "c must be zero or positive";
  const char* kCt = "c and t must be zero or positive";
  const char* kCFinite = "c must be a finite number";
  const char* kCtFinite = "c and t must be a finite number";
  const char* kStart = "x0 and v0 must be a finite number";
  expect_refused({
      {kNatural, Fs({0, 8000}), kMk},
      {kNatural, Fs({20, -8000}), kMk},
      {kNatural, Fs({kInf, 8000}), kMk},
      {kNatural, Fs({20, kNaN}), kMk},
      {kNatural, {S("20"), F(8000)}, kMk},
      {kDamped, Fs({0, -1, 4000}), kMk},
      {kDamped, Fs({10, -1, 4000}), kC},
      {kDamped, Fs({10, kInf, 4000}), kCFinite},
      {kFree, Fs({0, 2, 100, 0.01, 0, -1}), kMk},
      {kFree, Fs({1, -2, 100, 0.01, 0, 0.5}), kCt},
      {kFree, Fs({1, 2, 100, 0.01, kInf, -1}), kCt},
      {kFree, Fs({1, 2, 100, 0.01, 0, kInf}), kCtFinite},
      {kFree, Fs({1, 2, 100, kInf, 0, 0.5}), kStart},
      {kFree, Fs({1, 2, 100, 0.01, kNaN, 0.5}), kStart},
  });
}

TEST(Sdof, ArithmeticErrorsPassOnUnchanged) {
  // k / m underflows: omega_n is zero and the period divides by it.
  EXPECT_EQ(err(sdof_natural_frequency(F(1e300), F(1e-300))).kind, py::ErrorKind::ZeroDivision);
  // k m underflows: the critical damping is zero.
  EXPECT_EQ(err(damped_sdof_parameters(F(1e-200), F(1), F(1e-200))).kind, py::ErrorKind::ZeroDivision);
  EXPECT_EQ(err(sdof_free_response(F(1e-200), F(1), F(1e-200), F(0), F(0), F(1))).kind, py::ErrorKind::ZeroDivision);
}

}  // namespace sdof_test
}  // namespace me::test
