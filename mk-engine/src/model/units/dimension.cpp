/*
 * Does exact arithmetic on fractions and applies it exponent by exponent to whole dimensions:
 * multiplying units adds their exponents, dividing subtracts them and a power multiplies them.
 * Sums and products that need real work are formed in 128 bits and go through Rational::make,
 * which reduces them and refuses what does not fit back into 64 bits. One exponent that fails
 * makes the whole dimension fail. Exponent texts end up in the same reduced form, so "0.5" and
 * "1/2" give equal values.
 */
#include "units/dimension.h"

#include <limits>
#include <numeric>
#include <string>

#include "json/decimal.h"
#include "text/utf8.h"

namespace mk {

namespace {

__int128 magnitude(__int128 x) { return x < 0 ? -x : x; }

// Products of two denominators can pass 64 bits, so std::gcd serves the small operands and
// Euclid's loop the wide ones. gcd(0, d) is d, which lets make turn 0/d into 0/1.
__int128 gcd(__int128 a, __int128 b) {
  a = magnitude(a), b = magnitude(b);
  if (a <= std::numeric_limits<std::uint64_t>::max() && b <= std::numeric_limits<std::uint64_t>::max())
    return std::gcd(static_cast<std::uint64_t>(a), static_cast<std::uint64_t>(b));
  while (b != 0) {
    const __int128 t = a % b;
    a = b, b = t;
  }
  return a;
}

bool fits(__int128 x) {
  return x >= std::numeric_limits<std::int64_t>::min() && x <= std::numeric_limits<std::int64_t>::max();
}

}  // namespace

std::optional<Rational> Rational::make(__int128 n, __int128 d) {
  if (d == 1 && fits(n)) return Rational{static_cast<std::int64_t>(n), 1};
  if (d == 0) return std::nullopt;
  // The sign always moves to the numerator, because the defaulted comparison looks at the fields:
  // 2/-4 becomes -2/4 and then -1/2.
  if (d < 0) n = -n, d = -d;
  const __int128 g = gcd(n, d);
  if (g > 1) n /= g, d /= g;
  if (n == 0) d = 1;
  // The range is checked after reducing, so 2^63/2 is accepted as 2^62 although its numerator
  // alone would not fit.
  if (!fits(n) || !fits(d)) return std::nullopt;
  return Rational{static_cast<std::int64_t>(n), static_cast<std::int64_t>(d)};
}

std::optional<Rational> add(Rational a, Rational b) {
  if (b.num == 0) return a;
  if (a.num == 0) return b;
  if (a.den == b.den) return Rational::make(static_cast<__int128>(a.num) + b.num, a.den);
  // With positive 64-bit denominators each cross product stays below 2^126 in size, so the sum
  // cannot overflow 128 bits. 1/2 + 1/3 gives (3 + 2)/6.
  return Rational::make(static_cast<__int128>(a.num) * b.den + static_cast<__int128>(b.num) * a.den,
                        static_cast<__int128>(a.den) * b.den);
}

std::optional<Rational> sub(Rational a, Rational b) {
  // The lowest 64-bit value has no positive counterpart, so negating it for add would overflow.
  if (b.num == std::numeric_limits<std::int64_t>::min()) return std::nullopt;
  return add(a, Rational{-b.num, b.den});
}

std::optional<Rational> mul(Rational a, Rational b) {
  if (a.num == 0) return Rational{};
  return Rational::make(static_cast<__int128>(a.num) * b.num, static_cast<__int128>(a.den) * b.den);
}

namespace {

template <class Op>
std::optional<Dimension> exponentwise(const Dimension& a, const Dimension& b, Op op) {
  Dimension out;
  for (int i = 0; i < kBaseDimensions; ++i) {
    auto r = op(a.exp[i], b.exp[i]);
    if (!r) return std::nullopt;
    out.exp[i] = *r;
  }
  return out;
}

}  // namespace

std::optional<Dimension> dimension_mul(const Dimension& a, const Dimension& b) { return exponentwise(a, b, add); }
std::optional<Dimension> dimension_div(const Dimension& a, const Dimension& b) { return exponentwise(a, b, sub); }

// Raising m^2 to 1/2 turns the exponent 2 into 1, and a power of zero leaves every exponent 0/1, a
// dimensionless result.
std::optional<Dimension> dimension_pow(const Dimension& d, Rational p) {
  Dimension out;
  for (int i = 0; i < kBaseDimensions; ++i) {
    auto r = mul(d.exp[i], p);
    if (!r) return std::nullopt;
    out.exp[i] = *r;
  }
  return out;
}

std::optional<Rational> parse_exponent(std::string_view text) {
  text = text::trim(text);
  if (const auto slash = text.find('/'); slash != std::string_view::npos) {
    auto n = json::parse_i64(text::trim(text.substr(0, slash)));
    auto d = json::parse_i64(text::trim(text.substr(slash + 1)));
    if (!n || !d) return std::nullopt;
    return Rational::make(*n, *d);
  }
  if (const auto point = text.find('.'); point != std::string_view::npos) {
    std::size_t start = 0;
    while (start < point && (text[start] == '+' || text[start] == '-')) ++start;
    const std::string_view after = text.substr(point + 1);
    // With 18 decimals the denominator is at most 10^18, which still fits into 64 bits.
    if (after.size() > 18) return std::nullopt;
    // The digits on both sides of the point are joined without the sign and divided by a power of
    // ten: "-0.25" gives "025", then -25/100, which make reduces to -1/4.
    std::string joined(text.substr(start, point - start));
    joined += after;
    auto v = json::parse_i64(joined);
    if (!v) return std::nullopt;
    __int128 n = *v;
    if (text[0] == '-') n = -n;
    __int128 d = 1;
    for (std::size_t k = 0; k < after.size(); ++k) d *= 10;
    return Rational::make(n, d);
  }
  auto n = json::parse_i64(text);
  if (!n) return std::nullopt;
  return Rational{*n, 1};
}

}  // namespace mk
