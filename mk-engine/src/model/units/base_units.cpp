/*
 * Resolves a unit symbol to its dimension exponents and its factor to SI base units.
 * unit_of_symbol tries the symbol whole in the base table, then among the angle and Celsius
 * symbols, and last as a prefix followed by a base unit that allows one. The base table is split
 * by byte length, which lets each lookup index its characters without further checks. Comparisons
 * are exact in case and work on UTF-8 bytes, so ° and Ω count as two.
 */
#include "units/base_units.h"

#include "num/constants.h"

namespace mk {

namespace {

// The integer arguments are the exponents of kg, m, s, A, K, mol, cd and rad, in the order the
// dimension array uses. They are taken as int so the tables can use plain literals; the casts are
// needed because braces reject narrowing. A newton, kg m/s², is thus 1, 1, -2 and five zeros.
constexpr BaseUnit U(int kg, int m, int s, int A, int K, int mol, int cd, int rad, double factor, bool prefixable) {
  return BaseUnit{{static_cast<std::int8_t>(kg), static_cast<std::int8_t>(m), static_cast<std::int8_t>(s),
                   static_cast<std::int8_t>(A), static_cast<std::int8_t>(K), static_cast<std::int8_t>(mol),
                   static_cast<std::int8_t>(cd), static_cast<std::int8_t>(rad)},
                  factor, prefixable};
}

// Short names for the last argument of U, which says whether a prefix may precede the symbol.
constexpr bool yes = true, no = false;
constexpr BaseUnit kNewton = U(1, 1, -2, 0, 0, 0, 0, 0, 1, yes);
constexpr BaseUnit kJoule = U(1, 2, -2, 0, 0, 0, 0, 0, 1, yes);
constexpr BaseUnit kWatt = U(1, 2, -3, 0, 0, 0, 0, 0, 1, yes);
constexpr BaseUnit kPascal = U(1, -1, -2, 0, 0, 0, 0, 0, 1, yes);
constexpr BaseUnit kOhm = U(1, 2, -3, -2, 0, 0, 0, 0, 1, yes);
constexpr BaseUnit kSiemens = U(-1, -2, 3, 2, 0, 0, 0, 0, 1, yes);
constexpr BaseUnit kHour = U(0, 0, 1, 0, 0, 0, 0, 0, 3600, no);

std::optional<BaseUnit> one_char(char c) {
  switch (c) {
    case '%': return U(0, 0, 0, 0, 0, 0, 0, 0, 0.01, no);
    case 'A': return U(0, 0, 0, 1, 0, 0, 0, 0, 1, yes);
    case 'C': return U(0, 0, 1, 1, 0, 0, 0, 0, 1, yes);
    case 'F': return U(-1, -2, 4, 2, 0, 0, 0, 0, 1, yes);
    case 'H': return U(1, 2, -2, -2, 0, 0, 0, 0, 1, yes);
    case 'J': return kJoule;
    case 'K': return U(0, 0, 0, 0, 1, 0, 0, 0, 1, yes);
    case 'L': return U(0, 3, 0, 0, 0, 0, 0, 0, 0.001, yes);
    case 'N': return kNewton;
    case 'S': return kSiemens;
    case 'T': return U(1, 0, -2, -1, 0, 0, 0, 0, 1, yes);
    case 'V': return U(1, 2, -3, -1, 0, 0, 0, 0, 1, yes);
    case 'W': return kWatt;
    // The mass base is the kilogram, so the gram carries 0.001. "mg" then gives 0.001 * 0.001 =
    // 1e-6 kg.
    case 'g': return U(1, 0, 0, 0, 0, 0, 0, 0, 0.001, yes);
    case 'h': return kHour;
    case 'm': return U(0, 1, 0, 0, 0, 0, 0, 0, 1, yes);
    case 's': return U(0, 0, 1, 0, 0, 0, 0, 0, 1, yes);
    case 't': return U(1, 0, 0, 0, 0, 0, 0, 0, 1000, no);
    default: return std::nullopt;
  }
}

// Expects exactly two bytes. Each case that finds no match breaks out to the common empty result.
std::optional<BaseUnit> two_chars(std::string_view s) {
  switch (s[0]) {
    // Listed whole with prefixes barred, so "kg" is found directly and "mkg" is no unit.
    case 'k': if (s[1] == 'g') return U(1, 0, 0, 0, 0, 0, 0, 0, 1, no); break;
    case 'c': if (s[1] == 'd') return U(0, 0, 0, 0, 0, 0, 1, 0, 1, no); break;
    case 'h':
      if (s[1] == 'r') return kHour;
      if (s[1] == 'p') return U(1, 2, -3, 0, 0, 0, 0, 0, 745.6998715822702, no);
      break;
    case 'P': if (s[1] == 'a') return kPascal; break;
    case 'H': if (s[1] == 'z') return U(0, 0, -1, 0, 0, 0, 0, 0, 1, yes); break;
    case '\xCE': if (s[1] == '\xA9') return kOhm; break;  // Ω
    case 'W':
      if (s[1] == 'b') return U(1, 2, -2, -1, 0, 0, 0, 0, 1, yes);
      // One watt hour is 3600 J, and as prefixes are allowed "kWh" comes out as 1000 * 3600 =
      // 3.6e6 J.
      if (s[1] == 'h') return U(1, 2, -2, 0, 0, 0, 0, 0, 3600, yes);
      break;
    case 'e': if (s[1] == 'V') return U(1, 2, -2, 0, 0, 0, 0, 0, 1.602176634e-19, yes); break;
    case 'N': if (s[1] == 'm') return U(1, 2, -2, 0, 0, 0, 0, 0, 1, no); break;
    case 'f': if (s[1] == 't') return U(0, 1, 0, 0, 0, 0, 0, 0, 0.3048, no); break;
    case 'm': if (s[1] == 'i') return U(0, 1, 0, 0, 0, 0, 0, 0, 1609.344, no); break;
    case 'y':
      if (s[1] == 'd') return U(0, 1, 0, 0, 0, 0, 0, 0, 0.9144, no);
      // A year of 365.25 days: 365.25 * 86400 = 31557600 s.
      if (s[1] == 'r') return U(0, 0, 1, 0, 0, 0, 0, 0, 31557600, no);
      break;
    case 'V': if (s[1] == 'A') return kWatt; break;
    default: break;
  }
  return std::nullopt;
}

// Expects exactly three bytes; the first selects the case and the other two are compared together.
std::optional<BaseUnit> three_chars(std::string_view s) {
  const std::string_view rest = s.substr(1);
  switch (s[0]) {
    case 'm':
      if (rest == "ol") return U(0, 0, 0, 0, 0, 1, 0, 0, 1, yes);
      if (rest == "in") return U(0, 0, 1, 0, 0, 0, 0, 0, 60, no);
      if (rest == "ph") return U(0, 1, -1, 0, 0, 0, 0, 0, 0.44704, no);
      if (rest == "ho") return U(-1, -2, 3, 2, 0, 0, 0, 0, 1, no);
      break;
    case 'r':
      if (rest == "ad") return U(0, 0, 0, 0, 0, 0, 0, 1, 1, yes);
      // One turn per minute in radians per second, 2π / 60, hence the rad exponent beside the
      // inverse second.
      if (rest == "pm") return U(0, 0, -1, 0, 0, 0, 0, 1, 0.10471975511965977, no);
      break;
    case 'd': if (rest == "ay") return U(0, 0, 1, 0, 0, 0, 0, 0, 86400, no); break;
    case 'a': if (rest == "tm") return U(1, -1, -2, 0, 0, 0, 0, 0, 101325, no); break;
    case 'b': if (rest == "ar") return U(1, -1, -2, 0, 0, 0, 0, 0, 100000, yes); break;
    case 'o': if (rest == "hm") return kOhm; break;
    case 'c': if (rest == "al") return U(1, 2, -2, 0, 0, 0, 0, 0, 4.184, yes); break;
    case 'C': if (rest == "al") return U(1, 2, -2, 0, 0, 0, 0, 0, 4184, no); break;
    case 'v': if (rest == "ar") return kWatt; break;
    case 'V': if (rest == "Ar") return kWatt; break;
    default: break;
  }
  return std::nullopt;
}

// The factor is passed apart from b so that a prefixed symbol can supply its product. The table's
// whole exponents become fractions over 1.
Unit to_unit(const BaseUnit& b, double factor) {
  Unit u;
  for (int i = 0; i < kBaseDimensions; ++i) u.dim.exp[i] = Rational{b.exps[i], 1};
  u.scale = factor;
  return u;
}

// Index 7 is the radian in the order of U. turn is how many of the unit make one full turn: 360
// for degrees, 1 for revolutions.
Unit angle(double scale, double turn) {
  Unit u;
  u.dim.exp[7] = Rational{1, 1};
  u.scale = scale;
  u.turn = turn;
  return u;
}

// Index 4 is the kelvin. The offset is the kelvin reading of 0 °C, something BaseUnit as built by
// U has no place for, which is why Celsius is made here.
Unit celsius() {
  Unit u;
  u.dim.exp[4] = Rational{1, 1};
  u.offset = 273.15;
  return u;
}

// One degree in radians, π / 180.
constexpr double kDegree = 0.017453292519943295;

std::optional<Unit> special_symbol(std::string_view s) {
  switch (s.size()) {
    case 2: if (s == "\xC2\xB0") return angle(kDegree, 360.0); break;  // °
    case 3:
      if (s == "deg") return angle(kDegree, 360.0);
      if (s == "rev") return angle(2 * num::kPi, 1.0);
      // The literal is split because C is a hex digit: written in one piece, it would be taken as
      // part of the \xB0 escape.
      if (s == "\xC2\xB0" "C") return celsius();  // °C
      break;
    case 4: if (s == "degC") return celsius(); break;
    default: break;
  }
  return std::nullopt;
}

// The prefix factor and its length in bytes, or none.
std::optional<std::pair<double, std::size_t>> prefix_of(std::string_view s) {
  switch (s[0]) {
    case 'G': return std::pair{1e9, std::size_t{1}};
    case 'M': return std::pair{1e6, std::size_t{1}};
    case 'k': return std::pair{1e3, std::size_t{1}};
    case 'c': return std::pair{0.01, std::size_t{1}};
    case 'm': return std::pair{0.001, std::size_t{1}};
    case 'u': return std::pair{1e-6, std::size_t{1}};
    case 'n': return std::pair{1e-9, std::size_t{1}};
    case 'p': return std::pair{1e-12, std::size_t{1}};
    case 'f': return std::pair{1e-15, std::size_t{1}};
    // Micro is accepted as the micro sign and as the Greek letter, each two bytes long. The second
    // byte has to be checked because ° also starts with C2 and Ω with CE.
    case '\xC2': if (s.size() > 1 && s[1] == '\xB5') return std::pair{1e-6, std::size_t{2}}; break;  // µ
    case '\xCE': if (s.size() > 1 && s[1] == '\xBC') return std::pair{1e-6, std::size_t{2}}; break;  // μ
    default: break;
  }
  return std::nullopt;
}

}  // namespace

// The length picks the table and so guarantees that the bytes the lookup reads exist. Prefixes are
// not handled here.
std::optional<BaseUnit> base_unit(std::string_view s) {
  switch (s.size()) {
    case 1: return one_char(s[0]);
    case 2: return two_chars(s);
    case 3: return three_chars(s);
    case 4: if (s == "mmHg") return U(1, -1, -2, 0, 0, 0, 0, 0, 133.322387415, no); break;
    default: break;
  }
  return std::nullopt;
}

// Whole symbols win over a prefix reading, so "m" is the metre and "min" the minute. The empty
// check must come first, since prefix_of reads the first byte.
std::optional<Unit> unit_of_symbol(std::string_view s) {
  if (s.empty()) return std::nullopt;
  if (auto b = base_unit(s)) return to_unit(*b, b->factor);
  if (auto u = special_symbol(s)) return u;
  // Something must follow the prefix, so "k" alone is no unit. Only base_unit is asked about the
  // rest, which keeps prefixes off degrees, revolutions and Celsius, and "kh" fails because the
  // hour bars them.
  if (auto p = prefix_of(s); p && s.size() > p->second) {
    if (auto b = base_unit(s.substr(p->second)); b && b->prefixable) return to_unit(*b, p->first * b->factor);
  }
  return std::nullopt;
}

}  // namespace mk
