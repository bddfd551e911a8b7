// The symbolic module: its functions reached by name with positional arguments.
#include <cmath>
#include <limits>
#include <string>

#include "py/convert.h"
#include "py/operators.h"
#include "pysym/symbolic_values.h"
#include "sym/derivative.h"
#include "symparse/entry.h"
#include "util/find.h"

namespace py {
namespace {

// A repetition count after a variable: truncated toward zero, negative and NaN as 0, beyond
// the range as the largest count.
uint64_t repetition_count(double x) {
  // The negated test also catches NaN, which x <= 0 would let through to the cast.
  if (!(x > 0)) return 0;
  // Converting a double of 2**64 or more to uint64_t is undefined behaviour, so the bound is
  // tested before the cast; 2.9 becomes 2.
  if (x >= 18446744073709551616.0) return std::numeric_limits<uint64_t>::max();
  return uint64_t(x);
}

// Each variable may be followed by a number, its repetition count. For diff(x**3, x, 2) the loop
// reads x, takes the 2 as its count and steps over it, giving 6*x; diff(e, x, y) differentiates by
// x and then by y.
PyResult module_diff(std::span<const Value> args) {
  MK_TRY(e, value_to_expr(args[0]));
  if (args.size() < 2) return type_error("diff() needs a variable");
  for (size_t i = 1; i < args.size(); ++i) {
    MK_TRY(variable, variable_name_of(args[i]));
    uint64_t count = 1;
    if (i + 1 < args.size() && (args[i + 1].is_int() || args[i + 1].is_float())) {
      MK_TRY(x, value_to_float(args[i + 1]));
      count = repetition_count(x);
      ++i;
    }
    // The callback can only answer false, and diff_repeated then returns nan. The status is kept
    // out here so that a spent budget comes back as its own error and not as a nan expression.
    Status budget;
    e = sym::diff_repeated(std::move(e), variable, count, [&] {
      budget = work_check();
      return budget.ok();
    });
    if (!budget.ok()) return std::move(budget).error();
  }
  return expr_to_value(std::move(e));
}

// Numbers convert directly; the rest goes through the lenient evaluator with no symbol values, so
// an expression with a free symbol gives a float nan.
PyResult module_n(const Value& x) {
  if (x.is_int() || x.is_float()) {
    MK_TRY(d, value_to_float(x));
    return Value(d);
  }
  MK_TRY(e, value_to_expr(x));
  sym::Evalf r = sym::evalf_expr(e);
  if (r.ok()) return Value(r.value);
  // A value that is only complex is told apart from an undefined one by the type of the nan.
  if (*r.failure == sym::EvalFailure::NotReal) return Value::complex(NAN, NAN);
  return Value(double(NAN));
}

// A Poly is returned before value_to_expr could turn it into an expression. A string is parsed as
// a whole expression, and a parse message becomes a ValueError.
PyResult module_s(const Value& x) {
  if (x.is_poly()) return x;
  if (x.is_str()) {
    auto read = symparse::parse_expr(x.str());
    if (auto* message = std::get_if<std::string>(&read)) return value_error(std::move(*message));
    return expr_to_value(std::get<Expr>(std::move(read)));
  }
  MK_TRY(e, value_to_expr(x));
  return expr_to_value(std::move(e));
}

PyResult module_func(sym::FuncKind k, const Value& x) {
  MK_TRY(e, value_to_expr(x));
  return expr_to_value(sym::make_func(k, std::move(e)));
}

// A square root is built as the power 1/2, the exponent that the evaluator's power step tests for.
PyResult module_sqrt(const Value& x) {
  MK_TRY(e, value_to_expr(x));
  return expr_to_value(sym::make_pow(std::move(e), rational_expr(mpq_class(1, 2))));
}

// The coefficient expressions of a polynomial some of whose coefficients are not rational.
Poly irrational_poly(const Expr& e, const std::string& generator) {
  // Trailing zeros are dropped so that the size less one is the degree.
  std::vector<Expr> coeffs = sym::expr_coeffs(e, generator).value_or(std::vector<Expr>{});
  while (!coeffs.empty() && coeffs.back().is_rational_zero()) coeffs.pop_back();
  // Only the irrational list is filled and coeffs stays empty; code that takes a Poly must test
  // irrational before it reads coeffs.
  Poly p;
  p.generator = generator;
  p.irrational = std::move(coeffs);
  return p;
}

PyResult module_poly(std::span<const Value> args) {
  if (args.size() < 2) return unsupported_error("Poly without a generator");
  MK_TRY(generator, variable_name_of(args[1]));
  if (args[0].is_poly()) return poly_to_value(sym::poly_from_coeffs(generator, sym::copy_coeffs(poly_of(args[0]).coeffs)));
  MK_TRY(e, value_to_expr(args[0]));
  auto converted = sym::expr_to_poly(e, generator);
  if (Poly* p = std::get_if<Poly>(&converted)) return poly_to_value(std::move(*p));
  // The other failure means that the expression is a polynomial with coefficients that are not
  // rational, so it is read again with expressions as coefficients.
  if (std::get<sym::PolyFailure>(converted) == sym::PolyFailure::NotPolynomial) return other_error("PolynomialError");
  return poly_to_value(irrational_poly(e, generator));
}

PyResult module_sign(const Value& x) {
  // Despite its name, value_to_rational can also yield an expression that is not rational, hence
  // the second test below.
  std::optional<Expr> e = value_to_rational(x);
  if (!e) return type_error("sign() of this value");
  int sign = 0;
  if (e->is_rational()) {
    sign = sgn(e->rational());
  } else {
    // Without an exact sign the double value decides: pi - 3 evaluates to about 0.14 and gives 1.
    // An expression with a free symbol has no value and is refused.
    sym::Evalf r = sym::evalf_expr(*e);
    if (!r.ok()) return unsupported_error("sign");
    sign = r.value > 0 ? 1 : r.value < 0 ? -1 : 0;
  }
  return expr_to_value(Expr::integer(sign));
}

PyResult module_prod(const Value& x) {
  MK_TRY(items, value_to_vec(x));
  // The product starts from a symbolic 1, so an empty sequence gives the expression 1 and not a
  // plain integer.
  Value product = expr_to_value(Expr::integer(1));
  for (const Value& item : items) {
    MK_TRY(next, op_mul(product, item));
    product = std::move(next);
  }
  return product;
}

enum class Function : uint8_t { N, S, Func, Sqrt, Diff, Poly, Sign, Prod };

// Func has no row here: function_named finds those names through sym::func_named, after this
// table.
constexpr mk::Named<Function> kFunctions[] = {
    {"N", Function::N},       {"S", Function::S},       {"sqrt", Function::Sqrt}, {"diff", Function::Diff},
    {"Poly", Function::Poly}, {"sign", Function::Sign}, {"prod", Function::Prod},
};

// The module's function of that name, or none.
std::optional<Function> function_named(std::string_view name) {
  if (auto f = mk::value_named(kFunctions, name)) return f;
  if (sym::func_named(name)) return Function::Func;
  return std::nullopt;
}

}  // namespace

// The check for empty arguments is what lets the functions above read args[0] without testing;
// those that need a second argument check for it themselves. One refusal scope covers the whole
// call, conversions included, so a refused step is reported as Unsupported even where the algebra
// answered nan.
PyResult sympy_call(std::string_view name, std::span<const Value> args) {
  const std::optional<Function> f = function_named(name);
  if (!f) return unsupported_error("sympy." + std::string(name));
  if (args.empty()) return type_error("sympy." + std::string(name) + "() missing an argument");
  return within_algebra_limits([&]() -> PyResult {
    switch (*f) {
      case Function::N: return module_n(args[0]);
      case Function::S: return module_s(args[0]);
      case Function::Func: return module_func(*sym::func_named(name), args[0]);
      case Function::Sqrt: return module_sqrt(args[0]);
      case Function::Diff: return module_diff(args);
      case Function::Poly: return module_poly(args);
      case Function::Sign: return module_sign(args[0]);
      case Function::Prod: return module_prod(args[0]);
    }
    return unsupported_error("sympy." + std::string(name));
  });
}

}  // namespace py
