/*
 * Turns number texts into 64-bit integers and doubles, and measures how much of a text is a
 * number. The parsers check the form themselves before calling std::from_chars, which has its own
 * grammar, and give none when the form fails. parse_float_text is the lenient entry: it trims,
 * tries the non-finite words, checks and drops underscores, then hands the plain decimal to
 * decimal_to_double.
 */
#include "json/decimal.h"

#include <charconv>
#include <limits>

#include "text/ascii.h"
#include "text/utf8.h"

namespace mk::json {

namespace {

using text::is_ascii_digit;

bool all_digits(std::string_view s) {
  // An empty text has no digits, so "" and a lone sign are refused by the integer parsers.
  if (s.empty()) return false;
  for (char c : s)
    if (!is_ascii_digit(c)) return false;
  return true;
}

bool equals_ascii_lower(std::string_view s, std::string_view lower) {
  if (s.size() != lower.size()) return false;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (text::ascii_lower(s[i]) != lower[i]) return false;
  }
  return true;
}

}  // namespace

std::optional<double> non_finite_word(std::string_view s) {
  const bool negative = text::take_sign(s);
  constexpr double kInfinity = std::numeric_limits<double>::infinity();
  if (equals_ascii_lower(s, "inf") || equals_ascii_lower(s, "infinity")) return negative ? -kInfinity : kInfinity;
  if (equals_ascii_lower(s, "nan")) return std::numeric_limits<double>::quiet_NaN();
  return std::nullopt;
}

std::optional<std::int64_t> parse_i64(std::string_view s) {
  const bool negative = text::take_sign(s);
  if (!all_digits(s)) return std::nullopt;
  std::uint64_t magnitude = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), magnitude);
  if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
  constexpr std::uint64_t kMaxPositive = std::numeric_limits<std::int64_t>::max();
  if (negative) {
    if (magnitude > kMaxPositive + 1) return std::nullopt;
    // Subtracting in unsigned arithmetic reaches the lowest value without signed overflow: for
    // "-9223372036854775808" the magnitude is 2^63, one more than the largest positive value.
    return static_cast<std::int64_t>(0 - magnitude);
  }
  if (magnitude > kMaxPositive) return std::nullopt;
  return static_cast<std::int64_t>(magnitude);
}

std::optional<std::uint64_t> parse_u64(std::string_view s) {
  // Just "+" is removed, so a text with "-" fails the digit check, "-0" included.
  if (!s.empty() && s[0] == '+') s.remove_prefix(1);
  if (!all_digits(s)) return std::nullopt;
  std::uint64_t value = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
  if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
  return value;
}

std::optional<double> decimal_to_double(std::string_view s) {
  const bool negative = text::take_sign(s);
  // Check the form, and note where the first significant digit stands for the range test below.
  std::size_t i = 0;
  std::size_t int_digits = 0, mantissa_digits = 0;
  long long first_nonzero = -1;  // index among the mantissa digits
  while (i < s.size() && is_ascii_digit(s[i])) {
    if (s[i] != '0' && first_nonzero < 0) first_nonzero = static_cast<long long>(mantissa_digits);
    ++i, ++int_digits, ++mantissa_digits;
  }
  if (i < s.size() && s[i] == '.') {
    ++i;
    while (i < s.size() && is_ascii_digit(s[i])) {
      if (s[i] != '0' && first_nonzero < 0) first_nonzero = static_cast<long long>(mantissa_digits);
      ++i, ++mantissa_digits;
    }
  }
  if (mantissa_digits == 0) return std::nullopt;
  long long exponent = 0;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    ++i;
    bool exp_negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) exp_negative = s[i++] == '-';
    if (i == s.size()) return std::nullopt;
    while (i < s.size() && is_ascii_digit(s[i])) {
      // Growth stops once the exponent reaches 1000000000, so it stays below 10^10 and cannot
      // overflow, while further digits are still consumed as part of the form.
      if (exponent < 1000000000) exponent = exponent * 10 + (s[i] - '0');
      ++i;
    }
    if (exp_negative) exponent = -exponent;
  }
  if (i != s.size()) return std::nullopt;

  double value = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value, std::chars_format::general);
  // from_chars reports the same error for too large and too small and leaves value unset, so the
  // position of the first significant digit decides which it was.
  if (ec == std::errc::result_out_of_range) {
    // The value is 0.d... x 10^k with k the position of the first significant digit.
    const long long k = static_cast<long long>(int_digits) - first_nonzero + exponent;
    // For "1e999" k is 1 - 0 + 999 = 1000, giving infinity; for "0.001e-400" it is 1 - 3 - 400 =
    // -402, giving zero.
    value = k > 0 ? std::numeric_limits<double>::infinity() : 0.0;
  } else if (ec != std::errc() || end != s.data() + s.size()) {
    return std::nullopt;
  }
  return negative ? -value : value;
}

std::size_t leading_decimal_length(std::string_view s) {
  const auto digits_from = [s](std::size_t i) {
    std::size_t end = i;
    while (end < s.size() && is_ascii_digit(s[end])) ++end;
    return end - i;
  };
  std::size_t i = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  const std::size_t whole = digits_from(i);
  i += whole;
  if (i < s.size() && s[i] == '.') {
    const std::size_t fraction = digits_from(i + 1);
    if (whole == 0 && fraction == 0) return 0;
    i += 1 + fraction;
  } else if (whole == 0) {
    return 0;
  }
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    std::size_t j = i + 1;
    if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
    // An exponent counts just when a digit follows it; otherwise i stays before the "e", which is
    // left to the caller as part of the rest.
    if (const std::size_t exponent = digits_from(j); exponent > 0) i = j + exponent;
  }
  return i;
}

std::optional<double> parse_float_text(std::string_view text) {
  std::string_view s = text::trim(text);
  if (s.empty()) return std::nullopt;
  // Tried before the sign is taken below, because non_finite_word reads the sign itself.
  if (auto word = non_finite_word(s)) return word;
  const bool negative = text::take_sign(s);
  if (s.empty()) return std::nullopt;

  std::string plain;
  if (s.find('_') != std::string_view::npos) {
    for (std::size_t i = 0; i < s.size(); ++i) {
      if (s[i] != '_') continue;
      // Both neighbours must be digits, so "1_000" passes while "1__0", "_1" and "1_.5" are
      // refused.
      if (i == 0 || i + 1 == s.size() || !is_ascii_digit(s[i - 1]) || !is_ascii_digit(s[i + 1])) return std::nullopt;
    }
    for (char c : s)
      if (c != '_') plain += c;
    // s now views plain, which is declared outside this block so that it outlives the view.
    s = plain;
  }
  bool any_digit = false;
  for (char c : s) {
    if (is_ascii_digit(c)) any_digit = true;
    else if (c != '+' && c != '-' && c != '.' && c != 'e' && c != 'E') return std::nullopt;
  }
  // A second sign must be refused here: decimal_to_double takes a sign of its own and would read
  // "+-5" as -5. Testing any_digit first also ensures that s[0] exists.
  if (!any_digit || s[0] == 'e' || s[0] == 'E' || s[0] == '+' || s[0] == '-') return std::nullopt;
  auto value = decimal_to_double(s);
  if (!value) return std::nullopt;
  return negative ? -*value : *value;
}

}  // namespace mk::json
