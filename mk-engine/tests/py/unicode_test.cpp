/*
 * Checks the UTF-8 helpers that count, locate, decode, change case, classify and repair text.
 * Positions exist in two units, bytes and characters, and the first test converts between them on
 * a string mixing one- to four-byte characters.
 */
#include "py/unicode.h"

#include <gtest/gtest.h>

namespace py::unicode_cases {

TEST(Unicode, CountsAndOffsetsByCharacter) {
  // The characters take 1, 2, 3, 4 and 1 bytes, so character 2 starts at byte 3, and byte 6 starts
  // the emoji, whose decoding moves pos to 10.
  std::string_view s = "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80z";  // a é € 😀 z
  EXPECT_EQ(utf8_count(s), 5u);
  EXPECT_EQ(utf8_offset(s, 2), 3u);
  EXPECT_EQ(utf8_offset(s, 5), s.size());
  EXPECT_EQ(utf8_count_prefix(s, 6), 3u);
  size_t pos = 6;
  EXPECT_EQ(utf8_decode(s, pos), U'\U0001F600');
  EXPECT_EQ(pos, 10u);
  std::string back;
  for (char32_t c : {U'a', U'\u00e9', U'\u20ac', U'\U0001F600', U'z'}) utf8_append(back, c);
  EXPECT_EQ(back, s);
}

TEST(Unicode, FullCaseMappings) {
  struct Row {
    const char* in;
    const char* upper;
    const char* lower;
  };
  // Case changes can alter the length: sharp s becomes two letters, which is why char_upper
  // returns text and not one character.
  const Row rows[] = {
      {"stra\xC3\x9F" "e", "STRASSE", "stra\xC3\x9F" "e"},
      {"\xCE\x9F\xCE\x94\xCE\x9F\xCE\xA3", "\xCE\x9F\xCE\x94\xCE\x9F\xCE\xA3",
       "\xCE\xBF\xCE\xB4\xCE\xBF\xCF\x82"},  // a final capital sigma becomes the final small sigma
      {"Ab1 \xC3\x89", "AB1 \xC3\x89", "ab1 \xC3\xA9"},
      {"", "", ""},
  };
  for (const auto& r : rows) {
    EXPECT_EQ(utf8_upper(r.in), r.upper) << r.in;
    EXPECT_EQ(utf8_lower(r.in), r.lower) << r.in;
  }
  EXPECT_EQ(char_upper(U'\u00df'), "SS");
}

TEST(Unicode, SpaceAsPythonDefinesIt) {
  for (char32_t c : {U' ', U'\t', U'\n', U'\x0b', U'\x0c', U'\r', U'\x1c', U'\x1f', U'\x85',
                     U'\u00a0', U'\u2003', U'\u3000'})
    EXPECT_TRUE(is_space(c)) << uint32_t(c);
  // The zero-width space U+200B does not count as a space despite its name.
  for (char32_t c : {U'a', U'\u200b', U'_', U'\0'}) EXPECT_FALSE(is_space(c)) << uint32_t(c);
  EXPECT_TRUE(is_alpha(U'\u00e9'));
  EXPECT_TRUE(is_decimal(U'\u0663'));
  EXPECT_FALSE(is_alnum(U'-'));
}

TEST(Unicode, Sanitize) {
  // The literal is split because b is a hex digit and would otherwise join the escape. The bad
  // byte becomes U+FFFD, three bytes long.
  EXPECT_EQ(utf8_sanitize("a\xFF" "b"), "a\xEF\xBF\xBD" "b");
  EXPECT_TRUE(utf8_valid("\xC3\xA9"));
  EXPECT_FALSE(utf8_valid("\xC3"));
}

}  // namespace py::unicode_cases
