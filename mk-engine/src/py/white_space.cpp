/*
 * Trims white space from one end of a UTF-8 text by whole characters, returning a view into the
 * caller's text.
 */
#include "py/white_space.h"

#include "py/unicode.h"

namespace py {

std::string_view trim_white_space_start(std::string_view s) {
  size_t pos = 0;
  while (pos < s.size()) {
    size_t next = pos;
    // Decodes through a copy of the position, so the first character to keep is not skipped.
    if (!is_white_space(utf8_decode(s, next))) break;
    pos = next;
  }
  return s.substr(pos);
}

std::string_view trim_white_space_end(std::string_view s) {
  size_t end = s.size();
  while (end > 0) {
    // Steps back over continuation bytes to the character's lead byte, because decoding only runs
    // forwards.
    size_t start = end - 1;
    while (start > 0 && (static_cast<unsigned char>(s[start]) & 0xC0) == 0x80) --start;
    size_t pos = start;
    if (!is_white_space(utf8_decode(s, pos))) break;
    end = start;
  }
  return s.substr(0, end);
}

}  // namespace py
