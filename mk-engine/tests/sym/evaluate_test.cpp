// Numeric values of expressions, strict and lenient.
#include <gtest/gtest.h>

#include <cmath>

#include "support.h"
#include "sym/evaluate.h"

namespace symtest::evaluate_cases {
using sym::EvalFailure;

namespace {
// One more than the largest signed 32-bit integer, for a power whose exponent does not fit an int.
// As pi is above 1 the result overflows: no strict value, and inf for the lenient one.
const S big_exponent = Expr::rational(mpq_class(mpz_class("2147483648")));

// "value", or "fails" / "NotReal" / "Undefined"; values as shortest round-trip texts.
std::string strict(const S& e) {
  // The strict evaluator returns an optional, so the reason for a missing value is lost and each
  // case reads "fails". The longest %.17g text of a double has 24 characters, which fits the
  // buffer.
  auto v = sym::expr_to_f64(e);
  if (!v) return "fails";
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.17g", *v);
  return buf;
}

std::string lenient(const S& e) {
  sym::Evalf r = sym::evalf_expr(e);
  // The failure is looked at before the value. An overflow is not a failure here: it passes this
  // line and prints as "inf".
  if (r.failure) return *r.failure == EvalFailure::NotReal ? "NotReal" : "Undefined";
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.17g", r.value);
  return buf;
}
}  // namespace

TEST(Evaluation, StrictAndLenientTable) {
  // The two columns agree wherever a finite real value exists. They part on overflow, where
  // exp(1000) fails strictly but is inf leniently, and on the reason, which only the lenient
  // column tells.
  struct Case {
    S e;
    const char* strict;
    const char* lenient;
  } cases[] = {
      {q(1, 3), "0.33333333333333331", "0.33333333333333331"},
      {pi(), "3.1415926535897931", "3.1415926535897931"},
      {sqrt(S(2)), "1.4142135623730951", "1.4142135623730951"},
      {pow(pi(), -1), "0.31830988618379069", "0.31830988618379069"},
      {x + 1, "fails", "Undefined"},
      {pow(-8, q(1, 3)), "fails", "NotReal"},
      {Expr::raw_pow(Expr::integer(-2), Expr::rational(mpq_class(1, 2))), "fails", "NotReal"},
      {asin(S(2)), "fails", "NotReal"},
      {pow(pi(), 1000), "fails", "inf"},
      {exp(S(1000)), "fails", "inf"},
      {pow(pi(), big_exponent), "fails", "inf"},
      {zoo(), "fails", "Undefined"},
      {nan(), "fails", "Undefined"},
      {log(sin(pi() / 7) - sin(pi() / 7)), "fails", "Undefined"},  // log(0) is zoo already
      {log(S(-2)), "fails", "NotReal"},
      {E() + sin(pi() / 7), "3.1521655675766032", "3.1521655675766032"},
      {Abs(-pi()), "3.1415926535897931", "3.1415926535897931"},
      {atan(pi()) * cosh(S(1)) * tanh(S(1)) * sinh(S(1)), "1.7438117825405199", "1.7438117825405199"},
      {sec(pi() / 7) + cot(pi() / 7) + acos(q(1, 3)), "4.4173970780878538", "4.4173970780878538"},
      {pow(0, q(-1, 3)), "fails", "Undefined"},
      {pow(2, pi()), "8.8249778270762871", "8.8249778270762871"},
  };
  // Rows count from 0 in table order, so a failure message leads to its entry.
  int row = 0;
  for (const auto& c : cases) {
    EXPECT_EQ(strict(c.e), c.strict) << "row " << row << ": " << text(c.e);
    EXPECT_EQ(lenient(c.e), c.lenient) << "row " << row << ": " << text(c.e);
    ++row;
  }
}

TEST(Evaluation, LogOfAnExactZeroValue) {
  // A logarithm whose argument evaluates to 0 without being the rational 0.
  const S zero_valued = Expr::raw_add({Expr::integer(-1), Expr::raw_pow(Expr::integer(1), x)});
  // Gives 3 to every symbol, so the argument is -1 + 1**3 = 0 only once it is evaluated. The raw
  // constructors are needed, because the canonical power turns 1**x into 1 straight away.
  auto values = [](std::string_view) -> std::optional<double> { return 3.0; };
  const S l = Expr::raw_func(sym::FuncKind::Log, zero_valued);
  EXPECT_FALSE(sym::expr_to_f64(l, values).has_value());
  sym::Evalf r = sym::evalf_expr(l, values);
  ASSERT_TRUE(r.ok());
  // The lenient evaluator accepts negative infinity as a value, while the strict one refuses it
  // above.
  EXPECT_EQ(r.value, -INFINITY);
}

TEST(Evaluation, SymbolValuesAndTheirFiniteness) {
  // Covers three cases: a finite value for x, an infinite one for h, and none for other names.
  auto values = [](std::string_view name) -> std::optional<double> {
    if (name == "x") return 2.0;
    if (name == "h") return INFINITY;
    return std::nullopt;
  };
  EXPECT_EQ(sym::expr_to_f64(pow(x, 3) + 1, values), 9.0);
  // The product h * 0 folds to 0 on construction, so what is evaluated is h alone, and strict
  // evaluation refuses its infinity.
  EXPECT_FALSE(sym::expr_to_f64(var("h") * 0 + var("h"), values).has_value());
  EXPECT_EQ(sym::evalf_expr(var("h"), values).value, INFINITY);
  EXPECT_FALSE(sym::expr_to_f64(var("y"), values).has_value());
  // sin(x - 2) is exactly 0 at x = 2: the cosecant and cotangent have no value there.
  for (const S& f : {csc(x - 2), cot(x - 2)}) {
    EXPECT_FALSE(sym::expr_to_f64(f, values).has_value()) << text(f);
    // Unlike the logarithm of 0, which gives an infinity, these poles are reported as a failure.
    EXPECT_EQ(sym::evalf_expr(f, values).failure, EvalFailure::Undefined) << text(f);
  }
  // The same zero argument is no pole for the secant: 1/cos(0) = 1.
  EXPECT_EQ(sym::evalf_expr(sec(x - 2), values).value, 1.0);
}

}  // namespace symtest::evaluate_cases
