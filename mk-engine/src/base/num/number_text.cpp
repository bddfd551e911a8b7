/*
 * Writes doubles, floats, 64-bit integers and GMP integers as decimal text, and rounds a double by
 * way of such a text. Apart from special values and a shortcut for whole numbers, the
 * floating-point writers pass the absolute value to std::to_chars in scientific form, split the
 * result into a digit string and a decimal exponent, and place the point and zeros themselves. The
 * sign is therefore put in front first, read with signbit so that -0 keeps it. The layouts differ
 * in when an exponent appears and in which trailing zeros stay.
 */
#include "num/number_text.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "num/saturate.h"

namespace num {

namespace {

// The two digits of v start at index 2 * v: 42 is read from indexes 84 and 85.
constexpr char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// The exponent suffix: "e", its sign, at least two digits.
void append_exponent(std::string& out, int e) {
  // An exponent of -7 gives "e-07", 16 gives "e+16" and 123 gives "e+123".
  out += 'e';
  out += e < 0 ? '-' : '+';
  unsigned m = unsigned(e < 0 ? -e : e);
  if (m < 10) out += '0';
  out += std::to_string(m);
}

// Digits and decimal exponent of a scientific text "d.ddde[+-]XX" from to_chars.
struct Scientific {
  std::string digits;  // d1 d2 ... dk
  // The value is d1.d2...dk times ten to this power: "1.25e+02" splits into digits "125" and
  // exponent 2.
  int exponent = 0;    // of d1
};

Scientific split_scientific(const char* first, const char* last) {
  Scientific s;
  const char* e = first;
  while (e < last && *e != 'e') ++e;
  for (const char* p = first; p < e; ++p)
    if (*p != '.') s.digits += *p;
  const char* exp_first = e + 1;
  // std::from_chars accepts a minus sign but no plus; left in place, the plus would stop the parse
  // and leave the exponent at 0.
  if (exp_first < last && *exp_first == '+') ++exp_first;
  std::from_chars(exp_first, last, s.exponent);
  return s;
}

// Meant for digits after the point only; zeros taken off a whole part would change the value.
void strip_trailing_zeros(std::string& s) {
  while (!s.empty() && s.back() == '0') s.pop_back();
}

// The shortest digits that read back to the same value of its type, laid out without an
// exponent; "NaN", "inf" and "-inf" for the special values.
template <typename Float>
std::string plain_shortest(Float x) {
  if (std::isnan(x)) return "NaN";
  if (std::isinf(x)) return x < 0 ? "-inf" : "inf";
  char buf[64];
  const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, std::fabs(x), std::chars_format::scientific);
  const Scientific s = split_scientific(buf, end);
  std::string out = std::signbit(x) ? "-" : "";
  const int digits = static_cast<int>(s.digits.size());
  if (s.exponent < 0) {
    // For 1.5e-07 the exponent -7 puts six zeros between "0." and "15".
    out += "0." + std::string(static_cast<std::size_t>(-s.exponent - 1), '0') + s.digits;
  } else if (s.exponent + 1 >= digits) {
    // The digits end at or before the units place, so zeros fill up to it: 1e20 has one digit and
    // exponent 20, which adds twenty zeros.
    out += s.digits + std::string(static_cast<std::size_t>(s.exponent + 1 - digits), '0');
  } else {
    out += s.digits.substr(0, static_cast<std::size_t>(s.exponent + 1)) + "." +
           s.digits.substr(static_cast<std::size_t>(s.exponent + 1));
  }
  return out;
}

}  // namespace

std::string int_repr(int64_t n) {
  // The largest magnitude, 2^63, has 19 digits, and the sign is added outside the buffer.
  char buf[20];
  char* end = buf + sizeof buf;
  char* p = end;
  // Negating in unsigned arithmetic wraps correctly for the most negative value, whose magnitude
  // does not fit in int64_t.
  uint64_t m = n < 0 ? 0 - uint64_t(n) : uint64_t(n);
  // Digits are filled in from the back, two per division: 12345 writes 45, then 23, and leaves 1
  // for the last step.
  while (m >= 100) {
    unsigned pair = unsigned(m % 100) * 2;
    m /= 100;
    *--p = kDigitPairs[pair + 1];
    *--p = kDigitPairs[pair];
  }
  if (m >= 10) {
    unsigned pair = unsigned(m) * 2;
    *--p = kDigitPairs[pair + 1];
    *--p = kDigitPairs[pair];
  } else {
    *--p = char('0' + m);
  }
  std::string out;
  out.reserve(size_t(end - p) + 1);
  if (n < 0) out += '-';
  out.append(p, end);
  return out;
}

std::optional<std::string> bigint_decimal_text(const mpz_class& n) {
  // 10^4300 lies between 2^14284 and 2^14285, so the bit length alone settles nearly every case.
  // The costly conversion is skipped for huge integers, and digits are counted only in the narrow
  // band between the limits.
  constexpr size_t kAlwaysFits = 14284;   // every integer of at most this many bits fits
  constexpr size_t kNeverFits = 14289;    // every integer of this many bits or more is too long
  size_t bits = sgn(n) == 0 ? 0 : mpz_sizeinbase(n.get_mpz_t(), 2);
  if (bits >= kNeverFits) return std::nullopt;
  std::string text = n.get_str(10);
  if (bits > kAlwaysFits) {
    size_t digits = text.size() - (text[0] == '-' ? 1 : 0);
    if (digits > size_t(kIntMaxStrDigits)) return std::nullopt;
  }
  return text;
}

std::string float_repr(double x) {
  // Whole numbers below 2^53 are the commonest doubles in answers; their shortest text is their
  // digits and ".0", so they skip the general search for the shortest digits.
  if (x == std::trunc(x) && std::fabs(x) < 0x1p53 && x != 0.0) {
    char buf[24];
    auto r = std::to_chars(buf, buf + sizeof buf, static_cast<std::int64_t>(x));
    std::string out(buf, r.ptr);
    out += ".0";
    return out;
  }
  if (std::isnan(x)) return "nan";
  if (std::isinf(x)) return x > 0 ? "inf" : "-inf";
  // Zero is kept out of the whole-number shortcut because the cast to an integer would lose the
  // sign of -0.0.
  if (x == 0) return std::signbit(x) ? "-0.0" : "0.0";
  char buf[40];
  auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(x), std::chars_format::scientific);
  Scientific s = split_scientific(buf, res.ptr);
  const int k = int(s.digits.size());
  const int e = s.exponent;
  std::string out = std::signbit(x) ? "-" : "";
  // The exponent decides the layout: 0.0001 has -4 and stays fixed, 1e16 has 16 and becomes
  // "1e+16".
  if (e < -4 || e > 15) {
    out += s.digits[0];
    if (k > 1) {
      out += '.';
      out.append(s.digits, 1);
    }
    append_exponent(out, e);
  } else if (e < 0) {
    out += "0.";
    out.append(size_t(-e - 1), '0');
    out += s.digits;
  } else if (e + 1 < k) {
    out.append(s.digits, 0, size_t(e + 1));
    out += '.';
    out.append(s.digits, size_t(e + 1));
  } else {
    // Only whole numbers from 2^53 to below 1e16 get here, as smaller ones took the shortcut.
    out += s.digits;
    out.append(size_t(e + 1 - k), '0');
    out += ".0";
  }
  return out;
}

std::string format_significant(double x, unsigned digits) {
  constexpr unsigned kMaxDigits = 65536;
  // At least one digit is needed because the precision passed below is n - 1; the upper bound
  // limits the buffer.
  const int n = int(digits == 0 ? 1 : digits > kMaxDigits ? kMaxDigits : digits);
  if (std::isnan(x)) return "nan";
  if (std::isinf(x)) return x > 0 ? "inf" : "-inf";
  std::string out = std::signbit(x) ? "-" : "";
  if (x == 0) return out + "0";
  // Exactly n digits, correctly rounded with ties to even: d1.d2...dn e E.
  std::string buf(size_t(n) + 16, '\0');
  auto res = std::to_chars(buf.data(), buf.data() + buf.size(), std::fabs(x),
                           std::chars_format::scientific, n - 1);
  Scientific s = split_scientific(buf.data(), res.ptr);
  const int e = s.exponent;
  // The exponent is read after rounding, which can raise it: 999.6 to three digits is 1.00e+03, so
  // it prints as "1e+03".
  if (e < -4 || e >= n) {
    std::string tail = s.digits.substr(1);
    strip_trailing_zeros(tail);
    out += s.digits[0];
    if (!tail.empty()) {
      out += '.';
      out += tail;
    }
    append_exponent(out, e);
  } else if (e < 0) {
    std::string frac(size_t(-e - 1), '0');
    frac += s.digits;
    strip_trailing_zeros(frac);
    out += "0.";
    out += frac;
  } else {
    // Here e + 1 is at most n, so the cut is in range: 12.5 to four digits has "1250", cut into
    // "12" and "50", and prints as "12.5".
    std::string frac = s.digits.substr(size_t(e + 1));
    strip_trailing_zeros(frac);
    out.append(s.digits, 0, size_t(e + 1));
    if (!frac.empty()) {
      out += '.';
      out += frac;
    }
  }
  return out;
}

double rounded_significant(double x, unsigned digits) {
  return std::strtod(format_significant(x, digits).c_str(), nullptr);
}

std::string plain_decimal(double x) { return plain_shortest(x); }

// The float instantiation finds the shortest digits for single precision: 0.1f gives "0.1", where
// widening it to double first would give a longer text.
std::string float32_text(float x) { return plain_shortest(x); }

std::string below_smallest_number(std::string_view who, double exponent) {
  // Rounding the exponent down turns -320.5 into "1e-321"; saturation keeps the cast defined for
  // an infinite or NaN exponent.
  return "with these inputs, " + std::string(who) + " comes out at about 1e" + int_repr(saturated_int64(std::floor(exponent))) +
         ", smaller than the smallest number this program can represent (about 1e-308): it is effectively zero";
}

}  // namespace num
