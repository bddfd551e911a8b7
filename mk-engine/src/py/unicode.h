// The Unicode case mappings the runtime's text operations use. Texts are walked by the one
// UTF-8 codec in text/utf8.h.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "text/utf8.h"

namespace py {

// Full Unicode case mappings (one character may become several: "ß" upper is "SS";
// a capital sigma ending a word lower-cases to the final sigma).
std::string utf8_upper(std::string_view s);
std::string utf8_lower(std::string_view s);
// The full uppercase mapping of one character.
std::string char_upper(char32_t cp);

// Older names of the codec's operations, for the callers not yet moved to text/utf8.h.
inline size_t utf8_count(std::string_view s) { return mk::text::count_chars(s); }
inline size_t utf8_offset(std::string_view s, size_t index) { return mk::text::char_offset(s, index); }
inline std::vector<std::string_view> utf8_chars(std::string_view s) { return mk::text::split_chars(s); }
inline char32_t utf8_decode(std::string_view s, size_t& pos) { return mk::text::next_code_point(s, pos); }
inline std::string utf8_sanitize(std::string_view bytes) { return mk::text::to_valid_utf8(bytes); }
inline bool is_decimal(char32_t cp) { return mk::text::is_decimal_digit(cp); }
// Bytes of the character whose first byte is `lead`.
inline size_t utf8_char_len(unsigned char lead) noexcept {
  return lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
}

}  // namespace py
