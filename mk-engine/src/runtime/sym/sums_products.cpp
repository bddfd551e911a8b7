// Canonical sums and products.
#include <algorithm>
#include <map>

#include "sym/canonical.h"
#include "sym/limits.h"

namespace sym {

namespace {

// The operands with every operand of kind `k` replaced by its elements.
std::vector<Expr> flatten(std::vector<Expr>&& operands, ExprKind k) {
  // One level is opened. That is enough for canonical operands, whose elements are not of their
  // own kind.
  bool nested = std::any_of(operands.begin(), operands.end(), [k](const Expr& x) { return x.is(k); });
  if (!nested) return std::move(operands);
  std::vector<Expr> flat;
  flat.reserve(operands.size() * 2);
  for (Expr& x : operands) {
    if (x.is(k))
      flat.insert(flat.end(), x.args().begin(), x.args().end());
    else
      flat.push_back(std::move(x));
  }
  return flat;
}

// A sum or product sorts and collects its operands through maps and lists: each call and
// each operand count as several steps of work, in proportion to what they cost.
bool spend_on_operands(size_t n) { return spend(kConstructorSteps * (2 + n)); }

bool any_of_kind(const std::vector<Expr>& xs, ExprKind k) {
  return std::any_of(xs.begin(), xs.end(), [k](const Expr& x) { return x.is(k); });
}

void sort_canonical(std::vector<Expr>& xs) {
  std::stable_sort(xs.begin(), xs.end(), ExprLess());
}

// A factor's base and exponent: exp(a) is E**a, b**e is itself, anything else x**1.
std::pair<Expr, Expr> base_and_exponent(const Expr& f) {
  // Putting exp(a) under the base E lets exp(a)*exp(b) collect like other powers; make_pow turns
  // E**(a + b) back into exp(a + b).
  if (f.is_func(FuncKind::Exp)) return {Expr::e(), f.arg()};
  if (f.is(ExprKind::Pow)) return {f.base(), f.exponent()};
  return {f, Expr::integer(1)};
}

}  // namespace

// Collects like terms: 1 + 2*x + 3*x gives the constant 1 and the map entry x with 2 + 3 = 5, so
// the terms are 1 and 5*x. A nan operand or a refused step budget ends it at once with nan.
Expr make_add(std::vector<Expr> operands) {
  std::vector<Expr> flat = flatten(std::move(operands), ExprKind::Add);
  if (!spend_on_operands(flat.size()) || any_of_kind(flat, ExprKind::Nan)) return Expr::nan();
  // One zoo absorbs finite terms, while the sum of two is undefined and gives nan.
  const auto zoos = std::count_if(flat.begin(), flat.end(), [](const Expr& x) { return x.is(ExprKind::Zoo); });
  if (zoos > 1) return Expr::nan();
  if (zoos == 1) return Expr::zoo();

  mpq_class constant = 0;
  std::map<Expr, mpq_class, ExprLess> like;
  for (const Expr& t : flat) {
    if (t.is_rational()) {
      if (!checked_add(constant, t.rational())) return Expr::nan();
      continue;
    }
    auto [c, rest] = split_coefficient(t);
    auto [it, fresh] = like.try_emplace(std::move(rest), c);
    if (!fresh && !checked_add(it->second, c)) return Expr::nan();
  }

  std::vector<Expr> terms;
  terms.reserve(like.size() + 1);
  if (sgn(constant) != 0) terms.push_back(Expr::rational(std::move(constant)));
  // Coefficients that cancelled to 0 are dropped, so x - x leaves no terms and gives 0.
  for (const auto& [rest, c] : like)
    if (sgn(c) != 0) terms.push_back(scale_term(c, rest));
  if (terms.empty()) return Expr::integer(0);
  if (terms.size() == 1) return std::move(terms[0]);
  // The map was ordered by the terms without their coefficients, so the finished terms need their
  // own sort.
  sort_canonical(terms);
  return Expr::raw_add(std::move(terms));
}

// Collects powers by base: x**2*x**3 gathers the exponents 2 and 3 under x, and make_add and
// make_pow turn them into x**5. Rational factors are kept apart in one coefficient, so 2*sqrt(2)
// does not merge into a single power.
Expr make_mul(std::vector<Expr> operands) {
  std::vector<Expr> flat = flatten(std::move(operands), ExprKind::Mul);
  if (!spend_on_operands(flat.size()) || any_of_kind(flat, ExprKind::Nan)) return Expr::nan();
  const bool zoo = any_of_kind(flat, ExprKind::Zoo);
  const bool zero = std::any_of(flat.begin(), flat.end(), [](const Expr& x) { return x.is_rational_zero(); });
  // zoo times zero is undefined, so it must be tested before zero alone settles the product.
  if (zoo) return zero ? Expr::nan() : Expr::zoo();
  if (zero) return Expr::integer(0);

  mpq_class coefficient = 1;
  std::map<Expr, std::vector<Expr>, ExprLess> bases;
  for (const Expr& f : flat) {
    if (f.is_rational()) {
      if (!checked_mul(coefficient, f.rational())) return Expr::nan();
      continue;
    }
    auto [base, exponent] = base_and_exponent(f);
    bases[std::move(base)].push_back(std::move(exponent));
  }

  std::vector<Expr> finished;
  finished.reserve(bases.size());
  for (auto& [base, exponents] : bases) {
    Expr combined = exponents.size() == 1 ? std::move(exponents[0]) : make_add(std::move(exponents));
    Expr p = make_pow(base, std::move(combined));
    // A combined power can become rational: sqrt(2)*sqrt(2) has the exponent 1 and folds 2 into
    // the coefficient.
    switch (p.kind()) {
      case ExprKind::Rational:
        if (!checked_mul(coefficient, p.rational())) return Expr::nan();
        break;
      case ExprKind::Mul:
        // Three factors sqrt(2) give 2**(3/2), which make_pow returns as 2*sqrt(2): the 2 joins
        // the coefficient and sqrt(2) stays a factor.
        for (const Expr& g : p.args()) {
          if (!g.is_rational())
            finished.push_back(g);
          else if (!checked_mul(coefficient, g.rational()))
            return Expr::nan();
        }
        break;
      case ExprKind::Zoo:
      case ExprKind::Nan: return p;
      default: finished.push_back(std::move(p));
    }
  }

  if (sgn(coefficient) == 0) return Expr::integer(0);
  sort_canonical(finished);
  if (finished.empty()) return Expr::rational(std::move(coefficient));
  const bool unit = coefficient == 1;
  if (finished.size() == 1 && unit) return std::move(finished[0]);
  // A number times a lone sum is multiplied in, 2*(x + 1) becoming 2*x + 2; with other factors
  // present the sum stays whole.
  if (finished.size() == 1 && finished[0].is(ExprKind::Add))
    return make_add(distribute_coefficient(coefficient, finished[0].args()));
  // The coefficient goes in front after the sort, where the printer looks for it.
  if (!unit) finished.insert(finished.begin(), Expr::rational(std::move(coefficient)));
  return Expr::raw_mul(std::move(finished));
}

namespace {
std::vector<Expr> pair_of(Expr a, Expr b) {
  std::vector<Expr> xs;
  xs.reserve(2);
  xs.push_back(std::move(a));
  xs.push_back(std::move(b));
  return xs;
}
}  // namespace

Expr add2(Expr a, Expr b) { return make_add(pair_of(std::move(a), std::move(b))); }

Expr sub(Expr a, Expr b) { return add2(std::move(a), make_neg(std::move(b))); }

Expr mul2(Expr a, Expr b) { return make_mul(pair_of(std::move(a), std::move(b))); }

Expr div(Expr a, Expr b) {
  // b = 0 gives zoo here, so 1/0 is zoo and 0/0, being 0*zoo, is nan.
  Expr reciprocal = make_pow(std::move(b), Expr::integer(-1));
  return mul2(std::move(a), std::move(reciprocal));
}

Expr make_neg(Expr x) { return mul2(Expr::integer(-1), std::move(x)); }

// x must carry no rational coefficient of its own: a product's factors are copied behind c without
// being merged or sorted again.
Expr scale_term(const mpq_class& c, const Expr& x) {
  if (sgn(c) == 0) return Expr::integer(0);
  if (x.is_rational_one()) return Expr::rational(c);
  if (c == 1) return x;
  if (x.is(ExprKind::Add)) return make_add(distribute_coefficient(c, x.args()));
  std::vector<Expr> factors;
  factors.push_back(Expr::rational(c));
  if (x.is(ExprKind::Mul))
    factors.insert(factors.end(), x.args().begin(), x.args().end());
  else
    factors.push_back(x);
  return Expr::raw_mul(std::move(factors));
}

std::vector<Expr> distribute_coefficient(const mpq_class& c, std::span<const Expr> terms) {
  std::vector<Expr> out;
  out.reserve(terms.size());
  // This takes mul2 rather than scale_term because a term may have its own coefficient: 3 times
  // 2*x is 6*x.
  for (const Expr& t : terms) out.push_back(mul2(Expr::rational(c), t));
  return out;
}

std::vector<Expr> poly_terms(std::span<const mpq_class> coeffs, const Expr& generator) {
  std::vector<Expr> out;
  // The index is the power, so {1, 0, 3} yields 1 and 3*x**2 and skips the zero.
  for (size_t i = 0; i < coeffs.size(); ++i) {
    if (sgn(coeffs[i]) == 0) continue;
    out.push_back(mul2(Expr::rational(coeffs[i]), make_pow(generator, Expr::integer(long(i)))));
  }
  return out;
}

}  // namespace sym
