// Canonical powers and exact rational powers.
#include <climits>
#include <cstdint>
#include <vector>

#include "sym/canonical.h"
#include "sym/limits.h"

namespace sym {

namespace {

bool fits_i64(const mpz_class& n) { return mpz_fits_slong_p(n.get_mpz_t()) != 0; }

// An integer whose value is even.
bool is_even_integer(const Expr& x) { return x.is_integer() && mpz_even_p(x.rational().get_num_mpz_t()); }

// |n|**k with k bounded by the exact-size ceiling, or none when the result could pass it.
std::optional<mpz_class> checked_int_pow(const mpz_class& n, uint64_t k) {
  mpz_class out;
  if (mpz_cmpabs_ui(n.get_mpz_t(), 1) <= 0) {
    if (sgn(n) == 0) return mpz_class(k == 0 ? 1 : 0);
    return mpz_class(1);
  }
  if (k > kMaxExactBits || (bits_of(n) - 1) * k > kMaxExactBits) return std::nullopt;
  mpz_pow_ui(out.get_mpz_t(), n.get_mpz_t(), static_cast<unsigned long>(k));
  return abs(out);
}

// b**n for a signed 64-bit n and b not 0 (for n < 0, (1/b)**|n|); none beyond the ceiling,
// where the power is left unevaluated.
std::optional<mpq_class> rational_int_pow(const mpq_class& b, int64_t n) {
  const uint64_t k = n < 0 ? uint64_t(0) - uint64_t(n) : uint64_t(n);
  auto num = checked_int_pow(b.get_num(), k);
  auto den = checked_int_pow(b.get_den(), k);
  if (!num || !den) return std::nullopt;
  if (n < 0) std::swap(*num, *den);
  if (sgn(b) < 0 && (k & 1) != 0) *num = -*num;
  return mpq_class(*num, *den);  // coprime powers of coprime integers: already reduced
}

constexpr unsigned long kLargestTrialDivisor = 99999;

// The primes up to the largest trial divisor, ascending, and their product.
const std::vector<unsigned long>& trial_primes() {
  static const std::vector<unsigned long> primes = [] {
    std::vector<bool> composite(kLargestTrialDivisor + 1, false);
    std::vector<unsigned long> out;
    for (unsigned long c = 2; c <= kLargestTrialDivisor; ++c) {
      if (composite[c]) continue;
      out.push_back(c);
      for (unsigned long m = c * c; m <= kLargestTrialDivisor; m += c) composite[m] = true;
    }
    return out;
  }();
  return primes;
}

const mpz_class& primes_product() {
  static const mpz_class product = [] {
    mpz_class p = 1;
    for (unsigned long c : trial_primes()) p *= c;
    return p;
  }();
  return product;
}

Expr zero_or_zoo(int sign_of_exponent) { return sign_of_exponent > 0 ? Expr::integer(0) : Expr::zoo(); }

// b**(n/d) for d >= 2: the rational part times the radicals of what is not a d-th power.
std::optional<Expr> fractional_pow(const mpq_class& b, const mpq_class& p) {
  if (sgn(b) < 0) return std::nullopt;
  if (sgn(b) == 0) return zero_or_zoo(sgn(p));
  const mpz_class& n = p.get_num();
  const mpz_class& d = p.get_den();
  if (d > mpz_class(4294967295UL)) return std::nullopt;
  mpz_class q;
  mpz_fdiv_q(q.get_mpz_t(), n.get_mpz_t(), d.get_mpz_t());
  const mpz_class r = n - q * d;
  if (!fits_i64(q)) return std::nullopt;
  auto whole = rational_int_pow(b, q.get_si());
  if (!whole) return std::nullopt;

  const unsigned long degree = d.get_ui();
  const unsigned long rest = r.get_ui();
  auto [kn, mn] = split_perfect_power(b.get_num(), degree);
  auto [kd, md] = split_perfect_power(b.get_den(), degree);
  mpz_class kn_r, kd_r;
  mpz_pow_ui(kn_r.get_mpz_t(), kn.get_mpz_t(), rest);
  mpz_pow_ui(kd_r.get_mpz_t(), kd.get_mpz_t(), rest);
  mpq_class coefficient = *whole * mpq_class(kn_r, kd_r);
  coefficient.canonicalize();

  std::vector<Expr> radicals;
  const mpq_class share(r, d);
  if (mn != 1) radicals.push_back(Expr::raw_pow(Expr::rational(mpq_class(mn)), Expr::rational(share)));
  if (md != 1) {
    Expr rad = Expr::raw_pow(Expr::rational(mpq_class(md)), Expr::rational(-share));
    if (!radicals.empty() && md < mn)
      radicals.insert(radicals.begin(), std::move(rad));
    else
      radicals.push_back(std::move(rad));
  }
  if (radicals.empty()) return Expr::rational(std::move(coefficient));
  if (radicals.size() == 1) return scale_term(coefficient, radicals[0]);
  return scale_term(coefficient, Expr::raw_mul(std::move(radicals)));
}

}  // namespace

std::optional<Expr> exact_rational_pow(const mpq_class& b, const mpq_class& p) {
  if (p.get_den() != 1) return fractional_pow(b, p);
  const mpz_class& n = p.get_num();
  if (!fits_i64(n)) return std::nullopt;
  if (sgn(b) == 0) return zero_or_zoo(sgn(n));
  auto value = rational_int_pow(b, n.get_si());
  if (!value) return std::nullopt;
  return Expr::rational(std::move(*value));
}

std::pair<mpz_class, mpz_class> split_perfect_power(const mpz_class& N, unsigned long d) {
  mpz_class m = N, k = 1;
  // Trial division by every c up to 99999 while c*c <= m. Once the primes below a composite c
  // are divided out, c**d cannot divide m, so only the primes dividing m are tried; their
  // product is found at once as the greatest common divisor with the product of all of them.
  mpz_class shared, stripped;
  mpz_gcd(shared.get_mpz_t(), m.get_mpz_t(), primes_product().get_mpz_t());
  for (const unsigned long c : trial_primes()) {
    if (shared == 1 || mpz_cmp_ui(m.get_mpz_t(), c * c) < 0) break;
    // c**d > m for every candidate once d reaches m's size in bits.
    if (d >= bits_of(m)) break;
    if (!mpz_divisible_ui_p(shared.get_mpz_t(), c)) continue;
    mpz_divexact_ui(shared.get_mpz_t(), shared.get_mpz_t(), c);
    mpz_class cz(c);
    const unsigned long times = mpz_remove(stripped.get_mpz_t(), m.get_mpz_t(), cz.get_mpz_t());
    if (times < d) continue;
    mpz_class kept, taken;
    mpz_pow_ui(kept.get_mpz_t(), cz.get_mpz_t(), times % d);
    mpz_pow_ui(taken.get_mpz_t(), cz.get_mpz_t(), times / d);
    m = stripped * kept;
    k *= taken;
  }
  mpz_class s;
  if (sgn(m) > 0 && mpz_root(s.get_mpz_t(), m.get_mpz_t(), d) != 0) {
    k *= s;
    m = 1;
  }
  return {k, m};
}

std::vector<Expr> pow_each_factor(std::span<const Expr> factors, const Expr& e) {
  std::vector<Expr> out;
  out.reserve(factors.size());
  for (const Expr& f : factors) out.push_back(make_pow(f, e));
  return out;
}

Expr make_pow(Expr b, Expr p) {
  if (b.is(ExprKind::Nan) || p.is(ExprKind::Nan)) return Expr::nan();
  if (p.is_rational_zero()) return Expr::integer(1);
  if (p.is_rational_one()) return b;
  if (b.is(ExprKind::E)) return make_func(FuncKind::Exp, std::move(p));
  if (b.is(ExprKind::Zoo)) {
    if (!p.is_rational()) return Expr::nan();
    return sgn(p.rational()) > 0 ? Expr::zoo() : Expr::integer(0);
  }
  if (b.is_rational_one()) return Expr::integer(1);
  if (!p.is_rational()) return Expr::raw_pow(std::move(b), std::move(p));
  if (b.is_func(FuncKind::Abs) && is_even_integer(p)) return make_pow(b.arg(), std::move(p));
  const mpq_class& e = p.rational();
  if (b.is(ExprKind::Pow) && e == mpq_class(1, 2)) {
    const Expr& inner = b.exponent();
    if (is_even_integer(inner) && sgn(inner.rational()) > 0 && !is_constant_expr(b.base()))
      return make_pow(make_func(FuncKind::Abs, b.base()), Expr::rational(inner.rational() / 2));
  }
  if (b.is_rational()) {
    if (auto v = exact_rational_pow(b.rational(), e)) return std::move(*v);
    if (sgn(b.rational()) == 0) return zero_or_zoo(sgn(e));
  }
  if (e.get_den() == 1) {
    if (b.is_func(FuncKind::Exp)) return make_func(FuncKind::Exp, mul2(b.arg(), std::move(p)));
    if (b.is(ExprKind::Pow)) return make_pow(b.base(), mul2(b.exponent(), std::move(p)));
    if (b.is(ExprKind::Mul)) return make_mul(pow_each_factor(b.args(), p));
  }
  return Expr::raw_pow(std::move(b), std::move(p));
}

Expr make_sqrt(Expr x) { return make_pow(std::move(x), Expr::rational(mpq_class(1, 2))); }

}  // namespace sym
