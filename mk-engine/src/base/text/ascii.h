#pragma once
// The ASCII letters and digits, for texts whose syntax is ASCII (numbers, names, format
// specifications, patterns). Any other character, or a byte of a longer UTF-8 sequence, is
// neither a letter nor a digit here. Also how a name written with underscores is read.

#include <string>
#include <string_view>

namespace mk::text {

constexpr bool is_ascii_digit(char32_t c) { return c >= '0' && c <= '9'; }
constexpr bool is_ascii_letter(char32_t c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
constexpr char ascii_upper(char c) { return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c; }
constexpr char ascii_lower(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }

// Takes a leading '+' or '-' off a number text; true when it was '-'.
constexpr bool take_sign(std::string_view& s) {
  if (s.empty() || (s[0] != '+' && s[0] != '-')) return false;
  const bool negative = s[0] == '-';
  s.remove_prefix(1);
  return negative;
}

// A name written with underscores as the user reads it: the kind "second_moment_of_area" is
// "second moment of area".
inline std::string with_blanks(std::string_view name) {
  std::string out(name);
  for (char& c : out)
    if (c == '_') c = ' ';
  return out;
}

}  // namespace mk::text
