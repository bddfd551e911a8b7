// Character positions in UTF-8 texts: the runtime counts Unicode scalar values, the
// engine counts bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace pyre {

inline bool is_continuation_byte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// The number of characters in the first `bytes` bytes of the text.
inline size_t chars_before(std::string_view text, size_t bytes) {
  size_t n = 0;
  for (size_t i = 0; i < bytes && i < text.size(); ++i) n += !is_continuation_byte(text[i]);
  return n;
}

inline size_t char_count(std::string_view text) { return chars_before(text, text.size()); }

// The byte offset of a character position, the position clamped to 0..length first.
inline size_t byte_offset_of(std::string_view text, int64_t position) {
  if (position <= 0) return 0;
  size_t chars = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (is_continuation_byte(text[i])) continue;
    if (chars == uint64_t(position)) return i;
    ++chars;
  }
  return text.size();
}

}  // namespace pyre
