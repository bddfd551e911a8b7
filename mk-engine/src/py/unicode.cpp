/*
 * Converts between UTF-8 bytes and code points, and asks ICU for case mappings and character
 * classes. Case mapping decodes the text, hands it to ICU as UTF-16 and encodes the result again.
 * The stepping functions take each character's length from its lead byte without checking the
 * bytes after it, whereas sanitizing and validating detect ill-formed sequences.
 */
#include "py/unicode.h"

#include <unicode/uchar.h>
#include <unicode/ustring.h>
#include <unicode/utf8.h>

namespace py {

// Counts the bytes that are not continuation bytes (10xxxxxx): C3 A9 is one character.
size_t utf8_count(std::string_view s) noexcept {
  size_t n = 0;
  for (unsigned char c : s) n += (c & 0xC0) != 0x80;
  return n;
}

// The views point into s, which must outlive them. A character cut off at the end yields a shorter
// last view, since substr clamps.
std::vector<std::string_view> utf8_chars(std::string_view s) {
  std::vector<std::string_view> out;
  out.reserve(s.size());
  for (size_t i = 0; i < s.size();) {
    size_t len = utf8_char_len(static_cast<unsigned char>(s[i]));
    out.push_back(s.substr(i, len));
    i += len;
  }
  return out;
}

// An index past the last character gives the size of s.
size_t utf8_offset(std::string_view s, size_t index) noexcept {
  size_t i = 0;
  while (index > 0 && i < s.size()) {
    i += utf8_char_len(static_cast<unsigned char>(s[i]));
    --index;
  }
  return i < s.size() ? i : s.size();
}

size_t utf8_count_prefix(std::string_view s, size_t bytes) noexcept {
  return utf8_count(s.substr(0, bytes));
}

// Needs pos below s.size() and moves it past the character read.
char32_t utf8_decode(std::string_view s, size_t& pos) noexcept {
  auto b = [&](size_t k) { return char32_t(static_cast<unsigned char>(s[pos + k])); };
  size_t len = utf8_char_len(static_cast<unsigned char>(s[pos]));
  // A cut-off character uses up one byte, so a caller's loop still advances.
  if (pos + len > s.size()) {
    ++pos;
    return 0xFFFD;
  }
  char32_t cp;
  switch (len) {
    case 1: cp = b(0); break;
    case 2: cp = ((b(0) & 0x1F) << 6) | (b(1) & 0x3F); break;
    // For example, E2 82 AC gives 0x2000 + 0x80 + 0x2C = U+20AC.
    case 3: cp = ((b(0) & 0x0F) << 12) | ((b(1) & 0x3F) << 6) | (b(2) & 0x3F); break;
    default:
      cp = ((b(0) & 0x07) << 18) | ((b(1) & 0x3F) << 12) | ((b(2) & 0x3F) << 6) | (b(3) & 0x3F);
  }
  pos += len;
  return cp;
}

void utf8_append(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += char(cp);
  } else if (cp < 0x800) {
    out += char(0xC0 | (cp >> 6));
    out += char(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += char(0xE0 | (cp >> 12));
    out += char(0x80 | ((cp >> 6) & 0x3F));
    out += char(0x80 | (cp & 0x3F));
  } else {
    out += char(0xF0 | (cp >> 18));
    out += char(0x80 | ((cp >> 12) & 0x3F));
    out += char(0x80 | ((cp >> 6) & 0x3F));
    out += char(0x80 | (cp & 0x3F));
  }
}

std::string utf8_sanitize(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  const auto* p = reinterpret_cast<const uint8_t*>(bytes.data());
  int32_t i = 0, n = int32_t(bytes.size());
  while (i < n) {
    UChar32 c;
    // Advances i past the sequence and sets c negative when it is ill-formed, which becomes U+FFFD
    // below.
    U8_NEXT(p, i, n, c);
    utf8_append(out, c < 0 ? 0xFFFD : char32_t(c));
  }
  return out;
}

bool utf8_valid(std::string_view bytes) noexcept {
  const auto* p = reinterpret_cast<const uint8_t*>(bytes.data());
  int32_t i = 0, n = int32_t(bytes.size());
  while (i < n) {
    UChar32 c;
    U8_NEXT(p, i, n, c);
    if (c < 0) return false;
  }
  return true;
}

namespace {

using CaseMap = int32_t (*)(UChar*, int32_t, const UChar*, int32_t, const char*, UErrorCode*);

std::string map_case(std::string_view s, CaseMap map) {
  if (s.empty()) return {};
  std::u16string in;
  in.reserve(s.size());
  for (size_t pos = 0; pos < s.size();) {
    char32_t cp = utf8_decode(s, pos);
    // Code points above U+FFFF need a surrogate pair: U+1F600 leaves 0xF600, which splits into
    // D83D and DE00.
    if (cp < 0x10000) {
      in += char16_t(cp);
    } else {
      in += char16_t(0xD800 + ((cp - 0x10000) >> 10));
      in += char16_t(0xDC00 + ((cp - 0x10000) & 0x3FF));
    }
  }
  // Mapping can lengthen text. If this guess is too small, ICU reports the needed length and the
  // call is repeated with that size. The empty locale name selects ICU's root rules, independent
  // of the machine's settings.
  std::u16string out(in.size() * 3 + 8, u'\0');
  UErrorCode err = U_ZERO_ERROR;
  int32_t len = map(out.data(), int32_t(out.size()), in.data(), int32_t(in.size()), "", &err);
  if (err == U_BUFFER_OVERFLOW_ERROR) {
    out.assign(size_t(len), u'\0');
    err = U_ZERO_ERROR;
    len = map(out.data(), int32_t(out.size()), in.data(), int32_t(in.size()), "", &err);
  }
  // An exactly filled buffer lacks a terminator, which ICU reports as a warning, not a failure.
  // Real failures return the text unchanged.
  if (U_FAILURE(err)) return std::string(s);
  std::string result;
  result.reserve(size_t(len));
  for (int32_t i = 0; i < len;) {
    UChar32 c;
    U16_NEXT(out.data(), i, len, c);
    utf8_append(result, char32_t(c));
  }
  return result;
}

}  // namespace

std::string utf8_upper(std::string_view s) { return map_case(s, u_strToUpper); }
std::string utf8_lower(std::string_view s) { return map_case(s, u_strToLower); }

std::string char_upper(char32_t cp) {
  std::string one;
  utf8_append(one, cp);
  return utf8_upper(one);
}

// Neither test suffices alone: a no-break space is found by its category, while tab and newline
// are control characters found by their direction class.
bool is_space(char32_t cp) noexcept {
  UChar32 c = UChar32(cp);
  if (u_charType(c) == U_SPACE_SEPARATOR) return true;
  UCharDirection d = u_charDirection(c);
  return d == U_WHITE_SPACE_NEUTRAL || d == U_BLOCK_SEPARATOR || d == U_SEGMENT_SEPARATOR;
}

bool is_alpha(char32_t cp) noexcept { return u_isalpha(UChar32(cp)); }
bool is_decimal(char32_t cp) noexcept { return u_charType(UChar32(cp)) == U_DECIMAL_DIGIT_NUMBER; }
bool is_alnum(char32_t cp) noexcept { return is_alpha(cp) || is_decimal(cp); }

}  // namespace py
