/*
 * Decodes and encodes UTF-8 and tells which class a character belongs to. The walks step a byte
 * index through the text, reading ASCII bytes directly and longer sequences through
 * decode_non_ascii. That function moves the index by at least one byte even on ill-formed input,
 * so the loops end on any text. The class tests answer ASCII by range and ask ICU about the rest.
 */
#include "text/utf8.h"

#include "text/case.h"

#include <algorithm>
#include <unicode/uchar.h>

namespace mk::text {

namespace {

// Above U+10FFFF, so no decoded character equals it. It keeps a real U+FFFD in the text apart from
// an ill-formed piece, which is_valid_utf8 depends on.
constexpr char32_t kIllFormed = 0xFFFFFFFF;

// One character or one maximal ill-formed piece (kIllFormed), from a byte of 0x80 or more.
// The bytes allowed after each lead byte are those of the well-formed sequences; the first
// byte after the lead is narrower where overlong forms, surrogates or code points past
// U+10FFFF would begin.
char32_t decode_non_ascii(std::string_view s, std::size_t& i) {
  const auto lead = static_cast<unsigned char>(s[i]);
  std::size_t len = 0;
  char32_t c = 0;
  unsigned char low = 0x80, high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    len = 2, c = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    len = 3, c = lead & 0x0F;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    len = 4, c = lead & 0x07;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    // A stray continuation byte, C0, C1 or F5 and above starts no sequence, so it is a piece of
    // one byte.
    ++i;
    return kIllFormed;
  }
  std::size_t k = 1;
  for (; k < len && i + k < s.size(); ++k) {
    const auto b = static_cast<unsigned char>(s[i + k]);
    if (b < low || b > high) break;
    c = (c << 6) | (b & 0x3F);
    // The narrowed range holds for the second byte only; later bytes may be anything from 80 to
    // BF.
    low = 0x80, high = 0xBF;
  }
  // The byte that broke the sequence is not consumed, since it may start a character: E2 82 41
  // stops at k = 2, giving one ill-formed piece, and the next read gives "A".
  i += k;
  return k == len ? c : kIllFormed;
}

}  // namespace

char32_t next_non_ascii_code_point(std::string_view s, std::size_t& i) {
  const char32_t c = decode_non_ascii(s, i);
  return c == kIllFormed ? kReplacementChar : c;
}

// Takes the shortest form for the code point without checking its range. U+20AC falls in the
// three-byte case and becomes E2 82 AC.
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
  // most words are ASCII, a character to a byte
  if (std::all_of(s.begin(), s.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; })) return s.size();
  std::size_t n = 0;
  for (std::size_t i = 0; i < s.size(); ++n) next_code_point(s, i);
  return n;
}

std::size_t char_offset(std::string_view s, std::size_t n) {
  std::size_t i = 0;
  for (; n > 0 && i < s.size(); --n) next_code_point(s, i);
  return i;
}

char32_t last_code_point(std::string_view s) {
  // Needs a text that is not empty, or the subtraction wraps around.
  std::size_t start = s.size() - 1;
  while (start > 0 && !is_char_boundary(s, start)) --start;
  return next_code_point(s, start);
}

std::vector<std::string_view> split_chars(std::string_view s) {
  std::vector<std::string_view> out;
  // A character takes at least one byte, so the byte count is enough room for every view.
  out.reserve(s.size());
  for (std::size_t i = 0; i < s.size();) {
    const std::size_t start = i;
    next_code_point(s, i);
    out.push_back(s.substr(start, i - start));
  }
  return out;
}

bool is_valid_utf8(std::string_view s) {
  for (std::size_t i = 0; i < s.size();) {
    if (static_cast<unsigned char>(s[i]) < 0x80) {
      ++i;
    } else if (decode_non_ascii(s, i) == kIllFormed) {
      return false;
    }
  }
  return true;
}

std::string to_valid_utf8(std::string_view s) {
  std::string out;
  // Only a first guess: a lone bad byte grows to the three bytes of U+FFFD.
  out.reserve(s.size());
  for (std::size_t i = 0; i < s.size();) append_utf8(out, next_code_point(s, i));
  return out;
}

std::string ascii_lower(std::string_view s) {
  std::string out(s);
  for (char& ch : out) ch = ascii_lower(ch);
  return out;
}

// One byte outside ASCII sends the whole text to utf8_lower, because the final sigma depends on
// the letters around it.
std::string to_lower(std::string_view s) {
  for (char ch : s)
    if (static_cast<unsigned char>(ch) >= 0x80) return utf8_lower(s);
  return ascii_lower(s);
}

bool is_alphabetic(char32_t c) {
  if (c < 0x80) return is_ascii_letter(c);
  return u_hasBinaryProperty(static_cast<UChar32>(c), UCHAR_ALPHABETIC);
}

bool is_uppercase(char32_t c) {
  if (c < 0x80) return c >= 'A' && c <= 'Z';
  return u_hasBinaryProperty(static_cast<UChar32>(c), UCHAR_UPPERCASE);
}

bool is_lowercase(char32_t c) {
  if (c < 0x80) return c >= 'a' && c <= 'z';
  return u_hasBinaryProperty(static_cast<UChar32>(c), UCHAR_LOWERCASE);
}

bool is_numeric(char32_t c) {
  if (c < 0x80) return is_ascii_digit(c);
  // Wider than is_number_char: an ideograph such as "五" has a numeric type though its category is
  // a letter.
  return u_getIntPropertyValue(static_cast<UChar32>(c), UCHAR_NUMERIC_TYPE) != U_NT_NONE;
}

bool is_decimal_digit(char32_t c) {
  if (c < 0x80) return is_ascii_digit(c);
  return u_charType(static_cast<UChar32>(c)) == U_DECIMAL_DIGIT_NUMBER;
}

bool is_number_char(char32_t c) {
  if (c < 0x80) return is_ascii_digit(c);
  const auto type = u_charType(static_cast<UChar32>(c));
  return type == U_DECIMAL_DIGIT_NUMBER || type == U_LETTER_NUMBER || type == U_OTHER_NUMBER;
}

}  // namespace mk::text
