// UTF-8 texts by characters (Unicode scalar values), and the Unicode properties and case
// mappings the runtime's text operations use. Inputs are valid UTF-8 (every Str is).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace py {

// Bytes of the character whose first byte is `lead`.
inline size_t utf8_char_len(unsigned char lead) noexcept {
  return lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
}

// Number of characters.
size_t utf8_count(std::string_view s) noexcept;
// The characters, each as a view into s.
std::vector<std::string_view> utf8_chars(std::string_view s);
// Byte offset of character `index` (0 <= index <= count); s.size() for index == count.
size_t utf8_offset(std::string_view s, size_t index) noexcept;
// Character count of the first `bytes` bytes.
size_t utf8_count_prefix(std::string_view s, size_t bytes) noexcept;
// The code point starting at s[pos]; pos advances past it.
char32_t utf8_decode(std::string_view s, size_t& pos) noexcept;
void utf8_append(std::string& out, char32_t cp);
// Replaces ill-formed sequences with U+FFFD, for bytes from outside the runtime.
std::string utf8_sanitize(std::string_view bytes);
bool utf8_valid(std::string_view bytes) noexcept;

// Full Unicode case mappings (one character may become several: "ß" upper is "SS";
// a capital sigma ending a word lower-cases to the final sigma).
std::string utf8_upper(std::string_view s);
std::string utf8_lower(std::string_view s);
// The full uppercase mapping of one character.
std::string char_upper(char32_t cp);

// Python's str.isspace for one character: category Zs or bidirectional class WS, B or S.
bool is_space(char32_t cp) noexcept;
bool is_alpha(char32_t cp) noexcept;    // categories L*
bool is_decimal(char32_t cp) noexcept;  // category Nd
bool is_alnum(char32_t cp) noexcept;

}  // namespace py
