/*
 * Reads a format spec into a FormatSpec in one left-to-right pass, then pads rendered pieces to
 * the width it asks for. Parsing works on code points, so a fill of several bytes is still one
 * character. Each optional part is tried once, in a fixed order, and text left over at the end
 * makes the whole spec invalid. The pieces reach the padding step separately so that fill can go
 * between a sign or prefix and the digits.
 */
#include "pyfmt/format_spec.h"

#include <vector>

#include "text/utf8.h"

namespace pyfmt {
namespace {

using mk::text::is_ascii_digit;

bool is_align_char(char32_t c) { return c == U'<' || c == U'>' || c == U'=' || c == U'^'; }

std::vector<char32_t> code_points(std::string_view s) {
  std::vector<char32_t> out;
  for (std::size_t i = 0; i < s.size();) out.push_back(mk::text::next_code_point(s, i));
  return out;
}

}  // namespace

std::optional<FormatSpec> parse_format_spec(std::string_view text) {
  const std::vector<char32_t> c = code_points(text);
  const std::size_t n = c.size();
  std::size_t i = 0;
  FormatSpec spec;

  // The second character is tested first because a fill may itself be an alignment character:
  // "<>5" means fill '<' and align '>', not align '<'.
  if (n >= 2 && is_align_char(c[1])) {
    spec.fill = c[0];
    spec.align = char(c[1]);
    i = 2;
  } else if (n >= 1 && is_align_char(c[0])) {
    spec.align = char(c[0]);
    i = 1;
  }
  if (i < n && (c[i] == U'+' || c[i] == U'-' || c[i] == U' ')) spec.sign = char(c[i++]);
  if (i < n && c[i] == U'z') ++i;
  if (i < n && c[i] == U'#') {
    spec.alternate = true;
    ++i;
  }
  if (i < n && c[i] == U'0') {
    spec.zero = true;
    ++i;
  }

  uint64_t width = 0;
  while (i < n && is_ascii_digit(c[i])) {
    width = width * 10 + (c[i++] - U'0');
    // Checking the cap after each digit also keeps the 64-bit accumulator from overflowing,
    // however many digits follow.
    if (width > max_format_width) return std::nullopt;
  }
  spec.width = uint32_t(width);

  if (i < n && (c[i] == U',' || c[i] == U'_')) spec.grouping = char(c[i++]);

  if (i < n && c[i] == U'.') {
    ++i;
    if (i >= n || !is_ascii_digit(c[i])) return std::nullopt;
    uint64_t p = 0;
    while (i < n && is_ascii_digit(c[i])) {
      const unsigned d = c[i++] - U'0';
      // Tests before multiplying, so p * 10 + d can't wrap around.
      if (p > (UINT64_MAX - d) / 10) return std::nullopt;
      p = p * 10 + d;
    }
    spec.precision_present = true;
    spec.precision = p;
  }

  // At most one character may remain. Any character is accepted as the type here; the renderers
  // decide what it means.
  if (n - i > 1) return std::nullopt;
  if (i < n) mk::text::append_utf8(spec.type, c[i]);

  // Runs last because an explicit alignment overrides the '0' flag: "05" gives fill '0' with '=',
  // while "<05" keeps its own fill and '<'.
  if (spec.zero && spec.align == 0) {
    spec.fill = U'0';
    spec.align = '=';
  }
  return spec;
}

std::string fill_repeat(std::size_t count, char32_t c) {
  std::string one;
  mk::text::append_utf8(one, c);
  std::string out;
  out.reserve(one.size() * count);
  for (std::size_t k = 0; k < count; ++k) out += one;
  return out;
}

std::string pad_formatted(const FormatSpec& spec, std::string_view sign, std::string_view prefix,
                          std::string_view body, char default_align) {
  const std::size_t n = mk::text::count_chars(sign) + mk::text::count_chars(prefix) +
                        mk::text::count_chars(body);
  std::string out;
  // This early return also keeps the unsigned subtraction below from wrapping when the text is
  // already wider than the field.
  if (n >= spec.width) {
    out.append(sign).append(prefix).append(body);
    return out;
  }
  const std::size_t p = spec.width - n;
  switch (spec.align ? spec.align : default_align) {
    case '<':
      out.append(sign).append(prefix).append(body) += fill_repeat(p, spec.fill);
      break;
    case '=':
      out.append(sign).append(prefix) += fill_repeat(p, spec.fill);
      out.append(body);
      break;
    case '^':
      out = fill_repeat(p / 2, spec.fill);
      // An odd remainder goes to the right: "abc" in width 6 has p = 3, so one fill before and two
      // after.
      out.append(sign).append(prefix).append(body) += fill_repeat(p - p / 2, spec.fill);
      break;
    default:  // '>'
      out = fill_repeat(p, spec.fill);
      out.append(sign).append(prefix).append(body);
      break;
  }
  return out;
}

}  // namespace pyfmt
