/*
 * Decodes and encodes UTF-8, and builds counting, trimming, lower-casing and character tests on
 * that. Walks go through next_code_point, which moves on by at least one byte even on malformed
 * input, so they end on any text. ASCII is answered directly and ICU is asked only about other
 * characters. The trims return views into the caller's text, which must stay alive.
 */
#include "text/utf8.h"

#include "py/unicode.h"

#include <unicode/uchar.h>

namespace mk::text {

char32_t next_non_ascii_code_point(std::string_view s, std::size_t& i) {
  const auto b0 = static_cast<unsigned char>(s[i]);
  int len = 0;
  char32_t c = 0;
  char32_t min = 0;
  // Lead bytes C0, C1 and F5 upwards are left out: they could only begin overlong forms or values
  // past 0x10FFFF. min is the least value that needs this length.
  if (b0 >= 0xC2 && b0 <= 0xDF) len = 2, c = b0 & 0x1F, min = 0x80;
  else if (b0 >= 0xE0 && b0 <= 0xEF) len = 3, c = b0 & 0x0F, min = 0x800;
  else if (b0 >= 0xF0 && b0 <= 0xF4) len = 4, c = b0 & 0x07, min = 0x10000;
  if (len == 0 || i + len > s.size()) {
    ++i;
    return 0xFFFD;
  }
  for (int k = 1; k < len; ++k) {
    const auto b = static_cast<unsigned char>(s[i + k]);
    if ((b & 0xC0) != 0x80) {
      // Only the lead byte is skipped, so the bytes after it are read anew: E2 82 41 gives U+FFFD,
      // U+FFFD, 'A'.
      ++i;
      return 0xFFFD;
    }
    // Each continuation byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC.
    c = (c << 6) | (b & 0x3F);
  }
  // Overlong forms, values beyond Unicode and surrogates are malformed too, though their bytes
  // have the right shape.
  if (c < min || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
    ++i;
    return 0xFFFD;
  }
  i += len;
  return c;
}

// Expects a code point up to 0x10FFFF; the thresholds choose the shortest form.
void append_utf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

std::size_t count_chars(std::string_view s) {
  std::size_t n = 0;
  for (std::size_t i = 0; i < s.size(); ++n) next_code_point(s, i);
  return n;
}

std::string_view trim_start(std::string_view s) {
  std::size_t i = 0;
  while (i < s.size()) {
    // j looks ahead, so the first character that is not blank stays in the result.
    std::size_t j = i;
    if (!is_white_space(next_code_point(s, j))) break;
    i = j;
  }
  return s.substr(i);
}

std::string_view trim_end(std::string_view s) {
  // Plain ASCII ends are the common case: step back over ASCII blanks directly.
  std::size_t n = s.size();
  while (n > 0 && static_cast<unsigned char>(s[n - 1]) < 0x80 && is_white_space(static_cast<unsigned char>(s[n - 1])))
    --n;
  if (n == 0 || static_cast<unsigned char>(s[n - 1]) < 0x80) return s.substr(0, n);
  // After a non-ASCII end the whole text is walked forwards, because characters are decoded from
  // their first byte; end stays just past the last one that is not blank.
  std::size_t end = 0;
  for (std::size_t i = 0; i < s.size();) {
    const char32_t c = next_code_point(s, i);
    if (!is_white_space(c)) end = i;
  }
  return s.substr(0, end);
}

std::string ascii_lower(std::string_view s) {
  std::string out(s);
  for (char& ch : out)
    if (ch >= 'A' && ch <= 'Z') ch = static_cast<char>(ch - 'A' + 'a');
  return out;
}

std::string to_lower(std::string_view s) {
  bool ascii = true;
  for (char ch : s) ascii = ascii && static_cast<unsigned char>(ch) < 0x80;
  if (ascii) return ascii_lower(s);
  // Ill-formed text is sanitized before the Unicode lower-casing.
  return py::utf8_valid(s) ? py::utf8_lower(s) : py::utf8_lower(py::utf8_sanitize(s));
}

bool is_alphabetic(char32_t c) {
  if (c < 0x80) return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
  return u_hasBinaryProperty(static_cast<UChar32>(c), UCHAR_ALPHABETIC);
}

bool is_uppercase(char32_t c) {
  if (c < 0x80) return c >= 'A' && c <= 'Z';
  return u_hasBinaryProperty(static_cast<UChar32>(c), UCHAR_UPPERCASE);
}

bool is_numeric(char32_t c) {
  if (c < 0x80) return is_ascii_digit(c);
  // Wider than is_decimal_digit: the fraction ½ and the superscript ² have a numeric type but are
  // not decimal digits.
  return u_getIntPropertyValue(static_cast<UChar32>(c), UCHAR_NUMERIC_TYPE) != U_NT_NONE;
}

bool is_decimal_digit(char32_t c) {
  if (c < 0x80) return is_ascii_digit(c);
  return u_charType(static_cast<UChar32>(c)) == U_DECIMAL_DIGIT_NUMBER;
}

}  // namespace mk::text
