// Symbolic values as the runtime sees them: texts, equality, negation, truth, floats and
// JSON, the methods that reach the algebra, and work refused beyond the algebra's sizes.
#include <gtest/gtest.h>

#include <cmath>

#include "bridge/engine_data.h"
#include "json/writer.h"
#include "py/compare.h"
#include "py/convert.h"
#include "py/methods.h"
#include "py/operators.h"
#include "py/text.h"
#include "pysym/symbolic_values.h"
#include "support/repr_of.h"
#include "symbolic_test_support.h"

namespace py::symbolic_values_cases {
using sym::make_pow;

using testing::method;
using testing::symbol;

namespace {

const Expr x = Expr::symbol("x"), y = Expr::symbol("y");
Value sym_value(Expr e) { return expr_to_value(std::move(e)); }
Expr integer(long n) { return Expr::integer(n); }

using mk::test_support::repr_of;

Value poly(std::vector<mpq_class> coeffs) { return poly_to_value(sym::poly_from_coeffs("x", std::move(coeffs))); }

std::string json_text(const Value& v) { return mk::json::to_text(value_to_json(v)); }

}  // namespace

TEST(SymValues, TextsEqualityNegationAndTruth) {
  const Value neg_x = op_neg(symbol("x")).value();
  EXPECT_EQ(value_repr(neg_x), "-x");
  EXPECT_EQ(value_str(op_neg(sym_value(sym::sub(x, y))).value()), "y - x");
  EXPECT_TRUE(value_eq(op_neg(neg_x).value(), symbol("x")));
  EXPECT_FALSE(value_eq(neg_x, symbol("x")));
  EXPECT_TRUE(value_eq(sym_value(rational_expr(mpq_class(1, 2))), Value(0.5)));
  EXPECT_FALSE(value_truth(sym_value(integer(0))));
  EXPECT_TRUE(value_truth(symbol("x")));

  EXPECT_EQ(value_repr(poly({1, 0, 1})), "Poly(x**2 + 1, x, domain='QQ')");
  EXPECT_EQ(value_repr(poly({})), "Poly(0, x, domain='QQ')");
  EXPECT_EQ(value_repr(op_neg(poly({1, 2})).value()), "Poly(-2*x - 1, x, domain='QQ')");
  sym::Poly irrational;
  irrational.generator = "x";
  irrational.irrational = std::vector<Expr>{Expr::pi(), sym::make_sqrt(integer(2))};
  const Value irr = poly_to_value(irrational);
  EXPECT_EQ(value_repr(irr), "Poly(x*sqrt(2) + pi, x, domain='QQ')");
  EXPECT_EQ(json_text(irr), "\"x*sqrt(2) + pi\"");
  EXPECT_EQ(repr_of(method(irr, "degree", {})), "1");
  EXPECT_TRUE(value_truth(irr));
  EXPECT_FALSE(value_truth(poly({})));
}

TEST(SymValues, FloatsAndJson) {
  const Value root2 = sym_value(sym::make_sqrt(integer(2)));
  EXPECT_EQ(*value_to_float(root2), 1.4142135623730951);
  EXPECT_EQ(value_to_float(symbol("x")).error().debug_text(), "Type(\"Cannot convert expression to float\")");
  EXPECT_EQ(json_text(root2), "1.4142135623730951");
  EXPECT_EQ(json_text(sym_value(sym::add2(x, integer(1)))), "\"x + 1\"");
  EXPECT_EQ(json_text(sym_value(Expr::zoo())), "\"zoo\"");
  EXPECT_EQ(json_text(sym_value(make_pow(Expr::pi(), integer(1000)))), "\"pi**1000\"");
}

TEST(SymValues, MethodsReachTheAlgebra) {
  const Value cube = sym_value(make_pow(x, integer(3)));
  const Value nested = sym_value(sym::mul2(sym::add2(x, y), sym::make_func(sym::FuncKind::Sin, x)));
  const testing::MethodRow cases[] = {
      {cube, "diff", {symbol("x"), Value(2)}, "6*x"},
      {cube, "diff", {Value("x"), Value(0)}, "x**3"},
      {cube, "diff", {Value("x"), Value(-1)}, "x**3"},
      {cube, "diff", {Value("x"), Value(2.9)}, "6*x"},
      {cube, "diff", {Value("x"), Value(2), Value("y")}, "0"},
      {cube, "diff", {}, "Type(\"diff() needs a variable\")"},
      {cube, "diff", {Value("x"), Value(true)}, "Type(\"a variable is expected\")"},
      {cube, "diff", {Value(1)}, "Type(\"a variable is expected\")"},
      {cube, "evalf", {}, "nan"},
      {sym_value(sym::make_func(sym::FuncKind::Log, integer(-2))), "evalf", {}, "(nan+nanj)"},
      {sym_value(Expr::pi()), "evalf", {Value(5)}, "3.141592653589793"},
      {nested, "subs", {Value("x"), Value(1)}, "(y + 1)*sin(1)"},
      {nested, "subs", {new_dict({{Value("x"), symbol("y")}, {Value("y"), symbol("x")}})}, "(x + y)*sin(y)"},
      {nested, "subs", {new_dict({})}, "(x + y)*sin(x)"},
      {nested, "subs", {new_list({})}, "Type(\"subs() arguments\")"},
      {nested, "has", {symbol("y")}, "True"},
      {nested, "has", {sym_value(sym::add2(x, y))}, "True"},
      {nested, "has", {Value("x")}, "False"},
      {sym_value(sym::mul2(y, make_pow(sym::add2(x, integer(1)), integer(2)))), "expand", {}, "y*x**2 + 2*x*y + y"},
  };
  for (const auto& c : cases) EXPECT_EQ(repr_of(method(c.receiver, c.name, c.args)), c.want) << c.name;
}

TEST(SymValues, WorkBeyondTheAlgebrasSizesIsRefused) {
  // exp(x) never becomes 0: a repetition count beyond the stated one is refused, at once.
  const Value e = sym_value(sym::make_func(sym::FuncKind::Exp, x));
  EXPECT_EQ(repr_of(method(e, "diff", {Value("x"), Value(1000)})), "exp(x)");
  EXPECT_EQ(repr_of(method(e, "diff", {Value("x"), Value(1e300)})),
            "Unsupported(\"a derivative repeated beyond 1000 times\")");
  // x**3 reaches 0 after four walks, so any count answers.
  EXPECT_EQ(repr_of(method(sym_value(make_pow(x, integer(3))), "diff", {Value("x"), Value(1e300)})), "0");

  // Each walk counts against the thread's work budget.
  const uint64_t before = work_counter();
  set_work_limit(before + 5);
  EXPECT_EQ(repr_of(method(e, "diff", {Value("x"), Value(10)})), "Unsupported(\"work limit\")");
  set_work_limit(UINT64_MAX);
  EXPECT_TRUE(take_work_refused());

  // An exact power beyond the exact-size ceiling, reached by substitution, stays a power.
  const Value huge = sym_value(make_pow(x, integer(1000000000)));
  EXPECT_EQ(repr_of(method(huge, "subs", {Value("x"), Value(2)})), "2**1000000000");
  EXPECT_EQ(repr_of(method(huge, "subs", {Value("x"), Value(1)})), "1");
  EXPECT_EQ(repr_of(method(huge, "subs", {Value("x"), Value(-1)})), "1");

  // An expansion counts its work: squaring a sum of 1024 terms forms over a million products,
  // more than an entry's steps (here under a sixteenth of its limits, which it keeps to).
  std::vector<Expr> terms;
  for (int i = 0; i < 1024; ++i) terms.push_back(Expr::symbol("x" + std::to_string(i)));
  const Value wide = sym_value(make_pow(sym::make_add(terms), integer(2)));
  {
    sym::RefusalScope smaller(sym::kMaxWorkSteps / 16, sym::kMaxHeldBytes / 16);
    EXPECT_EQ(repr_of(method(wide, "expand", {})), "Unsupported(\"symbolic work beyond 524288 steps\")");
  }

  // An exact polynomial value beyond the ceiling.
  const Value x512 = poly_to_value(sym::poly_pow(sym::poly_from_coeffs("x", {0, 1}), 512));
  EXPECT_EQ(repr_of(method(x512, "eval", {bigint_to_value(mpz_class(1) << 65536)})),
            "Unsupported(\"an exact rational beyond 4194304 bits\")");

  // Negating an expression nested to the limit would nest it one level deeper.
  Expr deep = x;
  for (uint32_t i = 1; i < sym::kMaxNesting; ++i) deep = sym::make_func(sym::FuncKind::Sin, deep);
  EXPECT_EQ(repr_of(op_neg(sym_value(deep))), "Unsupported(\"an expression nested beyond 2000 levels\")");

  // After a refusal the next call starts clean.
  EXPECT_EQ(repr_of(method(sym_value(x), "expand", {})), "x");
}

}  // namespace py::symbolic_values_cases
