#pragma once
// Exact dimensions: eight rational exponents over kg, m, s, A, K, mol, cd and rad.
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace mk {

// A fraction in lowest terms with a positive denominator; zero is 0/1.
struct Rational {
  std::int64_t num = 0;
  std::int64_t den = 1;

  // The reduced fraction n/d; none for a zero denominator or a result beyond 64 bits.
  static std::optional<Rational> make(__int128 n, __int128 d);
  bool operator==(const Rational&) const = default;
};

std::optional<Rational> add(Rational a, Rational b);
std::optional<Rational> sub(Rational a, Rational b);
std::optional<Rational> mul(Rational a, Rational b);

inline constexpr int kBaseDimensions = 8;  // kg, m, s, A, K, mol, cd, rad

struct Dimension {
  std::array<Rational, kBaseDimensions> exp{};
  bool operator==(const Dimension&) const = default;
};

inline bool is_dimensionless(const Dimension& d) { return d == Dimension{}; }

// Exponentwise sum, difference and multiple; none when an exponent leaves the 64-bit range.
std::optional<Dimension> dimension_mul(const Dimension& a, const Dimension& b);
std::optional<Dimension> dimension_div(const Dimension& a, const Dimension& b);
std::optional<Dimension> dimension_pow(const Dimension& d, Rational p);

// "1/2", " 2 / -4 ", "0.25", "-0.5", "7" and the like; none for anything else.
std::optional<Rational> parse_exponent(std::string_view text);

}  // namespace mk
