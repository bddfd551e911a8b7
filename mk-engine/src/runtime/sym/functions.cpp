// Function application: exact values where they are known in closed form, the sign pulled
// out of odd functions and dropped inside even ones.
#include "sym/canonical.h"

namespace sym {

namespace {

using F = FuncKind;

Expr half() { return Expr::rational(mpq_class(1, 2)); }
Expr pi_over(long n) { return div(Expr::pi(), Expr::integer(n)); }

// sqrt(n)/2.
Expr half_root(long n) { return mul2(make_sqrt(Expr::integer(n)), make_pow(Expr::integer(2), Expr::integer(-1))); }

// c when the argument is c*pi (0 for the rational 0), else none.
std::optional<mpq_class> pi_coefficient(const Expr& a) {
  // The rational 0 counts as 0*pi, so sin(0) and cos(0) take the same path as other multiples;
  // another bare rational, such as 1, has no coefficient.
  if (a.is_rational_zero()) return mpq_class(0);
  if (a.is(ExprKind::Pi)) return mpq_class(1);
  // Relies on the canonical product putting its rational factor first: pi/6 is held as (1/6, pi)
  // and gives 1/6. A product with more factors, such as 2*pi*x, gives none.
  if (a.is(ExprKind::Mul) && a.args().size() == 2 && a.args()[0].is_rational() && a.args()[1].is(ExprKind::Pi))
    return a.args()[0].rational();
  return std::nullopt;
}

bool is_odd(F k) {
  switch (k) {
    case F::Sin: case F::Tan: case F::Csc: case F::Cot: case F::Asin: case F::Atan: case F::Sinh: case F::Tanh:
      return true;
    default: return false;
  }
}

bool is_even(F k) { return k == F::Cos || k == F::Sec || k == F::Cosh || k == F::Abs; }

// The six circular functions at a multiple of pi/6 or pi/4, from the exact sine and cosine.
std::optional<Expr> exact_circular(F k, const Expr& a) {
  auto c = pi_coefficient(a);
  if (!c) return std::nullopt;
  auto s = exact_sin_pi(*c);
  // The cosine is the sine a quarter turn on. For c = 1/3 this asks for 5/6, which folds to 1/6
  // and gives 1/2.
  auto co = exact_sin_pi(*c + mpq_class(1, 2));
  if (!s || !co) return std::nullopt;
  switch (k) {
    case F::Sin: return *s;
    case F::Cos: return *co;
    // The zero test must come before the division: at c = 1/2 the cosine is zero, so Tan and Sec
    // answer zoo there.
    case F::Tan: return co->is_rational_zero() ? Expr::zoo() : div(*s, *co);
    case F::Sec: return co->is_rational_zero() ? Expr::zoo() : div(Expr::integer(1), *co);
    case F::Csc: return s->is_rational_zero() ? Expr::zoo() : div(Expr::integer(1), *s);
    default: return s->is_rational_zero() ? Expr::zoo() : div(*co, *s);  // Cot
  }
}

bool is_int(const Expr& a, long v) { return a.is_rational() && a.rational() == v; }

// The closed forms of the other functions.
std::optional<Expr> exact_value(F k, const Expr& a) {
  switch (k) {
    case F::Asin:
      if (is_int(a, 0)) return Expr::integer(0);
      if (is_int(a, 1)) return pi_over(2);
      if (is_int(a, -1)) return make_neg(pi_over(2));
      return std::nullopt;
    case F::Acos:
      if (is_int(a, 0)) return pi_over(2);
      if (is_int(a, 1)) return Expr::integer(0);
      if (is_int(a, -1)) return Expr::pi();
      return std::nullopt;
    case F::Atan:
      if (is_int(a, 0)) return Expr::integer(0);
      if (is_int(a, 1)) return pi_over(4);
      if (is_int(a, -1)) return make_neg(pi_over(4));
      return std::nullopt;
    case F::Sinh:
    case F::Tanh:
      if (is_int(a, 0)) return Expr::integer(0);
      return std::nullopt;
    case F::Cosh:
      if (is_int(a, 0)) return Expr::integer(1);
      return std::nullopt;
    case F::Exp:
      if (is_int(a, 0)) return Expr::integer(1);
      if (is_int(a, 1)) return Expr::e();
      if (a.is_func(F::Log)) return a.arg();
      return std::nullopt;
    case F::Log:
      if (is_int(a, 1)) return Expr::integer(0);
      if (is_int(a, 0)) return Expr::zoo();
      if (a.is(ExprKind::E)) return Expr::integer(1);
      if (a.is_func(F::Exp)) return a.arg();
      return std::nullopt;
    case F::Abs:
      if (a.is_rational()) return Expr::rational(abs(a.rational()));
      return std::nullopt;
    default: return exact_circular(k, a);
  }
}

}  // namespace

// Computes sin(c*pi) by folding the angle into [0, 1/2] and looking it up. For c = -1/4, turns is
// -1 and t is 7/4; the half turn leaves 3/4 with sign -1, the mirror gives 1/4, and the answer is
// -sqrt(2)/2. Other angles, such as 1/5, give none.
std::optional<Expr> exact_sin_pi(const mpq_class& c) {
  // t = c mod 2, in [0, 2)
  mpz_class turns;
  const mpz_class twice_den = 2 * c.get_den();
  // Floor division, not truncation, keeps t from going below 0 when c is negative.
  mpz_fdiv_q(turns.get_mpz_t(), c.get_num_mpz_t(), twice_den.get_mpz_t());
  mpq_class t = c - mpq_class(2 * turns);
  int sign = 1;
  if (t >= 1) {
    sign = -1;
    t -= 1;
  }
  // Uses sin(pi - x) = sin(x), so only angles up to 1/2 need an entry below.
  if (t > mpq_class(1, 2)) t = 1 - t;
  Expr v = Expr::integer(0);
  if (sgn(t) == 0)
    v = Expr::integer(0);
  else if (t == mpq_class(1, 6))
    v = half();
  else if (t == mpq_class(1, 4))
    v = half_root(2);
  else if (t == mpq_class(1, 3))
    v = half_root(3);
  else if (t == mpq_class(1, 2))
    v = Expr::integer(1);
  else
    return std::nullopt;
  return mul2(Expr::integer(sign), std::move(v));
}

// Gives -x when x should be replaced by its negation, else none: for -x it gives x, and for x
// none.
std::optional<Expr> negated_form(const Expr& x) {
  if (!has_negative_sign(x)) return std::nullopt;
  Expr y = make_neg(x);
  // Some sums read as negative both ways. Only the greater of the two is then replaced by the
  // lesser, so make_func cannot flip between them forever.
  if (has_negative_sign(y) && expr_cmp(y, x) > 0) return std::nullopt;
  return y;
}

Expr make_func(FuncKind k, Expr a) {
  if (a.is(ExprKind::Zoo)) return (k == F::Log || k == F::Abs) ? Expr::zoo() : Expr::nan();
  if (a.is(ExprKind::Nan)) return Expr::nan();
  if (auto v = exact_value(k, a)) return std::move(*v);
  if (is_odd(k) || is_even(k)) {
    if (auto n = negated_form(a)) {
      // Calls make_func again, not raw_func, because the new argument may match another rule: Abs
      // of -(x^2) becomes Abs of x^2, which the power rule below returns as x^2.
      if (is_odd(k)) return make_neg(make_func(k, std::move(*n)));
      return make_func(k, std::move(*n));
    }
  }
  if (k == F::Abs) {
    // The integer test must come first, since the parity of the numerator alone would also accept
    // an exponent of 2/3.
    if (a.is(ExprKind::Pow) && a.exponent().is_integer() && mpz_even_p(a.exponent().rational().get_num_mpz_t()))
      return a;
    if (a.is_func(F::Abs)) return a;
  }
  // Only an argument that no rule took gets here, with its sign already settled, so cos(x) and
  // cos(-x) build equal nodes.
  return Expr::raw_func(k, std::move(a));
}

}  // namespace sym
