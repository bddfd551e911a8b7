// The runtime's operators with symbolic and polynomial operands, and the symbolic module's
// functions by name, end to end through runtime values.
#include <gtest/gtest.h>

#include <cmath>

#include "py/methods.h"
#include "py/operators.h"
#include "py/power.h"
#include "py/text.h"
#include "pysym/symbolic_values.h"
#include "symbolic_test_support.h"

namespace py::module_cases {

using testing::method;
using testing::S;

namespace {

// Builds the operand through the module's own Poly function. value() is taken unchecked, so the
// text has to be a polynomial in the given generator.
Value poly_in(const char* text, const char* generator) {
  return sympy_call("Poly", std::vector<Value>{S(text), new_str(generator)}).value();
}
Value x() { return S("x"); }

// The repr of the value with its type, or the error's debug text.
std::string shown(const PyResult& r) {
  // The type name comes first because a polynomial result and an expression result are different
  // outcomes, and the tables check which of the two the operator chose.
  if (!r.ok()) return r.error().debug_text();
  return std::string(type_name(r.value())) + " " + value_repr(r.value());
}

PyResult call(const char* name, std::vector<Value> args) { return sympy_call(name, args); }

// The first character selects the operator, and anything other than +, - or / ends up in the
// default branch. There the second character separates "**" from "*", whose second character is
// the terminating null.
PyResult binary(const Value& a, const char* op, const Value& b) {
  switch (op[0]) {
    case '+': return op_add(a, b);
    case '-': return op_sub(a, b);
    case '/': return op_truediv(a, b);
    default: return op[1] == '*' ? op_pow(a, b) : op_mul(a, b);
  }
}

}  // namespace

TEST(SymbolicOperators, NumbersSymbolsAndPolynomials) {
  // A result stays a Poly while both operands fit one generator: x times Poly(x) does, but adding
  // y gives an expression. Powers stay polynomial for the exponent 2, while 513, -1 and 0.5 give
  // expressions. A float is converted by its exact binary value, so 0.1 becomes 3602879701896397 /
  // 2^55, and infinity, which has no such value, is a type error. Division by zero gives zoo for
  // an integer, a float or false, and even for 0/0.
  struct Case {
    Value a;
    const char* op;
    Value b;
    const char* result;
  };
  const Case cases[] = {
      {poly_in("x**2 + 1", "x"), "+", Value(int64_t(1)), "Poly Poly(x**2 + 2, x, domain='QQ')"},
      {Value(int64_t(2)), "-", poly_in("x", "x"), "Poly Poly(-x + 2, x, domain='QQ')"},
      {poly_in("x", "x"), "+", poly_in("y", "y"), "Expr x + y"},
      {poly_in("x", "x"), "*", x(), "Poly Poly(x**2, x, domain='QQ')"},
      {poly_in("x", "x"), "+", S("y"), "Expr x + y"},
      {poly_in("x + 1", "x"), "**", Value(int64_t(2)), "Poly Poly(x**2 + 2*x + 1, x, domain='QQ')"},
      {poly_in("x + 1", "x"), "**", Value(int64_t(513)), "Expr (x + 1)**513"},
      {poly_in("x + 1", "x"), "**", Value(int64_t(-1)), "Expr 1/(x + 1)"},
      {poly_in("x + 1", "x"), "**", Value(0.5), "Expr sqrt(x + 1)"},
      {Value(int64_t(2)), "**", poly_in("x", "x"), "Expr 2**x"},
      {poly_in("x", "x"), "/", Value(int64_t(2)), "Expr x/2"},
      {x(), "/", Value(int64_t(0)), "Expr zoo"},
      {x(), "/", Value(0.0), "Expr zoo"},
      {x(), "/", Value(false), "Expr zoo"},
      {S("0"), "/", Value(int64_t(0)), "Expr zoo"},
      {x(), "+", Value(0.5), "Expr x + 1/2"},
      {x(), "+", Value(0.1), "Expr x + 3602879701896397/36028797018963968"},
      {x(), "+", Value(INFINITY), "Type(\"unsupported operand for +\")"},
      {x(), "+", Value::complex(1, 1), "Type(\"unsupported operand for +\")"},
      {poly_in("x", "x"), "+", Value::complex(1, 1), "Type(\"cannot use complex as an expression\")"},
      {new_str("a"), "+", x(), "Type(\"unsupported operand for +\")"},
      {x(), "+", new_str("a"), "Type(\"unsupported operand for +\")"},
      {x(), "*", S("y"), "Expr x*y"},
      {x(), "-", x(), "Expr 0"},
      {x(), "**", Value(int64_t(2)), "Expr x**2"},
      {Value(int64_t(3)), "*", x(), "Expr 3*x"},
  };
  for (const auto& c : cases) {
    // The operands are part of the trace because many rows share an operator and could not be told
    // apart by it.
    SCOPED_TRACE(value_repr(c.a) + " " + c.op + " " + value_repr(c.b));
    EXPECT_EQ(shown(binary(c.a, c.op, c.b)), c.result);
  }
  // Two plain numbers keep their ordinary arithmetic and type.
  EXPECT_EQ(shown(op_add(Value(int64_t(1)), Value(int64_t(2)))), "int 3");
  // With no symbolic operand symbolic_binary_op reports that it does not apply, which is different
  // from returning an error.
  EXPECT_FALSE(symbolic_binary_op(Value(int64_t(1)), Value(2.0), "+"));
}

TEST(SymbolicOperators, IrrationalPolynomialsTakeTheExpressionRoad) {
  // sqrt(2) is not rational, so this polynomial lies outside the 'QQ' domain seen in the other
  // results.
  const Value irr = poly_in("sqrt(2)*x", "x");
  EXPECT_EQ(shown(op_add(irr, Value(int64_t(1)))), "Expr x*sqrt(2) + 1");
  // The product has the rational coefficient 2, but the result still is an expression and is not
  // turned back into a polynomial.
  EXPECT_EQ(shown(op_mul(irr, irr)), "Expr 2*x**2");
  EXPECT_EQ(shown(op_pow(irr, Value(int64_t(2)))), "Expr 2*x**2");
}

TEST(SymbolicModule, FunctionsByName) {
  // In diff a number after a variable is a repeat count: 2.9 is cut to 2, and 0 or -1 leave the
  // expression as it is, but true is refused as a variable. Poly given a polynomial and another
  // generator renames the variable, so x**2 becomes y**2. In the long product each factor is
  // 10^262144, about 870,824 bits; four stay under the limit of 4194304 bits and the fifth passes
  // it. Function names are case-sensitive, so "Sin" is unknown.
  struct Case {
    const char* name;
    std::vector<Value> args;
    const char* result;
  };
  const Case cases[] = {
      {"N", {Value(int64_t(3))}, "float 3.0"},
      {"N", {S("pi")}, "float 3.141592653589793"},
      {"N", {x()}, "float nan"},
      {"N", {S("log(-2)")}, "complex (nan+nanj)"},
      {"N", {new_str("x")}, "Type(\"cannot use str as an expression\")"},
      {"S", {new_str("2*x + 1")}, "Expr 2*x + 1"},
      {"S", {Value(0.5)}, "Expr 1/2"},
      {"S", {new_str("w")}, "Value(\"unknown name 'w' (this capability uses x, y, z, t)\")"},
      {"S", {new_str("")}, "Value(\"the expression is missing or too long\")"},
      {"S", {new_str("((10**64)**64)**64*((10**64)**64)**64*((10**64)**64)**64*((10**64)**64)**64*((10**64)**64)**64")},
       "Unsupported(\"an exact rational beyond 4194304 bits\")"},
      {"S", {new_list({})}, "Type(\"cannot use list as an expression\")"},
      {"sin", {S("pi/6")}, "Expr 1/2"},
      {"Abs", {S("-3")}, "Expr 3"},
      {"exp", {Value(int64_t(0))}, "Expr 1"},
      {"log", {S("e")}, "Expr 1"},
      {"sqrt", {Value(int64_t(8))}, "Expr 2*sqrt(2)"},
      {"tanh", {new_str("x")}, "Type(\"cannot use str as an expression\")"},
      {"diff", {S("x**3"), x(), Value(int64_t(2))}, "Expr 6*x"},
      {"diff", {S("x**3"), x(), Value(int64_t(0))}, "Expr x**3"},
      {"diff", {S("x**3"), x(), Value(int64_t(-1))}, "Expr x**3"},
      {"diff", {S("x**3"), new_str("x"), Value(2.9)}, "Expr 6*x"},
      {"diff", {S("x**2*y"), x(), Value(int64_t(2)), S("y")}, "Expr 2"},
      {"diff", {S("x**3")}, "Type(\"diff() needs a variable\")"},
      {"diff", {S("x**3"), x(), Value(true)}, "Type(\"a variable is expected\")"},
      {"diff", {poly_in("x**2", "x"), x()}, "Expr 2*x"},
      {"Poly", {S("x**2 + 2*x"), x()}, "Poly Poly(x**2 + 2*x, x, domain='QQ')"},
      {"Poly", {S("sin(x)"), x()}, "Other(\"PolynomialError\")"},
      {"Poly", {S("x")}, "Unsupported(\"Poly without a generator\")"},
      {"Poly", {poly_in("x**2", "x"), new_str("y")}, "Poly Poly(y**2, y, domain='QQ')"},
      {"Poly", {S("x"), Value(int64_t(1))}, "Type(\"a variable is expected\")"},
      {"sign", {Value(int64_t(-3))}, "Expr -1"},
      {"sign", {Value(int64_t(0))}, "Expr 0"},
      {"sign", {S("2/3")}, "Expr 1"},
      {"sign", {S("pi - 4")}, "Expr -1"},
      {"sign", {x()}, "Unsupported(\"sign\")"},
      {"sign", {new_str("x")}, "Type(\"sign() of this value\")"},
      {"sign", {poly_in("x", "x")}, "Type(\"sign() of this value\")"},
      {"prod", {new_list({Value(int64_t(2)), Value(int64_t(3))})}, "Expr 6"},
      {"prod", {new_list({})}, "Expr 1"},
      {"prod", {new_list({x(), new_str("a")})}, "Type(\"unsupported operand for *\")"},
      {"prod", {Value(int64_t(3))}, "Type(\"object is not iterable\")"},
      {"cbrt", {x()}, "Unsupported(\"sympy.cbrt\")"},
      {"Sin", {x()}, "Unsupported(\"sympy.Sin\")"},
      {"sin", {}, "Type(\"sympy.sin() missing an argument\")"},
      {"Poly", {}, "Type(\"sympy.Poly() missing an argument\")"},
  };
  for (const auto& c : cases) {
    // Many rows share a function name, so the trace narrows a failure to the function and the
    // compared texts identify the row.
    SCOPED_TRACE(c.name);
    EXPECT_EQ(shown(call(c.name, c.args)), c.result);
  }
  // S gives a polynomial back unchanged.
  const Value p = poly_in("x**2", "x");
  // Comparing the shared records shows that the very same polynomial comes back, which an equal
  // printed form would not prove.
  EXPECT_EQ(call("S", {p}).value().shared(), p.shared());
}

TEST(SymbolicModule, IrrationalCoefficientsAndMethods) {
  const Value irr = poly_in("sqrt(2)*x", "x");
  // The degree can be read without rational coefficients, whereas monic is refused for such a
  // polynomial.
  EXPECT_EQ(shown(method(irr, "degree", {})), "int 1");
  EXPECT_EQ(shown(method(irr, "monic", {})),
            "Unsupported(\"method .monic of a polynomial with irrational coefficients\")");
  // Seen as a polynomial in y, x**2 + 2*x is a constant, so its degree is 0 although x appears
  // squared.
  const Value in_y = poly_in("x**2 + 2*x", "y");
  EXPECT_EQ(shown(method(in_y, "degree", {})), "int 0");
  EXPECT_EQ(shown(method(S("x"), "foo", {})), "Unsupported(\"expression method .foo\")");
  EXPECT_EQ(shown(method(S("x**2"), "diff", {new_str("x")})), "Expr 2*x");
  // A free symbol has no numeric value, so the result is NaN and not an error.
  EXPECT_EQ(shown(method(S("x"), "evalf", {Value(int64_t(5))})), "float nan");
  EXPECT_EQ(shown(method(S("(x + 1)**2"), "expand", {})), "Expr x**2 + 2*x + 1");
  EXPECT_EQ(shown(method(S("x + y"), "subs", {x(), Value(int64_t(1))})), "Expr y + 1");
  // The point pi is symbolic but not rational, so the evaluation is done in floating point: pi
  // squared plus 1 is about 10.8696.
  EXPECT_EQ(shown(method(poly_in("x**2 + 1", "x"), "eval", {S("pi")})), "float 10.869604401089358");
}

}  // namespace py::module_cases
