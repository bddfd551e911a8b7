// Uniform beam frequencies called directly on runtime values: the worked examples, the
// eigenvalue of every end condition and mode, the mode check, and refusals in order.
#include "cases.h"

namespace me::test {
namespace beams_test {

// Pairs the procedure with its name for the table-driven cases; the other tests call the function
// itself.
const Procedure kBeam = MK_PROCEDURE(beam_natural_frequency);

// Builds the arguments in the order the procedure takes them. The mode is a Value and not an int
// so that the mode checks can pass a float or an empty value; the cast makes the default an
// integer, since a Value can also hold a bool.
std::vector<Value> beam(double E, double Iz, double rho, double A, double L, const char* ends, Value n = Value(int64_t(1))) {
  return {F(E), F(Iz), F(rho), F(A), F(L), S(ends), std::move(n)};
}

TEST(Beam, WorkedExamples) {
  // omega is (beta_L)^2 * sqrt(E I/(rho A L^4)). In the first row that is 9.8696 * sqrt(2000/(7.85
  // * 16)) = 39.384 rad/s, and f is omega/(2 pi) = 6.268 Hz.
  expect_solved({
      {kBeam, beam(2e11, 1e-8, 7850, 0.001, 2, "simply-supported"),
       {{"beta_L", 3.14159265359}, {"omega", 39.384009137}, {"f", 6.26815973292}}},
      {kBeam, beam(2e11, 8.33e-10, 7850, 1e-4, 1, "cantilever"),
       {{"beta_L", 1.87510406871}, {"omega", 51.2216332825}, {"f", 8.15217613016}}},
  });
}

TEST(Beam, EigenvalueOfEveryCaseAndMode) {
  // The higher modes close in on simple multiples of pi, a quick test for a new row: (n - 1/2) pi
  // for the cantilever, (n + 1/2) pi for fixed-fixed and free-free, (n + 1/4) pi for fixed-pinned.
  // Simply-supported is n pi throughout.
  const std::pair<const char*, std::vector<double>> rows[] = {
      {"simply-supported",
       {3.14159265359, 6.28318530718, 9.42477796077, 12.5663706144, 15.7079632679, 18.8495559215}},
      {"cantilever", {1.87510406871, 4.69409113297, 7.85475743824, 10.9955407349, 14.137168391, 17.2787595321}},
      {"fixed-fixed", {4.73004074486, 7.8532046241, 10.995607838, 14.1371654913, 17.2787596574, 20.4203522456}},
      {"free-free", {4.73004074486, 7.8532046241, 10.995607838, 14.1371654913, 17.2787596574, 20.4203522456}},
      {"fixed-pinned", {3.92660231205, 7.06858274563, 10.2101761228, 13.3517687778, 16.4933614313, 19.6349540849}},
  };
  for (const auto& [ends, betas] : rows)
    for (int n = 1; n <= 6; ++n) {
      SCOPED_TRACE(std::string(ends) + " mode " + std::to_string(n));
      PyResult r = beam_natural_frequency(F(2e11), F(1e-8), F(7850), F(0.001), F(2), S(ends), I(n));
      ASSERT_TRUE(r.ok()) << r.error().debug_text();
      // beta_L is the first output. Modes count from 1 and the list from 0, so each row needs six
      // entries.
      EXPECT_IDENTICAL(r.value().dict().items[0].second, F(betas[n - 1]));
    }
}

TEST(Beam, ScalingWithLength) {
  // free-free answers as fixed-fixed; twice the length, a quarter of the frequency.
  PyResult fixed = beam_natural_frequency(F(2e11), F(1e-8), F(7850), F(0.001), F(2), S("fixed-fixed"), I(2));
  PyResult free = beam_natural_frequency(F(2e11), F(1e-8), F(7850), F(0.001), F(2), S("free-free"), I(2));
  EXPECT_IDENTICAL(fixed.value(), free.value());
  PyResult shorter = beam_natural_frequency(F(2e11), F(1e-8), F(7850), F(0.001), F(1), S("cantilever"), I(1));
  PyResult longer = beam_natural_frequency(F(2e11), F(1e-8), F(7850), F(0.001), F(2), S("cantilever"), I(1));
  const auto& a = shorter.value().dict().items;
  const auto& b = longer.value().dict().items;
  // beta_L depends on the ends and the mode only, so a new length must leave it identical.
  EXPECT_IDENTICAL(a[0].second, b[0].second);
  EXPECT_DOUBLE_EQ(py::value_to_float(a[1].second).value() / 4, py::value_to_float(b[1].second).value());
}

TEST(Beam, ModeChecks) {
  const char* kMode = "the mode number must be 1 to 6";
  const char* kPositive = "E, I, rho, A and L must be a positive number";
  // The mode must be an integer: 2.0 is refused though it lies in range. The row with E = 0 and
  // mode 9 breaks both rules and shows that the positive check comes first.
  expect_refused({
      {kBeam, beam(2e11, 1e-8, 7850, 0.001, 2, "cantilever", I(0)), kMode},
      {kBeam, beam(2e11, 1e-8, 7850, 0.001, 2, "cantilever", I(7)), kMode},
      {kBeam, beam(2e11, 1e-8, 7850, 0.001, 2, "cantilever", F(2.0)), kMode},
      {kBeam, beam(2e11, 1e-8, 7850, 0.001, 2, "cantilever", Value()), kMode},
      {kBeam, beam(0, 1e-8, 7850, 0.001, 2, "cantilever", I(9)), kPositive},
      {kBeam, beam(2e11, 1e-8, 7850, -0.001, 2, "cantilever"), kPositive},
      {kBeam, beam(2e11, 1e-8, 7850, 0.001, kInf, "cantilever"), kPositive},
  });
  // True counts as the integer 1.
  EXPECT_IDENTICAL(beam_natural_frequency(F(2e11), F(1e-8), F(7850), F(0.001), F(2), S("cantilever"), Value(true)).value(),
                   beam_natural_frequency(F(2e11), F(1e-8), F(7850), F(0.001), F(2), S("cantilever"), I(1)).value());
}

// The root finder is called directly because the mode check would stop mode 0 before it. In the
// last case 1e80 is finite and passes the input check, but its fourth power, 1e320, exceeds the
// largest double, about 1.8e308.
TEST(Beam, RootBracket) {
  // Below mode 1 the brackets of fixed-pinned and fixed-fixed ends hold no sign change.
  EXPECT_EQ(err(beam_frequency_root(S("fixed-pinned"), I(0))), py::value_error("no root bracketed"));
  EXPECT_EQ(err(beam_frequency_root(S("fixed-fixed"), I(0))), py::value_error("no root bracketed"));
  // Arithmetic faults pass out unchanged: L^4 overflows.
  EXPECT_EQ(err(beam_natural_frequency(F(2e11), F(1e-8), F(7850), F(0.001), F(1e80), S("cantilever"), I(1))).kind,
            py::ErrorKind::Overflow);
}

}  // namespace beams_test
}  // namespace me::test
