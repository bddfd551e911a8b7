#pragma once
// UTF-8 texts from outside the runtime (requests, questions, model data) walked by characters,
// ill-formed bytes included, and the character classes the input readers need.
#include <cstddef>
#include <string>
#include <string_view>

#include "py/white_space.h"
#include "text/ascii.h"

namespace mk::text {

// The code point starting at s[i]; i moves past it. A malformed byte reads as U+FFFD
// and is skipped on its own, so every text can be walked.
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
std::size_t count_chars(std::string_view s);

// The Unicode White_Space set.
using py::is_white_space;

std::string_view trim_start(std::string_view s);
std::string_view trim_end(std::string_view s);
inline std::string_view trim(std::string_view s) { return trim_end(trim_start(s)); }

// Full Unicode lower-casing (multi-character mappings and the final sigma included).
std::string to_lower(std::string_view s);
// A to Z lowered; every other byte as it is.
std::string ascii_lower(std::string_view s);

bool is_alphabetic(char32_t c);
bool is_numeric(char32_t c);
// The Unicode Uppercase property (capital letters of every script, and a few symbols).
bool is_uppercase(char32_t c);
// A decimal digit of any script (general category Nd).
bool is_decimal_digit(char32_t c);

}  // namespace mk::text
