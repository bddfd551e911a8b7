/*
 * Checks two readers of decimal text: parse_float_text, which takes a text as a whole or refuses
 * it, and leading_decimal_length, which measures the number at the start of a text such as "2.5
 * m".
 */
#include <gtest/gtest.h>

#include <cmath>

#include "json/decimal.h"

namespace mk {
namespace {

TEST(ParseFloatText, Numbers) {
  struct Case {
    const char* text;
    double value;
  } cases[] = {
      {" 1_000.5 ", 1000.5},  {"1e1_0", 1e10},   {"+.5", 0.5},        {"5.", 5.0},
      {"1E+05", 1e5},         {"-INF", -HUGE_VAL}, {"Infinity", HUGE_VAL}, {"1e400", HUGE_VAL},
      {"1e-400", 0.0},        {"-0", -0.0},      {"\xE3\x80\x80" "7\xC2\xA0", 7.0},  // U+3000, U+00A0
      {"0.1", 0.1},           {"-2.5e-3", -0.0025},
  };
  for (const Case& c : cases) {
    auto x = json::parse_float_text(c.text);
    ASSERT_TRUE(x) << c.text;
    EXPECT_EQ(*x, c.value) << c.text;
    // -0.0 and 0.0 compare equal, so the sign needs a check of its own.
    EXPECT_EQ(std::signbit(*x), std::signbit(c.value)) << c.text;
  }
  auto nan = json::parse_float_text("-nan");
  ASSERT_TRUE(nan);
  EXPECT_TRUE(std::isnan(*nan));
  EXPECT_FALSE(std::signbit(*nan));
  // An underscore is accepted only between two digits, and an exponent needs at least one digit.
  for (const char* bad : {"1__0", "_1", "1_", "1_.5", "1._5", "--5", "+-5", "e5", ".", "0x10", "", "  ", "+",
                          "1e", "1.2.3", "1e5.0", "1+2", "\xD9\xA3", "1 2", "infinite", "1,5"})
    EXPECT_FALSE(json::parse_float_text(bad)) << bad;
}

// How much of a "number then unit" text is the number.
TEST(LeadingDecimalLength, TheLongestDecimalInTheStandardForm) {
  // An exponent without digits is left out of the length: "1e m" gives 1, while "5.e3" gives 4.
  // Leading spaces are not skipped, so " 5" gives 0.
  const std::pair<const char*, std::size_t> cases[] = {
      {"2.5 m", 3},   {"2.5e3 m", 5}, {"-.5", 3},   {"+5kN", 2},   {"5.", 2},       {"5.e3", 4},
      {"1e m", 1},    {"1e+ m", 1},   {"1E-7", 4},  {"1.2.3", 3},  {"1e5.5", 3},    {"0x10", 1},
      {"12,5 mm", 2}, {"", 0},        {".", 0},     {"-", 0},      {"+.e5", 0},     {"e5", 0},
      {" 5", 0},      {"inf", 0},     {"\xE2\x88\x92" "5", 0},  // U+2212 is the caller's to read
  };
  for (const auto& [text, length] : cases) EXPECT_EQ(json::leading_decimal_length(text), length) << text;
  // Every prefix it finds reads as a number.
  for (const auto& [text, length] : cases)
    if (length > 0) {
      EXPECT_TRUE(json::decimal_to_double(std::string_view(text).substr(0, length))) << text;
    }
}

}  // namespace
}  // namespace mk
