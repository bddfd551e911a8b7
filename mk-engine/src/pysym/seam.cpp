// The runtime's side of the symbolic seam: conversions between runtime values and
// expressions, and the symbolic module's entry.
#include "pysym/seam.h"

#include <cmath>
#include <limits>

#include "py/convert.h"
#include "sym/derivative.h"

namespace py {

// GMP expects fractions in lowest terms with a positive denominator, so 6/4 becomes 3/2 first. The
// denominator must not be zero.
Expr rational_expr(mpq_class q) {
  q.canonicalize();
  return Expr::rational(std::move(q));
}

// An empty result means neither operand is symbolic and the operator is not handled here;
// otherwise the outcome is an error.
std::optional<PyResult> symbolic_binary_op(const Value& a, const Value& b, std::string_view op) {
  bool symbolic = a.is_sym() || a.is_poly() || b.is_sym() || b.is_poly();
  if (!symbolic) return std::nullopt;
  return PyResult(unsupported_error("symbolic operator " + std::string(op)));
}

Result<Expr> value_to_expr(const Value& v) {
  if (v.is_poly()) return poly_as_expr(poly_of(v));
  if (auto e = value_to_rational(v)) return std::move(*e);
  return type_error(std::string("cannot use ") + type_name(v) + " as an expression");
}

Value expr_to_value(Expr e) { return Value::adopt(Kind::Sym, new sym::SymData(std::move(e))); }

Value poly_to_value(Poly p) { return Value::adopt(Kind::Poly, new sym::PolyData(std::move(p))); }

// Keeps the order of the items and stops with an error at the first unusable key or value.
Result<SubsPairs> subs_pairs_from_dict(std::span<const DictItem> pairs) {
  SubsPairs out;
  for (const auto& [k, v] : pairs) {
    MK_TRY(name, variable_name_of(k));
    MK_TRY(expr, value_to_expr(v));
    out.emplace_back(std::move(name), std::move(expr));
  }
  return out;
}

// Accepts a name as text or an expression that is a bare symbol; a compound such as x + 1 is
// refused.
Result<std::string> variable_name_of(const Value& v) {
  if (v.is_str()) return std::string(v.str());
  if (v.is_sym() && sym_expr(v).is(sym::ExprKind::Symbol)) return sym_expr(v).name();
  return type_error("a variable is expected");
}

PyError error_from_text(std::string_view text) { return type_error(std::string(text)); }
PyError eval_needs_point_error() { return type_error("eval() needs a point"); }

// ---- The symbolic module ----------------------------------------------------------------------
namespace {

// A repetition count after a variable: truncated toward zero, negative and NaN as 0, beyond
// the range as the largest count.
uint64_t repetition_count(double x) {
  // Written as a negation so that NaN, which fails every comparison, also gives 0.
  if (!(x > 0)) return 0;
  // This is 2^64, the first double outside the range; casting it would be undefined.
  if (x >= 18446744073709551616.0) return std::numeric_limits<uint64_t>::max();
  return uint64_t(x);
}

// Differentiates by each variable in turn, feeding each result into the next step: the arguments
// f, x, 2, y mean twice by x, then once by y. The caller must ensure there is a first argument.
PyResult module_diff(std::span<const Value> args) {
  MK_TRY(e, value_to_expr(args[0]));
  if (args.size() < 2) return type_error("diff() needs a variable");
  for (size_t i = 1; i < args.size(); ++i) {
    MK_TRY(variable, variable_name_of(args[i]));
    uint64_t count = 1;
    // A number right after a variable is its count, and the extra step keeps it from being read as
    // a variable.
    if (i + 1 < args.size() && (args[i + 1].is_int() || args[i + 1].is_float())) {
      MK_TRY(x, value_to_float(args[i + 1]));
      count = repetition_count(x);
      ++i;
    }
    Status budget;
    // The callback can only stop the work, so the status is kept outside it and must be checked
    // before e is used further.
    e = sym::diff_repeated(std::move(e), variable, count, [&] {
      budget = work_check();
      return budget.ok();
    });
    if (!budget.ok()) return std::move(budget).error();
  }
  return expr_to_value(std::move(e));
}

// Plain numbers skip the expression step. A failed evaluation gives NaN instead of an error,
// complex when the result is not real.
PyResult module_n(const Value& x) {
  if (x.is_int() || x.is_float()) {
    MK_TRY(d, value_to_float(x));
    return Value(d);
  }
  MK_TRY(e, value_to_expr(x));
  sym::Evalf r = sym::evalf_expr(e);
  if (r.ok()) return Value(r.value);
  if (*r.failure == sym::EvalFailure::NotReal) return Value::complex(NAN, NAN);
  return Value(double(NAN));
}

}  // namespace

// Names are checked before arguments, so an unknown function is reported as unsupported even when
// called with none. The emptiness check is what allows args[0] to be read below.
PyResult sympy_call(std::string_view name, std::span<const Value> args) {
  const bool known = name == "diff" || name == "N";
  if (!known) return unsupported_error("sympy." + std::string(name));
  if (args.empty()) return type_error("sympy." + std::string(name) + "() missing an argument");
  return within_algebra_limits([&]() -> PyResult {
    if (name == "N") return module_n(args[0]);
    return module_diff(args);
  });
}

}  // namespace py
