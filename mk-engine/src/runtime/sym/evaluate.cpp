/*
 * Computes the double value of an expression by a recursive walk that both public functions share.
 * run wraps node and is called again for each operand, so the strict test for a finite value
 * applies at every level and not just to the final result. A failure in an operand is returned
 * unchanged by its parents, which keeps the first reason found. In exp(-exp(1000)), for example,
 * the strict walk fails at the inner overflow, while the lenient one carries the infinity on and
 * ends at 0.
 */
#include "sym/evaluate.h"

#include <cmath>
#include <cstdint>

#include "num/constants.h"
#include "py/convert.h"
#include "pymath/kernels.h"

namespace sym {

namespace {

// Square and multiply over the bits of |n|; 1/b**|n| for a negative n.
double int_power(double b, int64_t n) {
  // Negating in unsigned arithmetic keeps the smallest int64_t from overflowing. For 3**5 the bits
  // 101 multiply 3 and then 81 into the result, giving 243.
  uint64_t k = n < 0 ? uint64_t(0) - uint64_t(n) : uint64_t(n);
  double result = 1.0, square = b;
  while (k) {
    if (k & 1) result *= square;
    k >>= 1;
    if (k) square *= square;
  }
  return n < 0 ? 1.0 / result : result;
}

using num::kE;

// One walk serves both evaluators; `strict` fails wherever the value is not a finite real.
class Evaluator {
 public:
  // The lookup is held by reference and must outlive the evaluator; both callers use the evaluator
  // within a single expression.
  Evaluator(const SymbolValues& values, bool strict) : values_(values), strict_(strict) {}

  Evalf run(const Expr& x) {
    Evalf r = node(x);
    if (strict_ && r.ok() && !std::isfinite(r.value)) return fail(EvalFailure::Undefined);
    return r;
  }

 private:
  static Evalf fail(EvalFailure f) { return {0.0, f}; }
  static Evalf val(double v) { return {v, std::nullopt}; }

  Evalf node(const Expr& x) {
    switch (x.kind()) {
      case ExprKind::Rational: return val(py::rational_to_double(x.rational()));
      case ExprKind::Pi: return val(num::kPi);
      case ExprKind::E: return val(kE);
      case ExprKind::Symbol: {
        // Calling an empty std::function throws, so it is tested first and counts as knowing no
        // symbol.
        std::optional<double> v = values_ ? values_(x.name()) : std::nullopt;
        return v ? val(*v) : fail(EvalFailure::Undefined);
      }
      case ExprKind::Add: return fold(x, [](double a, double b) { return a + b; }, 0.0);
      case ExprKind::Mul: return fold(x, [](double a, double b) { return a * b; }, 1.0);
      case ExprKind::Pow: return power(x.base(), x.exponent());
      case ExprKind::Func: return function(x.func(), x.arg());
      default: return fail(EvalFailure::Undefined);
    }
  }

  // The strict evaluator starts from the identity, the lenient one from the first element.
  template <class Op>
  Evalf fold(const Expr& x, Op op, double identity) {
    std::span<const Expr> xs = x.args();
    double acc = identity;
    for (size_t i = 0; i < xs.size(); ++i) {
      Evalf r = run(xs[i]);
      if (!r.ok()) return r;
      // Starting from the first element keeps a negative zero, which 0.0 + -0.0 would turn into
      // 0.0.
      acc = (i == 0 && !strict_) ? r.value : op(acc, r.value);
    }
    return val(acc);
  }

  Evalf power(const Expr& base, const Expr& e) {
    Evalf b = run(base);
    if (!b.ok()) return b;
    // Whether the exponent is whole is decided on the exact rational, before any rounding to
    // double. Whole exponents outside the 32-bit range fail in strict mode and are clamped to its
    // ends in lenient mode.
    if (e.is_integer()) {
      const std::optional<int64_t> n = py::bigint_to_i64(e.rational().get_num());
      int64_t k;
      if (!n) {
        if (strict_) return fail(EvalFailure::Undefined);
        k = sgn(e.rational()) < 0 ? INT32_MIN : INT32_MAX;
      } else if (*n < INT32_MIN || *n > INT32_MAX) {
        if (strict_) return fail(EvalFailure::Undefined);
        k = *n < 0 ? INT32_MIN : INT32_MAX;
      } else {
        k = *n;
      }
      // Zero to a negative power is refused in both modes; int_power would divide by zero and give
      // an infinity.
      if (b.value == 0.0 && k < 0) return fail(EvalFailure::Undefined);
      return val(int_power(b.value, k));
    }
    if (e.is_rational() && e.rational() == mpq_class(1, 2)) {
      if (b.value < 0) return fail(EvalFailure::NotReal);
      return val(std::sqrt(b.value));
    }
    Evalf x = run(e);
    if (!x.ok()) return x;
    if (b.value == 0.0 && x.value < 0) return fail(EvalFailure::Undefined);
    // A negative base with a fractional exponent has no real principal value, so (-8)**(1/3) is
    // NotReal and not -2. The isfinite test lets a NaN exponent through to pow_f64 in lenient
    // mode, since NaN differs from its own truncation.
    if (b.value < 0 && (strict_ || std::isfinite(x.value)) && x.value != std::trunc(x.value))
      return fail(EvalFailure::NotReal);
    return val(pymath::pow_f64(b.value, x.value));
  }

  Evalf function(FuncKind k, const Expr& arg) {
    Evalf a = run(arg);
    if (!a.ok()) return a;
    const double x = a.value;
    switch (k) {
      case FuncKind::Sin: return val(std::sin(x));
      case FuncKind::Cos: return val(std::cos(x));
      case FuncKind::Tan: return val(std::tan(x));
      case FuncKind::Sec: return val(1.0 / std::cos(x));
      case FuncKind::Csc:
        // Only the lenient mode needs this test: in strict mode the division gives an infinity,
        // which run turns into Undefined.
        if (!strict_ && std::sin(x) == 0.0) return fail(EvalFailure::Undefined);
        return val(1.0 / std::sin(x));
      case FuncKind::Cot:
        if (!strict_ && std::sin(x) == 0.0) return fail(EvalFailure::Undefined);
        return val(std::cos(x) / std::sin(x));
      case FuncKind::Asin:
      case FuncKind::Acos:
        // NaN fails this comparison, so in lenient mode it passes on to asin or acos and stays
        // NaN.
        if (std::fabs(x) > 1.0) return fail(EvalFailure::NotReal);
        return val(k == FuncKind::Asin ? std::asin(x) : std::acos(x));
      case FuncKind::Atan: return val(std::atan(x));
      case FuncKind::Sinh: return val(pymath::sinh_f64(x));
      case FuncKind::Cosh: return val(pymath::cosh_f64(x));
      case FuncKind::Tanh: return val(pymath::tanh_f64(x));
      case FuncKind::Exp: return val(pymath::exp_f64(x));
      case FuncKind::Log:
        if (x < 0) return fail(EvalFailure::NotReal);
        // The limit at zero is an infinity, which only the lenient mode may return.
        if (x == 0) return strict_ ? fail(EvalFailure::Undefined) : val(-INFINITY);
        return val(pymath::log_f64(x));
      case FuncKind::Abs: return val(std::fabs(x));
    }
    return fail(EvalFailure::Undefined);
  }

  const SymbolValues& values_;
  bool strict_;
};

}  // namespace

// The reason for a failure is dropped here; callers that need it use evalf_expr.
std::optional<double> expr_to_f64(const Expr& x, const SymbolValues& values) {
  Evalf r = Evaluator(values, true).run(x);
  if (!r.ok()) return std::nullopt;
  return r.value;
}

Evalf evalf_expr(const Expr& x, const SymbolValues& values) { return Evaluator(values, false).run(x); }

}  // namespace sym
