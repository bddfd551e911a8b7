// The methods of Sym and Poly values: argument checks and what they hand to the
// symbolic algebra.
#include <gtest/gtest.h>

#include <cmath>

#include "py/convert.h"
#include "py/methods.h"
#include "pysym/methods.h"
#include "pysym/symbolic_values.h"
#include "symbolic_test_support.h"

namespace py::methods_cases {

using testing::symbol;

namespace {

// Coefficients run from the constant term upward, so {2, 4} is 4*x + 2. A non-zero irrational
// count adds a separate list of that many coefficients, each 1, which marks the polynomial as
// irrational.
Value poly(std::vector<mpq_class> coeffs, size_t irrational = 0) {
  sym::Poly p;
  p.generator = "x";
  p.coeffs = std::move(coeffs);
  if (irrational) p.irrational = std::vector<sym::Expr>(irrational, rational_expr(1));
  return poly_to_value(std::move(p));
}

// A Sym holding a rational as "Sym(q)", an Int or Float as its number, a Poly as its
// coefficients, an error as its debug text.
std::string shown(const PyResult& r) {
  // Errors are handled first because the value is read right after. Each kind is then given its
  // own form, so that 5 as a Sym and 5.0 as a float cannot be mistaken for each other.
  if (!r.ok()) return r.error().debug_text();
  const Value& v = r.value();
  if (v.is_sym()) {
    const sym::Expr& e = sym_expr(v);
    return "Sym(" + format_expr(e) + ")";
  }
  if (v.is_int()) return std::to_string(v.as_int());
  if (v.is_float()) return "float " + std::to_string(v.as_float());
  if (v.is_bool()) return v.as_bool() ? "True" : "False";
  if (v.is_poly()) {
    std::string s = "Poly[";
    // Each coefficient is followed by a semicolon, so the zero polynomial shows as "Poly[]" and an
    // inner zero stays visible, as in "Poly[0;2;]".
    for (const auto& c : poly_of(v).coeffs) s += c.get_str() + ";";
    return s + "]";
  }
  // A kind not handled above gives a text that no row expects, so the comparison fails and shows
  // it.
  return "?";
}

}  // namespace

TEST(SymMethods, Table) {
  // The receiver is the bare symbol x. has() is true if one argument occurs in it, and a string is
  // not turned into a symbol there. subs() does accept a string as the variable name, or a dict of
  // replacements, but a dict followed by a second argument is read as a variable and refused.
  Value x = symbol("x");
  Value d = new_dict({{Value("x"), Value(2)}});
  const testing::MethodCall cases[] = {
      {"has", {}, "False"},
      {"has", {Value("x")}, "False"},
      {"has", {Value(1), symbol("x")}, "True"},
      {"has", {symbol("y")}, "False"},
      {"subs", {}, "Type(\".subs() missing an argument\")"},
      {"subs", {Value("x")}, "Type(\"subs() arguments\")"},
      {"subs", {d, Value(1)}, "Type(\"a variable is expected\")"},
      {"subs", {Value(1), Value(2)}, "Type(\"a variable is expected\")"},
      {"subs", {Value("x"), Value("a")}, "Type(\"cannot use str as an expression\")"},
      {"subs", {Value("x"), Value(3), Value("ignored")}, "Sym(3)"},
      {"subs", {symbol("x"), new_fraction(mpq_class(1, 2))}, "Sym(1/2)"},
      {"subs", {d}, "Sym(2)"},
      {"subs", {new_dict({{Value(1), Value(2)}})}, "Type(\"a variable is expected\")"},
      {"expand", {}, "Sym(x)"},
      {"simplify", {}, "Unsupported(\"expression method .simplify\")"},
  };
  for (const auto& c : cases) EXPECT_EQ(shown(call_sym_method(x, c.name, c.args)), c.want) << c.name;
}

TEST(SymMethods, DiffAndEvalfGoToTheSymbolicModule) {
  // Whatever the module answers comes back unchanged; without the algebra it refuses.
  Value x = symbol("x");
  // The receiver goes in front of the method's own arguments, so x.diff(x) becomes a module call
  // with {x, x}.
  EXPECT_EQ(shown(call_sym_method(x, "diff", std::vector<Value>{symbol("x")})),
            shown(sympy_call("diff", std::vector<Value>{x, symbol("x")})));
  // evalf turns into the module function N, and its argument, here 3, is not passed on.
  EXPECT_EQ(shown(call_sym_method(x, "evalf", std::vector<Value>{Value(3)})), shown(sympy_call("N", std::vector<Value>{x})));
}

TEST(PolyMethods, Table) {
  Value p = poly({1, 0, 1});  // x**2 + 1
  // Evaluation at an integer is exact: 10^20 squared plus 1 has 41 digits, which neither 64 bits
  // nor a double could hold.
  Value big = bigint_to_value(mpz_class("100000000000000000000"));
  // The kind of the point decides the kind of the result: integers, booleans and fractions give an
  // exact Sym, and a float gives a float even for the zero polynomial, whose degree is minus
  // infinity. monic divides by the leading coefficient, so {2, 4} becomes {1/2, 1}. With
  // irrational coefficients the degree comes from that list: three entries give 2, although coeffs
  // holds just one.
  const testing::MethodRow cases[] = {
      {p, "degree", {}, "2"},
      {poly({}), "degree", {}, "float -inf"},
      {poly({5}), "degree", {}, "0"},
      {p, "eval", {Value(2)}, "Sym(5)"},
      {p, "eval", {Value(2.0)}, "float 5.000000"},
      {p, "eval", {Value(true)}, "Sym(2)"},
      {p, "eval", {new_fraction(mpq_class(1, 2))}, "Sym(5/4)"},
      {p, "eval", {expr_to_value(rational_expr(3))}, "Sym(10)"},
      {p, "eval", {big}, "Sym(10000000000000000000000000000000000000001)"},
      {p, "eval", {}, "Type(\"eval() needs a point\")"},
      {poly({}), "eval", {Value(2.5)}, "float 0.000000"},
      {poly({mpq_class(1, 3)}), "eval", {Value(0.5)}, "float 0.333333"},
      {poly({2, 4}), "monic", {}, "Poly[1/2;1;]"},
      {p, "diff", {}, "Poly[0;2;]"},
      {p, "roots", {}, "Unsupported(\"polynomial method .roots\")"},
      {poly({1}, 3), "degree", {}, "2"},
      {poly({1}, 3), "monic", {}, "Unsupported(\"method .monic of a polynomial with irrational coefficients\")"},
      {poly({1}, 3), "roots", {}, "Unsupported(\"method .roots of a polynomial with irrational coefficients\")"},
  };
  for (const auto& c : cases) EXPECT_EQ(shown(call_poly_method(c.receiver, c.name, c.args)), c.want) << c.name;
  // A point that is not a number fails as the conversion to a double does.
  EXPECT_EQ(shown(call_poly_method(p, "eval", std::vector<Value>{Value("a")})), value_to_float(Value("a")).error().debug_text());
  // NaN compares unequal to itself, so the result has to be tested with isnan.
  EXPECT_TRUE(std::isnan(call_poly_method(p, "eval", std::vector<Value>{Value(NAN)}).value().as_float()));
}

// The same methods through the general call_method, which must tell a symbolic receiver from a
// polynomial one; the wording of the refusals shows which handler was reached.
TEST(SymMethods, ReachedThroughMethodCalls) {
  EXPECT_EQ(shown(call_method(symbol("x"), "has", std::vector<Value>{symbol("x")})), "True");
  EXPECT_EQ(shown(call_method(symbol("x"), "factor", {})), "Unsupported(\"expression method .factor\")");
  EXPECT_EQ(shown(call_method(poly({1, 0, 1}), "degree", {})), "2");
  EXPECT_EQ(shown(call_method(poly({1}), "roots", {})), "Unsupported(\"polynomial method .roots\")");
}

}  // namespace py::methods_cases
