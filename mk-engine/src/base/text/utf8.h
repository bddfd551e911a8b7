#pragma once
// UTF-8 texts walked by characters, the one codec every part of the program uses (requests,
// questions, model data and the runtime's strings alike), and the character classes the input
// readers need. Ill-formed bytes are read, never refused: each maximal ill-formed piece (the
// longest start of a sequence that could still have become a character, or else one byte)
// reads as one U+FFFD, as ICU and the Web's decoders read it.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "text/ascii.h"

namespace mk::text {

inline constexpr char32_t kReplacementChar = 0xFFFD;

// The code point starting at s[i] (i < s.size()); i moves past it, or past the ill-formed
// piece that reads as U+FFFD.
char32_t next_non_ascii_code_point(std::string_view s, std::size_t& i);
inline char32_t next_code_point(std::string_view s, std::size_t& i) {
  const auto b = static_cast<unsigned char>(s[i]);
  if (b < 0x80) {
    ++i;
    return b;
  }
  return next_non_ascii_code_point(s, i);
}
void append_utf8(std::string& out, char32_t c);
// Characters as next_code_point reads them.
std::size_t count_chars(std::string_view s);
// The byte offset where character n starts; s.size() when the text has n characters or fewer.
std::size_t char_offset(std::string_view s, std::size_t n);
// The first n characters of s (all of it when it has n or fewer).
inline std::string_view first_chars(std::string_view s, std::size_t n) { return s.substr(0, char_offset(s, n)); }
// Whether a character starts at byte `at` of s, or s ends there: `at` is not inside a sequence
// (not on a continuation byte) and not past the end.
constexpr bool is_char_boundary(std::string_view s, std::size_t at) {
  return at <= s.size() && (at == s.size() || (static_cast<unsigned char>(s[at]) & 0xC0) != 0x80);
}
// The last character of a text that is not empty, read from the last byte not a continuation
// byte (U+FFFD when what follows it is ill-formed).
char32_t last_code_point(std::string_view s);
// The characters, each as a view into s (an ill-formed piece is one character).
std::vector<std::string_view> split_chars(std::string_view s);
bool is_valid_utf8(std::string_view s);
// The text with each ill-formed piece replaced by U+FFFD.
std::string to_valid_utf8(std::string_view s);

// The Unicode White_Space set, at which texts are trimmed and split (narrower than the
// runtime's isspace: U+001C to U+001F are not in it).
constexpr bool is_white_space(char32_t c) {
  if (c < 0x80) return c == 0x20 || (c >= 0x09 && c <= 0x0D);
  return c == 0x85 || c == 0xA0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200A) || c == 0x2028 ||
         c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

// The text without the characters `is_edge` accepts at its start or its end.
template <class IsEdge>
std::string_view trim_start_if(std::string_view s, IsEdge is_edge) {
  std::size_t i = 0;
  while (i < s.size()) {
    std::size_t j = i;
    if (!is_edge(next_code_point(s, j))) break;
    i = j;
  }
  return s.substr(i);
}
template <class IsEdge>
std::string_view trim_end_if(std::string_view s, IsEdge is_edge) {
  // Plain ASCII ends are the common case: step back over them directly. Past a longer
  // sequence the characters are read from the start, since an ill-formed tail cannot be
  // cut into characters backwards.
  std::size_t n = s.size();
  while (n > 0 && static_cast<unsigned char>(s[n - 1]) < 0x80 && is_edge(char32_t(s[n - 1]))) --n;
  if (n == 0 || static_cast<unsigned char>(s[n - 1]) < 0x80) return s.substr(0, n);
  std::size_t end = 0;
  for (std::size_t i = 0; i < n;)
    if (!is_edge(next_code_point(s, i))) end = i;
  return s.substr(0, end);
}

inline std::string_view trim_start(std::string_view s) { return trim_start_if(s, is_white_space); }
inline std::string_view trim_end(std::string_view s) { return trim_end_if(s, is_white_space); }
inline std::string_view trim(std::string_view s) { return trim_end(trim_start(s)); }
// Whether the text is empty or only white space.
inline bool is_blank(std::string_view s) { return trim_start(s).empty(); }

// Full Unicode lower-casing (multi-character mappings and the final sigma included).
std::string to_lower(std::string_view s);
// A to Z lowered; every other byte as it is.
std::string ascii_lower(std::string_view s);

// The Unicode Alphabetic property (letters, letter numbers and the marks that are part of
// words), wider than the runtime's isalpha (general category L only).
bool is_alphabetic(char32_t c);
bool is_numeric(char32_t c);
// The Unicode Uppercase and Lowercase properties (capital and small letters of every script,
// and a few symbols).
bool is_uppercase(char32_t c);
bool is_lowercase(char32_t c);
// A decimal digit of any script (general category Nd).
bool is_decimal_digit(char32_t c);
// A number character of any script: a digit, a letter number or another number (general
// categories Nd, Nl and No: "²", "Ⅻ", "½").
bool is_number_char(char32_t c);

}  // namespace mk::text
