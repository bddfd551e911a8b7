/*
 * Differentiates an expression by one recursive walk over its tree. diff_expr picks the rule for
 * each kind of node, and the product, power and chain rules call it again on the parts. Results
 * are assembled through the canonical constructors, which fold and collect terms as the walk
 * returns. The limits are state shared by the thread: once they are exceeded, each further call
 * answers nan at once.
 */
#include "sym/derivative.h"

#include "sym/canonical.h"
#include "sym/limits.h"

namespace sym {

namespace {

using F = FuncKind;

// mpq_class does not reduce a fraction built from two integers, so callers must pass n/d in lowest
// terms with d positive.
Expr rational(long n, long d = 1) { return Expr::rational(mpq_class(n, d)); }
Expr f(F k, const Expr& u) { return make_func(k, u); }

// d/du of the function at u.
Expr outer_derivative(F k, const Expr& u) {
  switch (k) {
    case F::Sin: return f(F::Cos, u);
    case F::Cos: return make_neg(f(F::Sin, u));
    case F::Tan: return add2(rational(1), make_pow(f(F::Tan, u), rational(2)));
    case F::Sec: return mul2(f(F::Sec, u), f(F::Tan, u));
    case F::Csc: return make_neg(mul2(f(F::Cot, u), f(F::Csc, u)));
    case F::Cot: return make_neg(add2(rational(1), make_pow(f(F::Cot, u), rational(2))));
    case F::Asin: return make_pow(sub(rational(1), make_pow(u, rational(2))), rational(-1, 2));
    case F::Acos: return make_neg(outer_derivative(F::Asin, u));
    case F::Atan: return make_pow(add2(rational(1), make_pow(u, rational(2))), rational(-1));
    case F::Sinh: return f(F::Cosh, u);
    case F::Cosh: return f(F::Sinh, u);
    case F::Tanh: return sub(rational(1), make_pow(f(F::Tanh, u), rational(2)));
    case F::Exp: return f(F::Exp, u);
    case F::Log: return make_pow(u, rational(-1));
    // u/|u| is the sign of a real u: at -3 it is -3/3 = -1.
    case F::Abs: return mul2(u, make_pow(f(F::Abs, u), rational(-1)));
  }
  return Expr::nan();
}

// Sums, for each factor, its derivative times all the other factors: x*sin(x) gives sin(x) +
// x*cos(x). Factors with derivative 0 add no term, and if none is left the empty sum is 0.
Expr product_rule(std::span<const Expr> factors, std::string_view v) {
  std::vector<Expr> terms;
  for (size_t j = 0; j < factors.size(); ++j) {
    Expr d = diff_expr(factors[j], v);
    if (d.is_rational_zero()) continue;
    std::vector<Expr> parts;
    parts.reserve(factors.size());
    for (size_t i = 0; i < factors.size(); ++i)
      if (i != j) parts.push_back(factors[i]);
    parts.push_back(std::move(d));
    terms.push_back(make_mul(std::move(parts)));
  }
  return make_add(std::move(terms));
}

Expr power_rule(const Expr& b, const Expr& e, std::string_view v) {
  Expr db = diff_expr(b, v);
  Expr de = diff_expr(e, v);
  // A constant exponent takes the short rule e * b**(e-1) * b', so x**3 gives 3*x**2 and no
  // logarithm enters the result.
  if (de.is_rational_zero()) {
    Expr lowered = make_pow(b, add2(e, make_neg(rational(1))));
    return make_mul({e, std::move(lowered), std::move(db)});
  }
  // In general the derivative is b**e * (e'*log(b) + e*b'/b); for x**x that is x**x * (log(x) +
  // 1).
  Expr inner = add2(mul2(std::move(de), f(F::Log, b)), div(mul2(e, std::move(db)), b));
  return mul2(make_pow(b, e), std::move(inner));
}

}  // namespace

Expr diff_expr(const Expr& x, std::string_view v) {
  if (over_limits()) return Expr::nan();  // the entry is refused: the rest of the walk is moot
  switch (x.kind()) {
    case ExprKind::Rational:
    case ExprKind::Pi:
    case ExprKind::E: return rational(0);
    case ExprKind::Symbol: return rational(x.name() == v ? 1 : 0);
    case ExprKind::Add: {
      std::vector<Expr> terms;
      terms.reserve(x.args().size());
      for (const Expr& t : x.args()) terms.push_back(diff_expr(t, v));
      return make_add(std::move(terms));
    }
    case ExprKind::Mul: return product_rule(x.args(), v);
    case ExprKind::Pow: return power_rule(x.base(), x.exponent(), v);
    case ExprKind::Func: {
      Expr du = diff_expr(x.arg(), v);
      // An argument free of the variable ends here, before the outer derivative is built.
      if (du.is_rational_zero()) return rational(0);
      return mul2(outer_derivative(x.func(), x.arg()), std::move(du));
    }
    default: return Expr::nan();
  }
}

// diff_repeated calls this when a derivative still changes at the limit. The message reaches the
// user through the refusal scope of within_algebra_limits.
Expr refuse_repetitions() { return refused("a derivative repeated beyond 1000 times"); }

}  // namespace sym
