// The format-spec mini-language of f-string interpolations ("{x:>10.3f}"): its parsed
// form and the padding rule that every rendered kind shares.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace pyfmt {

// Widths above this make a spec invalid, so no padding is ever longer.
inline constexpr uint32_t max_format_width = 1048576;

struct FormatSpec {
  bool precision_present = false;
  uint64_t precision = 0;  // digits after the point (f, e, %) or significant digits (g, none)
  std::string type;        // zero or one character (UTF-8)
  uint32_t width = 0;
  char32_t fill = U' ';
  char sign = '-';         // '-', '+' or ' '
  char align = 0;          // 0 (the renderer's default), '<', '>', '=' or '^'
  char grouping = 0;       // 0, ',' or '_'
  bool alternate = false;  // '#'
  bool zero = false;       // '0'
};

// None when the format specifier is invalid (width beyond the cap, "." without digits, a precision
// beyond 64 bits, more than one type character).
std::optional<FormatSpec> parse_format_spec(std::string_view spec);

// `count` copies of the character `c`.
std::string fill_repeat(std::size_t count, char32_t c);

// sign + prefix + body padded to the format specifier's width with its fill character; `default_align`
// applies when the format specifier names no alignment. Widths count characters, not bytes.
std::string pad_formatted(const FormatSpec& spec, std::string_view sign, std::string_view prefix,
                          std::string_view body, char default_align);

}  // namespace pyfmt
