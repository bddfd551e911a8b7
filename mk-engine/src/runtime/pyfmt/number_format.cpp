/*
 * Renders floats and integers under a format spec. Both entry points parse the spec, build the
 * digits, and hand sign and body separately to pad_formatted. They differ on a spec they can't
 * use: the integer path returns an empty optional so that its caller can try another rendering,
 * while the float path reads a refused spec leniently and always yields some text. Grouping is
 * done on finished digit text, before padding.
 */
#include "pyfmt/number_format.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "num/number_text.h"
#include "py/text.h"
#include "pyfmt/format_spec.h"
#include "text/utf8.h"

namespace pyfmt {
namespace {

using mk::text::is_ascii_digit;
using mk::text::is_ascii_letter;

// The cap is applied while the number is still 64 bits wide; a bare cast would turn 4294967299
// into 3.
unsigned significant_count(uint64_t p) {
  return unsigned(std::min<uint64_t>(p, max_significant_digits));
}

std::string chars_of(double x, std::chars_format form, uint64_t precision) {
  const int p = int(std::min(precision, max_fixed_precision));
  // The largest double has 309 digits before the point, so with the sign, the point and p decimals
  // the 340 spare bytes are enough in fixed form, and scientific form is shorter. That is why the
  // error code of to_chars isn't examined.
  std::string out(size_t(p) + 340, '\0');
  const auto r = std::to_chars(out.data(), out.data() + out.size(), x, form, p);
  out.resize(size_t(r.ptr - out.data()));
  return out;
}

// The exact value rounded to `decimals` digits after the point in scientific form.
std::string format_exponent(double x, uint64_t decimals) {
  if (!std::isfinite(x)) return num::format_significant(x, 6);
  return chars_of(x, std::chars_format::scientific, decimals);
}

// The renderings shared by parsed and leniently read specs.
std::string render_core(double x, bool plus, char grouping, std::optional<uint64_t> precision,
                        std::string_view type) {
  const bool commas = grouping == ',';
  std::string out;
  if (type.empty()) {
    // Without a type, precision counts significant digits rather than decimals, and defaults to
    // 12.
    out = num::format_significant(x, precision ? significant_count(*precision) : 12);
    if (commas) out = group_thousands(out);
  } else if (type == "f" || type == "F") {
    out = format_fixed(x, precision.value_or(6), commas);
  } else if (type == "%") {
    out = format_fixed(x * 100.0, precision.value_or(6), commas) + "%";
  } else if (type == "e" || type == "E") {
    out = format_exponent(x, precision.value_or(6));
  } else if (type == "g" || type == "G") {
    out = num::format_significant(x, significant_count(precision.value_or(6)));
    if (commas) out = group_thousands(out);
  } else {
    // An unknown type is not an error: the plain repr is used, and of the other arguments only
    // plus still has an effect.
    out = num::float_repr(x);
  }
  // The plus goes in after grouping because group_thousands skips only a '-'; a leading '+' would
  // end its digit run at once.
  if (plus && (out.empty() || out[0] != '-')) out.insert(out.begin(), '+');
  return out;
}

// A spec the parser refuses: "+" and "," up front, ".digits" before the first letter or
// "%", and the rest as the type.
std::string render_lenient(double x, std::string_view s) {
  // No padding happens on this path. For ",.+2f", which the parser refuses because '+' follows the
  // point, this finds grouping ',', middle ".+2", precision 2 and type "f".
  size_t i = 0;
  bool plus = false;
  char grouping = 0;
  if (i < s.size() && s[i] == '+') {
    plus = true;
    ++i;
  }
  if (i < s.size() && s[i] == ',') {
    grouping = ',';
    ++i;
  }
  size_t j = i;
  while (j < s.size() && !is_ascii_letter(s[j]) && s[j] != '%') ++j;
  const std::string_view middle = s.substr(i, j - i);
  std::optional<uint64_t> precision;
  if (middle.size() >= 2 && middle[0] == '.') {
    std::string_view digits = middle.substr(1);
    if (!digits.empty() && digits[0] == '+') digits.remove_prefix(1);
    uint64_t p = 0;
    const auto r = std::from_chars(digits.data(), digits.data() + digits.size(), p);
    // The digits must be consumed to the end and fit in 64 bits. Otherwise precision stays unset
    // and render_core uses the default for the type, so an oversized precision with "f" gives 6
    // decimals.
    if (!digits.empty() && is_ascii_digit(digits[0]) && r.ec == std::errc() &&
        r.ptr == digits.data() + digits.size())
      precision = p;
  }
  return render_core(x, plus, grouping, precision, s.substr(j));
}

// Expects bare digits, since every character counts towards a group. Groups are counted from the
// right: in "1234567" separators fall where 6 and 3 digits remain, giving "1,234,567". The k > 0
// test prevents a leading separator when the length is a multiple of group.
void insert_groups(std::string& digits, char separator, size_t group) {
  std::string out;
  out.reserve(digits.size() + digits.size() / group);
  for (size_t k = 0; k < digits.size(); ++k) {
    if (k > 0 && (digits.size() - k) % group == 0) out += separator;
    out += digits[k];
  }
  digits = std::move(out);
}

std::optional<py::Result<std::string>> format_char(const mpz_class& n, const FormatSpec& spec) {
  // The range test must come before get_ui, which would drop the high bits of a large number.
  // Surrogates are refused as well, because they have no valid UTF-8 form.
  if (n < 0 || n > 0x10FFFF || (n >= 0xD800 && n <= 0xDFFF))
    return py::Result<std::string>(py::value_error("%c arg not in range(0x110000)"));
  std::string ch;
  mk::text::append_utf8(ch, char32_t(n.get_ui()));
  // Characters align left by default, while numbers pass '>'.
  return py::Result<std::string>(pad_formatted(spec, "", "", ch, '<'));
}

}  // namespace

// Only the first run of digits, after an optional minus, is grouped; the rest is copied unchanged.
// "-1234567.8912" becomes "-1,234,567.8912", and text without leading digits passes through as it
// was.
std::string group_thousands(std::string_view text) {
  std::string out;
  size_t i = 0;
  if (!text.empty() && text[0] == '-') {
    out += '-';
    i = 1;
  }
  size_t end = i;
  while (end < text.size() && is_ascii_digit(text[end])) ++end;
  std::string digits(text.substr(i, end - i));
  insert_groups(digits, ',', 3);
  out += digits;
  out.append(text.substr(end));
  return out;
}

std::string format_fixed(double x, uint64_t decimals, bool grouping) {
  // Infinities and NaN have no digits to round or group, so they leave before either step.
  if (!std::isfinite(x)) return num::format_significant(x, 6);
  std::string out = chars_of(x, std::chars_format::fixed, decimals);
  return grouping ? group_thousands(out) : out;
}

std::string format_float_spec(double x, std::string_view text) {
  if (text.empty()) return num::float_repr(x);
  const std::optional<FormatSpec> spec = parse_format_spec(text);
  if (!spec) return render_lenient(x, text);

  const bool plus = spec->sign == '+';
  std::string body;
  // A spec that gives only width, fill or alignment keeps the full repr; going through render_core
  // would cut it to 12 significant digits.
  if (!plus && !spec->grouping && !spec->precision_present && spec->type.empty())
    body = num::float_repr(x);
  else
    body = render_core(x, plus, spec->grouping,
                       spec->precision_present ? std::optional<uint64_t>(spec->precision) : std::nullopt,
                       spec->type);

  if (spec->width == 0 && spec->align == 0 && spec->sign != ' ') return body;
  std::string_view rest = body;
  // A space sign is only the starting choice: a sign already in the body replaces it below.
  std::string_view sign = spec->sign == ' ' ? " " : "";
  if (!rest.empty() && (rest[0] == '-' || rest[0] == '+')) {
    sign = rest.substr(0, 1);
    rest.remove_prefix(1);
  }
  // With the sign split off, '=' can fill behind it: 3.14159 under "+08.2f" has body "+3.14", so
  // three zeros go in after the plus, giving "+0003.14".
  return pad_formatted(*spec, sign, "", rest, '>');
}

std::optional<py::Result<std::string>> format_int_spec(const mpz_class& n, std::string_view text) {
  const std::optional<FormatSpec> spec = parse_format_spec(text);
  if (!spec) return std::nullopt;

  int radix = 0;
  bool upper = false;
  const std::string& t = spec->type;
  if (t.empty() || t == "d" || t == "n") radix = 10;
  else if (t == "b") radix = 2;
  else if (t == "o") radix = 8;
  else if (t == "x") radix = 16;
  else if (t == "X") radix = 16, upper = true;
  else if (t == "c") return format_char(n, *spec);
  else return std::nullopt;

  using Text = py::Result<std::string>;
  // Checked only after the type is known to be an integer one, so ".2f" has already gone back to
  // the caller for float rendering instead of failing here.
  if (spec->precision_present)
    return Text(py::value_error("Precision not allowed in integer format specifier"));
  if (spec->grouping == ',' && radix != 10)
    return Text(py::value_error("Cannot specify ',' with '" + t + "'."));

  // Working on the magnitude keeps the minus out of the digits, so it is neither counted in a
  // group nor placed after the prefix.
  const mpz_class magnitude = abs(n);
  std::string digits;
  if (radix == 10) {
    auto decimal = py::bigint_text(magnitude);
    if (!decimal.ok()) return Text(std::move(decimal).error());
    digits = std::move(decimal).value();
  } else {
    digits = magnitude.get_str(radix);
    if (upper) std::transform(digits.begin(), digits.end(), digits.begin(), [](char c) {
      return (c >= 'a' && c <= 'f') ? char(c - 'a' + 'A') : c;
    });
  }
  // Decimal digits group by three and other radixes by four: 1048575 under "_x" gives "f_ffff".
  if (spec->grouping) insert_groups(digits, spec->grouping, radix == 10 ? 3 : 4);

  std::string_view sign = n < 0 ? "-" : spec->sign == ' ' ? " " : spec->sign == '+' ? "+" : "";
  std::string_view prefix;
  if (spec->alternate) {
    if (radix == 2) prefix = "0b";
    else if (radix == 8) prefix = "0o";
    else if (radix == 16) prefix = upper ? "0X" : "0x";
  }
  // For -255 under "#010x" the pieces are "-", "0x" and "ff", five characters in all, and the '0'
  // flag puts five zeros after the prefix: "-0x00000ff".
  return Text(pad_formatted(*spec, sign, prefix, digits, '>'));
}

}  // namespace pyfmt
