#include "text/utf8.h"

#include <gtest/gtest.h>
#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <cstdint>
#include <string>
#include <vector>

#include "text/case.h"

namespace mk::text::utf8_cases {

constexpr char32_t R = kReplacementChar;

std::vector<char32_t> decode_all(std::string_view s) {
  std::vector<char32_t> out;
  for (std::size_t i = 0; i < s.size();) out.push_back(next_code_point(s, i));
  return out;
}

// ICU's reading of the same bytes, the reference for where one ill-formed piece ends.
std::vector<char32_t> icu_decode_all(std::string_view s) {
  std::vector<char32_t> out;
  const auto* p = reinterpret_cast<const uint8_t*>(s.data());
  const auto n = static_cast<int32_t>(s.size());
  for (int32_t i = 0; i < n;) {
    UChar32 c;
    U8_NEXT(p, i, n, c);
    out.push_back(c < 0 ? R : static_cast<char32_t>(c));
  }
  return out;
}

std::string encode_all(const std::vector<char32_t>& cs) {
  std::string out;
  for (char32_t c : cs) append_utf8(out, c);
  return out;
}

// Each row goes through every reader of raw bytes: the decoder, the counter, the character
// split, the offsets, validation, repair, and lower-casing.
TEST(Utf8, WellFormedAndIllFormedTextsReadAlikeEverywhere) {
  struct Row {
    const char* name;
    std::string bytes;
    std::vector<char32_t> chars;
    bool valid;
  };
  const Row rows[] = {
      {"every length", "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80z", {U'a', 0xE9, 0x20AC, 0x1F600, U'z'}, true},
      {"empty", "", {}, true},
      {"edges of the ranges", "\xED\x9F\xBF\xEE\x80\x80\xF4\x8F\xBF\xBF", {0xD7FF, 0xE000, 0x10FFFF}, true},
      {"a real U+FFFD", "\xEF\xBF\xBD", {R}, true},
      {"lone continuation byte", "\x80" "a", {R, U'a'}, false},
      {"two continuation bytes", "\x80\xBF", {R, R}, false},
      {"lead at the end", "a\xC3", {U'a', R}, false},
      {"lead before ASCII", "\xC3(", {R, U'('}, false},
      {"truncated three-byte piece", "\xE2\x82", {R}, false},
      {"truncated piece before ASCII", "\xE2\x82(", {R, U'('}, false},
      {"truncated four-byte piece", "\xF0\x9F\x98" "a", {R, U'a'}, false},
      {"overlong two bytes", "\xC0\x80", {R, R}, false},
      {"overlong three bytes", "\xE0\x80\x80", {R, R, R}, false},
      {"overlong four bytes", "\xF0\x80\x80\x80", {R, R, R, R}, false},
      {"surrogate", "\xED\xA0\x80", {R, R, R}, false},
      {"past U+10FFFF", "\xF4\x90\x80\x80", {R, R, R, R}, false},
      {"never a lead", "\xF5\x80\xFE\xFF", {R, R, R, R}, false},
      {"lead interrupted by a lead", "\xE2\xC3\xA9", {R, 0xE9}, false},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    EXPECT_EQ(decode_all(r.bytes), r.chars);
    EXPECT_EQ(icu_decode_all(r.bytes), r.chars);
    EXPECT_EQ(count_chars(r.bytes), r.chars.size());
    EXPECT_EQ(is_valid_utf8(r.bytes), r.valid);
    EXPECT_EQ(to_valid_utf8(r.bytes), encode_all(r.chars));
    const std::vector<std::string_view> pieces = split_chars(r.bytes);
    ASSERT_EQ(pieces.size(), r.chars.size());
    std::string joined;
    std::size_t offset = 0;
    for (std::size_t k = 0; k < pieces.size(); ++k) {
      EXPECT_EQ(char_offset(r.bytes, k), offset);
      offset += pieces[k].size();
      joined += pieces[k];
    }
    EXPECT_EQ(char_offset(r.bytes, pieces.size()), r.bytes.size());
    EXPECT_EQ(char_offset(r.bytes, pieces.size() + 5), r.bytes.size());
    EXPECT_EQ(joined, r.bytes);
    EXPECT_EQ(to_lower(r.bytes), utf8_lower(to_valid_utf8(r.bytes)));
  }
}

// Every text of one or two bytes, and every three- and four-byte lead with each kind of
// following byte, read as ICU reads it.
TEST(Utf8, ReadsEveryShortTextAsIcuDoes) {
  std::string s;
  for (int a = 0; a < 256; ++a) {
    for (int b = 0; b < 256; ++b) {
      s = {char(a), char(b)};
      ASSERT_EQ(decode_all(s), icu_decode_all(s)) << a << ' ' << b;
    }
  }
  for (int lead = 0xE0; lead <= 0xF7; ++lead) {
    for (int second = 0x70; second <= 0xC0; ++second) {
      for (int third : {0x41, 0x80, 0x9F, 0xA0, 0xBF, 0xC3}) {
        for (int fourth : {0x41, 0x80, 0xBF}) {
          s = {char(lead), char(second), char(third), char(fourth)};
          ASSERT_EQ(decode_all(s), icu_decode_all(s)) << lead << ' ' << second << ' ' << third;
          ASSERT_EQ(is_valid_utf8(s), to_valid_utf8(s) == s);
        }
      }
    }
  }
}

// The character classes every reader shares: the ASCII shortcut agrees with the Unicode
// properties, and beyond ASCII they are the properties.
TEST(Utf8, CharacterClassesAreTheUnicodeProperties) {
  for (char32_t c = 0; c < 0x80; ++c) {
    const auto cp = static_cast<UChar32>(c);
    EXPECT_EQ(is_alphabetic(c), bool(u_hasBinaryProperty(cp, UCHAR_ALPHABETIC))) << int(c);
    EXPECT_EQ(is_uppercase(c), bool(u_hasBinaryProperty(cp, UCHAR_UPPERCASE))) << int(c);
    EXPECT_EQ(is_lowercase(c), bool(u_hasBinaryProperty(cp, UCHAR_LOWERCASE))) << int(c);
    EXPECT_EQ(is_numeric(c), u_getIntPropertyValue(cp, UCHAR_NUMERIC_TYPE) != U_NT_NONE) << int(c);
    EXPECT_EQ(is_decimal_digit(c), u_charType(cp) == U_DECIMAL_DIGIT_NUMBER) << int(c);
    EXPECT_EQ(is_number_char(c), is_ascii_digit(c)) << int(c);
  }
  struct Row {
    char32_t c;
    bool alphabetic, upper, lower, numeric, number_char = false;
  };
  const Row rows[] = {
      {U'\u00E9', true, false, true, false},   // é
      {U'\u00C9', true, true, false, false},   // É
      {U'\u00DF', true, false, true, false},   // ß
      {U'\u03A3', true, true, false, false},   // Σ
      {U'\u01C5', true, false, false, false},  // ǅ, a title-case letter: neither capital nor small
      {U'\u00AA', true, false, true, false},   // ª
      {U'\u2160', true, true, false, true, true},    // Ⅰ, a letter number
      {U'\u00B2', false, false, false, true, true},  // ²
      {U'\u0663', false, false, false, true, true},  // ٣
      {U'\u00BD', false, false, false, true, true},  // ½, another number
      {U'\u4E09', true, false, false, true, false},  // 三, a letter with a numeric value
      {U'\u20AC', false, false, false, false},  // €
  };
  for (const Row& r : rows) {
    EXPECT_EQ(is_alphabetic(r.c), r.alphabetic) << int(r.c);
    EXPECT_EQ(is_uppercase(r.c), r.upper) << int(r.c);
    EXPECT_EQ(is_lowercase(r.c), r.lower) << int(r.c);
    EXPECT_EQ(is_numeric(r.c), r.numeric) << int(r.c);
    EXPECT_EQ(is_number_char(r.c), r.number_char) << int(r.c);
  }
}

// Where characters start and end, as the readers that cut texts ask it.
TEST(Utf8, CharacterBoundsAndTheLastCharacter) {
  const std::string s = "a\u00B2 \u00A0";  // a ² blank no-break-space
  const bool boundary[] = {true, true, false, true, true, false, true};
  for (std::size_t at = 0; at <= s.size(); ++at) EXPECT_EQ(is_char_boundary(s, at), boundary[at]) << at;
  EXPECT_FALSE(is_char_boundary(s, s.size() + 1));
  EXPECT_EQ(last_code_point(s), U'\u00A0');
  EXPECT_EQ(last_code_point("x"), U'x');
  EXPECT_EQ(last_code_point("x\xC2"), kReplacementChar);  // a sequence cut short
  EXPECT_EQ(first_chars(s, 2), "a\u00B2");
  EXPECT_EQ(first_chars(s, 9), s);
}

TEST(Utf8, EncodesEachLengthAtItsBounds) {
  for (char32_t c : {char32_t(0), char32_t(0x7F), char32_t(0x80), char32_t(0x7FF), char32_t(0x800),
                     char32_t(0xFFFF), char32_t(0x10000), char32_t(0x10FFFF)}) {
    std::string one;
    append_utf8(one, c);
    std::size_t i = 0;
    EXPECT_EQ(next_code_point(one, i), c);
    EXPECT_EQ(i, one.size());
  }
}

TEST(Utf8, TrimsWhiteSpaceOnlyWhereItIsWellFormed) {
  struct Row {
    std::string in, trimmed, start_trimmed;
  };
  const Row rows[] = {
      {"  a b \t\n", "a b", "a b \t\n"},
      {"\xC2\xA0x\xE3\x80\x80", "x", "x\xE3\x80\x80"},  // no-break space, ideographic space
      {"a \x80", "a \x80", "a \x80"},                 // a stray byte is not white space
      {"\x85" "a", "\x85" "a", "\x85" "a"},           // nor is a lone byte of U+0085
      {"x\xC2", "x\xC2", "x\xC2"},
      {"\x1F" "a\x1C", "\x1F" "a\x1C", "\x1F" "a\x1C"},  // separators, not White_Space
      {"\t \xE2\x80\x83", "", ""},
      {"", "", ""},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(trim(r.in), r.trimmed) << r.in;
    EXPECT_EQ(trim_start(r.in), r.start_trimmed) << r.in;
    EXPECT_EQ(is_blank(r.in), r.trimmed.empty()) << r.in;
  }
}

}  // namespace mk::text::utf8_cases
