// Helical springs: worked examples, the index limit, refusals in check order, and the
// capabilities through solve_json.
#include "cases.h"

namespace me::test {
namespace springs_test {

// Checks the two helical spring procedures, first by direct calls with positional SI values, then
// by symbol with unit texts. Both depend on the index C = D / d, which must exceed 2, and on a
// shear stress that divides by the cube of d. The direct tests fix numbers, refusal order and the
// kind of arithmetic errors; the solve test shows how the same results and errors reach a
// response.
const Procedure kWahl = MK_PROCEDURE(wahl_factor);
const Procedure kSpring = MK_PROCEDURE(helical_compression_spring);

// For C = 0.024 / 0.003 = 8, K_wahl = 31 / 28 + 0.615 / 8 = 1.18402, K_bergstrasser = 34 / 29 =
// 1.17241 and K_s = 1 + 0.5 / 8 = 1.0625.
TEST(Springs, WorkedExamplesAndEdgeCases) {
  // The plain torsion stress is 8 * F * D / (pi * d^3) = 226.354 MPa; times K_wahl it is 268.007,
  // times K_s it is 240.501. The rate is G * d^4 / (8 * D^3 * Na) = 5786.13 N/m, so 100 N deflects
  // the spring 17.28 mm. With 7.5 coils the rate grows by 10 / 7.5.
  expect_solved({
      // Without a load the stress is left out, not set to None.
      {kWahl, {F(0.003), F(0.024), Value()},
       {{"index", 8.0}, {"K_wahl", 1.18401785714}, {"K_bergstrasser", 1.1724137931}, {"K_s", 1.0625}}},
      {kWahl, Fs({0.003, 0.024, 100}),
       {{"index", 8.0}, {"K_wahl", 1.18401785714}, {"K_bergstrasser", 1.1724137931}, {"K_s", 1.0625},
        {"tau_MPa", 268.006819091}}},
      {kSpring, Fs({0.003, 0.024, 10, 7.9e10, 100}),
       {{"index", 8.0}, {"k", 5786.1328125}, {"deflection_mm", 17.2827004219}, {"tau_torsion_MPa", 226.353696842},
        {"tau_Ks_MPa", 240.500802894}}},
      // A fractional number of coils: rate and deflection change, the stresses do not.
      {kSpring, Fs({0.003, 0.024, 7.5, 7.9e10, 100}),
       {{"index", 8.0}, {"k", 7714.84375}, {"deflection_mm", 12.9620253165}, {"tau_torsion_MPa", 226.353696842},
        {"tau_Ks_MPa", 240.500802894}}},
  });
  // Just above the index limit.
  EXPECT_IDENTICAL(output(wahl_factor(F(0.003), F(0.0060000001), Value()), "K_wahl"), F(2.05749996988));
}

TEST(Springs, RefusalsInCheckOrder) {
  // Zero, negative, infinite and NaN dimensions share this sentence, so it does not tell which of
  // the two was wrong.
  const char* kDD = "d and D must be a positive number";
  const char* kIndex = "the spring index D/d must exceed 2";
  // The Wahl procedure has a separate sentence for the load because the load is optional there and
  // is checked after the index.
  const char* kF = "F must be a positive number";
  // The spring procedure needs all five inputs and answers for them with one sentence.
  const char* kAll = "d, D, Na, G and F must be a positive number";
  expect_refused({
      {kWahl, {F(0), F(0.024), Value()}, kDD},
      {kWahl, {F(-0.003), F(0.024), Value()}, kDD},
      {kWahl, {F(0.003), F(-0.024), F(100)}, kDD},
      {kWahl, {F(0.003), F(kInf), Value()}, kDD},
      {kWahl, {F(kNaN), F(0.024), Value()}, kDD},
      // C exactly 2 is refused, and so is the documented D = 5 mm.
      {kWahl, {F(0.003), F(0.006), Value()}, kIndex},
      {kWahl, {F(0.003), F(0.005), Value()}, kIndex},
      // The index before the load.
      {kWahl, Fs({0.003, 0.005, 0}), kIndex},
      {kWahl, Fs({0.003, 0.024, 0}), kF},
      {kWahl, Fs({0.003, 0.024, -100}), kF},
      {kWahl, Fs({0.003, 0.024, kNaN}), kF},
      {kSpring, Fs({0.003, 0.024, 10, 7.9e10, 0}), kAll},
      {kSpring, Fs({0.003, 0.024, 0, 7.9e10, 100}), kAll},
      {kSpring, Fs({0.003, 0.024, 10, -7.9e10, 100}), kAll},
      {kSpring, Fs({0, 0.024, 10, 7.9e10, 100}), kAll},
      {kSpring, Fs({0.003, 0.005, 10, 7.9e10, 100}), kIndex},
      {kSpring, Fs({0.003, 0.006, 10, 7.9e10, 100}), kIndex},
  });
}

// These inputs pass the checks: both lengths are positive and the index is 1e10. The cube of d
// would be 1e-360, below the smallest double, so it becomes zero and the stress division fails.
// The load is needed in the Wahl call, as no stress is worked out without it.
TEST(Springs, ArithmeticErrorsPassOnUnchanged) {
  // A wire so thin that its cube underflows to zero.
  EXPECT_EQ(err(wahl_factor(F(1e-120), F(1e-110), F(1))).kind, py::ErrorKind::ZeroDivision);
  // D cubed, 1e-330, underflows here as well. Only the kind of error is compared, not its text.
  EXPECT_EQ(err(helical_compression_spring(F(1e-120), F(1e-110), F(1), F(1), F(1))).kind,
            py::ErrorKind::ZeroDivision);
}

TEST(SpringsSolve, WorkedExamplesFormsAndRefusals) {
  // Given in metres here and in millimetres in the next call; the shared outputs must be the same.
  expect_solves({"wahl_factor", {{"d", "0.003 m"}, {"D", "0.024 m"}},
                 {{"index", 8.0}, {"K_wahl", 1.18401785714}, {"K_bergstrasser", 1.1724137931}, {"K_s", 1.0625}}});
  expect_solves({"wahl_factor", {{"d", "3 mm"}, {"D", "24 mm"}, {"F", "100 N"}},
                 {{"index", 8.0}, {"K_wahl", 1.18401785714}, {"K_bergstrasser", 1.1724137931}, {"K_s", 1.0625},
                  {"tau_MPa", 268.006819091}}});
  expect_solves({"helical_compression_spring",
                 {{"d", "0.003 m"}, {"D", "0.024 m"}, {"Na", "10"}, {"G", "7.9e+10 Pa"}, {"F", "100 N"}},
                 {{"index", 8.0}, {"k", 5786.1328125}, {"deflection_mm", 17.2827004219},
                  {"tau_torsion_MPa", 226.353696842}, {"tau_Ks_MPa", 240.500802894}}});

  // The load is optional, so the capability has a form without F and one with it. Each variant
  // changes one input and keeps the index above 2, as in 24 / 4 = 6.
  expect_form({"wahl_factor", {{"D", "24 mm"}, {"d", "3 mm"}},
               {{{"D", "24 mm"}, {"d", "4 mm"}}, {{"D", "25 mm"}, {"d", "3 mm"}}}});
  expect_form({"wahl_factor", {{"D", "24 mm"}, {"F", "100 N"}, {"d", "3 mm"}},
               {{{"D", "24 mm"}, {"F", "100 N"}, {"d", "4 mm"}},
                {{"D", "25 mm"}, {"F", "100 N"}, {"d", "3 mm"}},
                {{"D", "24 mm"}, {"F", "101 N"}, {"d", "3 mm"}}}});
  // One variant for each of the five inputs, so an input that was ignored or mixed up has a row of
  // its own.
  expect_form({"helical_compression_spring",
               {{"D", "24 mm"}, {"F", "100 N"}, {"G", "79 GPa"}, {"Na", "10"}, {"d", "3 mm"}},
               {{{"D", "24 mm"}, {"F", "100 N"}, {"G", "79 GPa"}, {"Na", "10"}, {"d", "4 mm"}},
                {{"D", "25 mm"}, {"F", "100 N"}, {"G", "79 GPa"}, {"Na", "10"}, {"d", "3 mm"}},
                {{"D", "24 mm"}, {"F", "100 N"}, {"G", "79 GPa"}, {"Na", "11"}, {"d", "3 mm"}},
                {{"D", "24 mm"}, {"F", "100 N"}, {"G", "80 GPa"}, {"Na", "10"}, {"d", "3 mm"}},
                {{"D", "24 mm"}, {"F", "101 N"}, {"G", "79 GPa"}, {"Na", "10"}, {"d", "3 mm"}}}});

  // The expected text is the capability's title, a colon, the procedure's own sentence and a full
  // stop.
  expect_refuses({"wahl_factor", {{"d", "3 mm"}, {"D", "5 mm"}},
                  "Wahl curvature factor of a helical spring: the spring index D/d must exceed 2."});
  expect_refuses({"helical_compression_spring",
                  {{"d", "3 mm"}, {"D", "5 mm"}, {"Na", "10"}, {"G", "79 GPa"}, {"F", "100 N"}},
                  "Helical compression spring: rate, deflection and shear stress: the spring index D/d must exceed 2."});
  // D is missing, which asks for input; no refusal comes from the procedure.
  EXPECT_EQ(solve("wahl_factor", {{"d", "3 mm"}}).outcome, "NEEDS_INPUT");
  // A wire whose cube underflows leaves the range of numbers.
  EXPECT_EQ(solve("wahl_factor", {{"d", "1e-120 m"}, {"D", "1e-110 m"}, {"F", "1 N"}}).message,
            "Wahl curvature factor of a helical spring: the inputs give a value beyond the range of numbers.");
}

}  // namespace springs_test
}  // namespace me::test
