// Number literals: integers in four radixes, decimals read to the nearest double, and
// imaginary literals, which are recognised but carry no value.
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

#include "symparse/syntax.h"
#include "text/ascii.h"
#include "text/utf8.h"

namespace symparse {
namespace {

using mk::text::is_ascii_digit;

bool is_hex_char(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

// Removes the underscores between digits; none when one stands first, last, or beside a
// character that is not a hexadecimal digit.
std::optional<std::string> strip_digit_underscores(std::string_view s) {
  // This test also keeps the neighbour accesses s[i - 1] and s[i + 1] below within the text. Two
  // underscores in a row fail there, since an underscore is not a hexadecimal digit.
  if (!s.empty() && (s.front() == '_' || s.back() == '_')) return std::nullopt;
  std::string out;
  out.reserve(s.size());
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] != '_') {
      out += s[i];
    } else if (!is_hex_char(s[i - 1]) || !is_hex_char(s[i + 1])) {
      return std::nullopt;
    }
  }
  return out;
}

// True for an empty text as well, so a caller that needs at least one digit must check that
// itself.
bool all_digits(std::string_view s) {
  for (char c : s)
    if (!is_ascii_digit(c)) return false;
  return true;
}

SyntaxPtr int_node(const std::string& digits, int radix) {
  auto n = std::make_unique<SyntaxNode>();
  n->kind = SyntaxKind::IntLiteral;
  n->weight = 1;
  // set_str returns nonzero when the text is not a number in that radix, which includes an empty
  // text.
  if (n->integer.set_str(digits, radix) != 0) return nullptr;
  return n;
}

// Expects lowercase text that starts with 0x, 0o or 0b, as checked by parse_number_literal.
SyntaxPtr radix_literal(std::string_view s) {
  const int radix = s[1] == 'x' ? 16 : s[1] == 'o' ? 8 : 2;
  std::string_view rest = s.substr(2);
  // One underscore may follow the prefix, as in 0x_ff; a second one would then stand first and be
  // refused.
  if (!rest.empty() && rest.front() == '_') rest.remove_prefix(1);
  auto digits = strip_digit_underscores(rest);
  if (!digits || digits->empty()) return nullptr;
  for (char c : *digits) {
    // The underscore check accepts hexadecimal digits for every radix, so the real range is tested
    // here: 0b12 fails because 2 >= 2. The 99 makes other characters fail in all radixes.
    const int d = is_ascii_digit(c) ? c - '0' : (c >= 'a' && c <= 'f') ? c - 'a' + 10 : 99;
    if (d >= radix) return nullptr;
  }
  return int_node(*digits, radix);
}

// The double nearest to a checked decimal text; infinity beyond the double range and
// zero below it.
double nearest_double(const std::string& text, std::string_view mantissa, long exponent) {
  double value = 0.0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
  if (ec != std::errc::result_out_of_range) return value;
  // Out of range: the decimal magnitude tells overflow from underflow, hundreds of orders apart.
  const size_t point = mantissa.find('.');
  // Finds roughly where the first nonzero digit stands relative to the point. 1e400 gives 400 + 1
  // - 0 = 401, so infinity; 0.01e-400 gives -400 + 1 - 2 = -401, so zero.
  const long int_digits = static_cast<long>(point == std::string_view::npos ? mantissa.size() : point);
  long first_nonzero = 0;
  for (char c : mantissa) {
    if (c == '.') continue;
    if (c != '0') break;
    ++first_nonzero;
  }
  return exponent + int_digits - first_nonzero > 0 ? std::numeric_limits<double>::infinity() : 0.0;
}

SyntaxPtr decimal_literal(std::string_view s) {
  auto text = strip_digit_underscores(s);
  if (!text) return nullptr;
  if (all_digits(*text)) {
    // As in Python, 012 is refused but a run of zeros such as 000 is a valid zero.
    if (text->size() > 1 && (*text)[0] == '0' && text->find_first_not_of('0') != std::string::npos) return nullptr;
    return int_node(*text, 10);
  }
  const size_t e = text->find('e');
  const std::string_view mantissa = std::string_view(*text).substr(0, e);
  long exponent = 0;
  if (e != std::string::npos) {
    std::string_view exp = std::string_view(*text).substr(e + 1);
    const bool negative = mk::text::take_sign(exp);
    if (exp.empty() || !all_digits(exp)) return nullptr;
    // The clamp bounds the sum. Only the out-of-range decision uses this number; from_chars reads
    // the exponent from the text itself.
    for (char c : exp) exponent = std::min(exponent * 10 + (c - '0'), 1000000000L);
    if (negative) exponent = -exponent;
  }
  // 1. and .5 pass, while a lone point, a missing mantissa as in e5, and a second point do not.
  if (mantissa.empty() || mantissa == "." || mantissa.find('.') != mantissa.rfind('.')) return nullptr;
  for (char c : mantissa)
    if (!is_ascii_digit(c) && c != '.') return nullptr;
  if (mantissa.find('.') == std::string_view::npos && e == std::string::npos) return nullptr;
  auto n = std::make_unique<SyntaxNode>();
  n->kind = SyntaxKind::FloatLiteral;
  n->weight = 1;
  n->real = nearest_double(*text, mantissa, exponent);
  return n;
}

}  // namespace

SyntaxPtr parse_number_literal(std::string_view literal) {
  const std::string s = mk::text::ascii_lower(literal);
  if (s.size() > 1 && s[0] == '0' && (s[1] == 'x' || s[1] == 'o' || s[1] == 'b')) return radix_literal(s);
  if (!s.empty() && s.back() == 'j') {
    // The part before the j must be a literal of its own, so a lone j is refused. Its value is
    // dropped and only a Constant remains.
    if (!parse_number_literal(std::string_view(s).substr(0, s.size() - 1))) return nullptr;
    auto n = std::make_unique<SyntaxNode>();
    n->kind = SyntaxKind::Constant;
    n->weight = 1;
    return n;
  }
  return decimal_literal(s);
}

}  // namespace symparse
