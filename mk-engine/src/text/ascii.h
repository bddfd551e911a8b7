#pragma once
// The ASCII letters and digits, for texts whose syntax is ASCII (numbers, names, format
// specifications, patterns). Any other character, or a byte of a longer UTF-8 sequence, is
// neither a letter nor a digit here.

namespace mk::text {

constexpr bool is_ascii_digit(char32_t c) { return c >= '0' && c <= '9'; }
constexpr bool is_ascii_letter(char32_t c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
constexpr char ascii_upper(char c) { return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c; }
constexpr char ascii_lower(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }

}  // namespace mk::text
