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
    EXPECT_EQ(std::signbit(*x), std::signbit(c.value)) << c.text;
  }
  auto nan = json::parse_float_text("-nan");
  ASSERT_TRUE(nan);
  EXPECT_TRUE(std::isnan(*nan));
  EXPECT_FALSE(std::signbit(*nan));
  for (const char* bad : {"1__0", "_1", "1_", "1_.5", "1._5", "--5", "+-5", "e5", ".", "0x10", "", "  ", "+",
                          "1e", "1.2.3", "1e5.0", "1+2", "\xD9\xA3", "1 2", "infinite", "1,5"})
    EXPECT_FALSE(json::parse_float_text(bad)) << bad;
}

}  // namespace
}  // namespace mk
