/*
 * Changes the case of UTF-8 text through ICU, whose string functions work on UTF-16. The text is
 * decoded into UTF-16, mapped as a whole by the function passed in, and encoded back to UTF-8.
 */
#include "text/case.h"

#include <unicode/uchar.h>
#include <unicode/ustring.h>
#include <unicode/utf16.h>

namespace mk::text {

namespace {

using CaseMap = int32_t (*)(UChar*, int32_t, const UChar*, int32_t, const char*, UErrorCode*);

std::string map_case(std::string_view s, CaseMap map) {
  if (s.empty()) return {};
  std::u16string in;
  in.reserve(s.size());
  for (size_t pos = 0; pos < s.size();) {
    const char32_t cp = next_code_point(s, pos);
    if (cp < 0x10000) {
      in += char16_t(cp);
    } else {
      in += char16_t(0xD800 + ((cp - 0x10000) >> 10));
      in += char16_t(0xDC00 + ((cp - 0x10000) & 0x3FF));
    }
  }
  // Case mapping can lengthen a text, as "ß" becomes "SS", so the first try leaves ample room.
  std::u16string out(in.size() * 3 + 8, u'\0');
  UErrorCode err = U_ZERO_ERROR;
  int32_t len = map(out.data(), int32_t(out.size()), in.data(), int32_t(in.size()), "", &err);
  // On overflow ICU still returns the length it needs, which sizes the second try. The error must
  // be cleared first, because ICU functions do nothing when given a failure code.
  if (err == U_BUFFER_OVERFLOW_ERROR) {
    out.assign(size_t(len), u'\0');
    err = U_ZERO_ERROR;
    len = map(out.data(), int32_t(out.size()), in.data(), int32_t(in.size()), "", &err);
  }
  // If the mapping fails, the caller gets the text back unchanged.
  if (U_FAILURE(err)) return std::string(s);
  std::string result;
  result.reserve(size_t(len));
  for (int32_t i = 0; i < len;) {
    UChar32 c;
    U16_NEXT(out.data(), i, len, c);
    append_utf8(result, char32_t(c));
  }
  return result;
}

}  // namespace

std::string utf8_upper(std::string_view s) { return map_case(s, u_strToUpper); }
std::string utf8_lower(std::string_view s) { return map_case(s, u_strToLower); }

std::string char_upper(char32_t cp) {
  std::string one;
  append_utf8(one, cp);
  return utf8_upper(one);
}

}  // namespace mk::text
