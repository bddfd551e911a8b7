/*
 * Does arithmetic on polynomials in one generator, held as coefficient lists where the index is
 * the power. Rational lists are multiplied by convolve, while CoeffReader walks an expression and
 * builds a list whose entries may themselves be symbolic. Lists made by poly_from_coeffs have no
 * trailing zeros, so the zero polynomial is the empty list. A refused exact step comes back as
 * zero or nan with the thread marked, so a result counts only if the enclosing scope has no
 * reason.
 */
#include "sym/poly.h"

#include "sym/canonical.h"
#include "sym/limits.h"

namespace sym {

namespace {

// Turns {1, 2, 0} into {1, 2} and a list of zeros into the empty list, so the last entry is the
// leading coefficient.
void trim(std::vector<mpq_class>& c) {
  while (!c.empty() && sgn(c.back()) == 0) c.pop_back();
}

Poly zero_in(const std::string& generator) { return Poly{{}, generator, std::nullopt}; }

// a * b into out (schoolbook), or false when refused (each exact step counts as work).
bool convolve(std::span<const mpq_class> a, std::span<const mpq_class> b, std::vector<mpq_class>& out) {
  if (!spend(a.size() + b.size())) return false;
  // Neither input may be empty, or the size would be wrong, and with both empty it would wrap.
  // poly_mul and poly_pow rule that out before calling.
  out.assign(a.size() + b.size() - 1, mpq_class(0));
  mpq_class term;
  for (size_t i = 0; i < a.size(); ++i)
    for (size_t j = 0; j < b.size(); ++j) {
      term = a[i];
      if (!checked_mul(term, b[j]) || !checked_add(out[i + j], term)) return false;
    }
  return true;
}

}  // namespace

Poly poly_from_coeffs(std::string generator, std::vector<mpq_class> coeffs) {
  trim(coeffs);
  return Poly{std::move(coeffs), std::move(generator), std::nullopt};
}

std::vector<mpq_class> copy_coeffs(std::span<const mpq_class> coeffs) { return {coeffs.begin(), coeffs.end()}; }

Poly poly_add(const Poly& a, std::span<const mpq_class> b) {
  std::vector<mpq_class> c(std::max(a.coeffs.size(), b.size()), mpq_class(0));
  for (size_t i = 0; i < c.size(); ++i) {
    if (i < a.coeffs.size()) c[i] = a.coeffs[i];
    if (i < b.size() && !checked_add(c[i], b[i])) return zero_in(a.generator);
  }
  return poly_from_coeffs(a.generator, std::move(c));
}

Poly poly_neg(const Poly& a) {
  Poly out = zero_in(a.generator);
  out.coeffs.reserve(a.coeffs.size());
  for (const mpq_class& c : a.coeffs) out.coeffs.push_back(-c);
  return out;
}

Poly poly_mul(const Poly& a, std::span<const mpq_class> b) {
  if (a.coeffs.empty() || b.empty()) return zero_in(a.generator);
  std::vector<mpq_class> c;
  if (!convolve(a.coeffs, b, c)) return zero_in(a.generator);
  return poly_from_coeffs(a.generator, std::move(c));
}

// Multiplies by a once per step: {1, 1} squared goes {1}, {1, 1}, {1, 2, 1}. The zero test sits
// inside the loop, so the power 0 of the zero polynomial is 1.
Poly poly_pow(const Poly& a, uint32_t n) {
  std::vector<mpq_class> acc{mpq_class(1)};
  std::vector<mpq_class> next;
  for (uint32_t k = 0; k < n; ++k) {
    if (a.coeffs.empty()) return zero_in(a.generator);
    if (!convolve(acc, a.coeffs, next)) return zero_in(a.generator);
    std::swap(acc, next);
  }
  return poly_from_coeffs(a.generator, std::move(acc));
}

Poly poly_monic(const Poly& a) {
  if (a.coeffs.empty()) return a;
  // The last coefficient is nonzero in a trimmed list, so the division is defined: {2, 4} gives r
  // = 1/4 and {1/2, 1}.
  const mpq_class r = 1 / a.coeffs.back();
  Poly out = zero_in(a.generator);
  out.coeffs.reserve(a.coeffs.size());
  for (const mpq_class& c : a.coeffs) out.coeffs.push_back(c * r);
  return out;
}

// Each coefficient is multiplied by its power and moves down one place: {5, 3, 2} gives {3, 4}. A
// trimmed input stays trimmed, since i is never 0 here.
Poly poly_diff(const Poly& a) {
  Poly out = zero_in(a.generator);
  for (size_t i = 1; i < a.coeffs.size(); ++i) out.coeffs.push_back(a.coeffs[i] * mpq_class(mpz_class(i)));
  return out;
}

// Horner's rule from the top coefficient down: {1, 2, 3} at 2 goes 3, 8, 17. An empty list gives
// 0.
Expr poly_eval_exact(std::span<const mpq_class> coeffs, const mpq_class& x) {
  mpq_class acc = 0;
  for (size_t i = coeffs.size(); i-- > 0;)
    if (!checked_mul(acc, x) || !checked_add(acc, coeffs[i])) return Expr::nan();
  return Expr::rational(std::move(acc));
}

Expr poly_as_expr(const Poly& p) {
  const Expr g = Expr::symbol(p.generator);
  if (!p.irrational) return make_add(poly_terms(p.coeffs, g));
  std::vector<Expr> terms;
  for (size_t i = 0; i < p.irrational->size(); ++i)
    terms.push_back(mul2((*p.irrational)[i], make_pow(g, Expr::integer(long(i)))));
  return make_add(std::move(terms));
}

// ---- From expressions -----------------------------------------------------------------------
namespace {

// Reads an expression as a list of coefficients in g_. None means it is not a polynomial in g_; a
// list always has at least one entry, which mul depends on.
class CoeffReader {
 public:
  explicit CoeffReader(std::string_view g) : g_(g) {}

  std::optional<std::vector<Expr>> read(const Expr& x) {
    if (over_limits()) return std::vector<Expr>{Expr::nan()};  // the entry is refused
    // Anything free of the generator is a constant coefficient, whatever its kind, so sin(y) is
    // accepted when reading in x, while sin(x) falls to the default below.
    if (!has_symbol(x, g_)) return std::vector<Expr>{x};
    switch (x.kind()) {
      case ExprKind::Symbol: return std::vector<Expr>{Expr::integer(0), Expr::integer(1)};
      case ExprKind::Add: return sum(x.args());
      case ExprKind::Mul: return product(x.args());
      case ExprKind::Pow: return power(x.base(), x.exponent());
      default: return std::nullopt;
    }
  }

  std::vector<Expr> mul(std::span<const Expr> a, std::span<const Expr> b) {
    std::vector<Expr> r(a.size() + b.size() - 1, Expr::integer(0));
    for (size_t i = 0; i < a.size(); ++i)
      for (size_t j = 0; j < b.size(); ++j) {
        // Each step counts as work through the nodes and comparisons it makes.
        if (over_limits()) return {Expr::nan()};
        Expr& slot = r[i + j];
        // The slot must be rational too, since an earlier step may have left a symbolic sum in it.
        if (slot.is_rational() && a[i].is_rational() && b[j].is_rational()) {
          // Rationals fold to the number make_mul and make_add would give, without their maps.
          mpq_class term = a[i].rational();
          if (!checked_mul(term, b[j].rational())) return {Expr::nan()};
          if (sgn(term) == 0) continue;
          mpq_class sum = slot.rational();
          if (!checked_add(sum, term)) return {Expr::nan()};
          slot = Expr::rational(std::move(sum));
          continue;
        }
        slot = add2(slot, mul2(a[i], b[j]));
      }
    return r;
  }

 private:
  std::optional<std::vector<Expr>> sum(std::span<const Expr> terms) {
    std::vector<Expr> acc{Expr::integer(0)};
    for (const Expr& t : terms) {
      auto c = read(t);
      if (!c) return std::nullopt;
      // The sum grows to its longest term, and the shorter ones add nothing to the higher powers.
      if (c->size() > acc.size()) acc.resize(c->size(), Expr::integer(0));
      for (size_t k = 0; k < c->size(); ++k) acc[k] = add2(acc[k], (*c)[k]);
    }
    return acc;
  }

  std::optional<std::vector<Expr>> product(std::span<const Expr> factors) {
    std::vector<Expr> acc{Expr::integer(1)};
    for (const Expr& f : factors) {
      auto c = read(f);
      if (!c) return std::nullopt;
      acc = mul(acc, *c);
    }
    return acc;
  }

  std::optional<std::vector<Expr>> power(const Expr& base, const Expr& p) {
    // Refuses negative, fractional and symbolic exponents, and bounds the loop below to 512
    // multiplications.
    if (!p.is_integer() || sgn(p.rational()) < 0 || p.rational() > 512) return std::nullopt;
    auto c = read(base);
    if (!c) return std::nullopt;
    std::vector<Expr> acc{Expr::integer(1)};
    for (unsigned long k = p.rational().get_num().get_ui(); k > 0; --k) acc = mul(acc, *c);
    return acc;
  }

  std::string_view g_;
};

}  // namespace

std::optional<std::vector<Expr>> expr_coeffs(const Expr& x, std::string_view generator) {
  return CoeffReader(generator).read(x);
}

std::vector<Expr> coeffs_mul(std::span<const Expr> a, std::span<const Expr> b) {
  // mul never looks at the generator, so any reader will do.
  return CoeffReader({}).mul(a, b);
}

// Every coefficient must be rational. Powers that cancel leave zeros for poly_from_coeffs to trim:
// (x + 1)*(x - 1) - x^2 reads as {-1, 0, 0} and becomes {-1}.
std::variant<Poly, PolyFailure> expr_to_poly(const Expr& x, std::string_view generator) {
  auto coeffs = expr_coeffs(x, generator);
  if (!coeffs) return PolyFailure::NotPolynomial;
  std::vector<mpq_class> exact;
  exact.reserve(coeffs->size());
  for (const Expr& c : *coeffs) {
    if (!c.is_rational()) return PolyFailure::IrrationalCoefficient;
    exact.push_back(c.rational());
  }
  return poly_from_coeffs(std::string(generator), std::move(exact));
}

}  // namespace sym
