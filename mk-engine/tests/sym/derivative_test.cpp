// Exact derivatives of every kind of expression.
#include <gtest/gtest.h>

#include "support.h"
#include "sym/derivative.h"

namespace symtest::derivative_cases {

namespace {
// Goes through the printer, so the expected texts depend on its term order as well as on the
// derivative. The default variable lets the one-argument tables leave it out.
std::string d(const S& e, const char* v = "x") { return text(sym::diff_expr(e, v)); }
}  // namespace

TEST(Derivatives, ProductsPowersAndConstants) {
  struct Case {
    S e;
    const char* variable;
    const char* want;
  } cases[] = {
      {pow(x, 3), "x", "3*x**2"},
      {pow(x, 3), "y", "0"},
      {x * y * z, "y", "x*z"},
      {2 * x, "x", "2"},
      {pi(), "x", "0"},
      {E(), "x", "0"},
      {q(3, 4), "x", "0"},
      {pow(2, x), "x", "2**x*log(2)"},
      {pow(x, x), "x", "(log(x) + 1)*x**x"},
      {sqrt(x), "x", "1/(2*sqrt(x))"},
      {pow(x, -1), "x", "-1/x**2"},
      {pow(x, 2) * sin(x), "x", "x**2*cos(x) + 2*x*sin(x)"},
      {(x + 1) / (x - 1), "x", "-(x + 1)/(x - 1)**2 + 1/(x - 1)"},
      {pow(x, y), "y", "x**y*log(x)"},
      {zoo(), "x", "nan"},
      {nan(), "x", "nan"},
      {sin(x) + cos(y) + 5, "z", "0"},
  };
  // Each row names its own variable, which is how x**3 can appear twice: 3*x**2 by x and 0 by y.
  for (const auto& c : cases) EXPECT_EQ(d(c.e, c.variable), c.want) << text(c.e);
  // The printed 1/(2*sqrt(x)) could come from several trees; the shape shows one power with
  // exponent -1/2 and a coefficient of 1/2.
  EXPECT_EQ(shape(sym::diff_expr(sqrt(x), "x")), "Mul[1/2, Pow(x, -1/2)]");
}

TEST(Derivatives, EveryFunctionByTheChainRule) {
  // An inner function whose derivative is not 1. With plain x a forgotten chain rule factor would
  // go unnoticed; here it is the 2*x in front of the cosine.
  const S u = pow(x, 2);
  const ExprText cases[] = {
      {sin(u), "2*x*cos(x**2)"},
      {cos(x), "-sin(x)"},
      {tan(x), "tan(x)**2 + 1"},
      {sec(x), "tan(x)*sec(x)"},
      {csc(x), "-csc(x)*cot(x)"},
      {cot(x), "-cot(x)**2 - 1"},
      {asin(x), "1/sqrt(-x**2 + 1)"},
      {acos(x), "-1/sqrt(-x**2 + 1)"},
      {atan(x), "1/(x**2 + 1)"},
      {sinh(x), "cosh(x)"},
      {cosh(x), "sinh(x)"},
      {tanh(x), "-tanh(x)**2 + 1"},
      {exp(2 * x), "2*exp(2*x)"},
      {log(x), "1/x"},
      {Abs(x), "x/Abs(x)"},
      {sin(y), "0"},
      {log(sin(x)), "cos(x)/sin(x)"},
  };
  check_texts(cases, [](const S& e) { return d(e); });
  EXPECT_EQ(shape(sym::diff_expr(asin(x), "x")), "Pow(Add[1, Mul[-1, Pow(x, 2)]], -1/2)");
}

TEST(Derivatives, Repeated) {
  int walks = 0;
  auto count = [&] {
    // Counts how often the callback is asked; returning true lets the next differentiation go
    // ahead.
    ++walks;
    return true;
  };
  EXPECT_EQ(text(sym::diff_repeated(pow(x, 3), "x", 2, count)), "6*x");
  EXPECT_EQ(walks, 2);
  // Zero repetitions return the expression itself.
  EXPECT_EQ(text(sym::diff_repeated(pow(x, 3), "x", 0, count)), "x**3");
  // Once the derivative is 0 the remaining repetitions cost nothing.
  walks = 0;
  EXPECT_EQ(text(sym::diff_repeated(pow(x, 3), "x", UINT64_MAX, count)), "0");
  // The steps are 3*x**2, 6*x, 6 and 0, so four calls and then an early end. Without that end the
  // loop would run towards UINT64_MAX.
  EXPECT_EQ(walks, 4);
  // The caller may stop the repetitions (its work budget).
  EXPECT_EQ(text(sym::diff_repeated(exp(x), "x", 10, [] { return false; })), "nan");
}

}  // namespace symtest::derivative_cases
