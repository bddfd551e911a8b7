// A number at the start of an input's text, as the figures read the values a request states.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "figures/number_reading.h"

namespace mk::figures {
namespace {

// Each row demands exact equality of the double, so 2e-3 must read as the same value the compiler
// gives 0.002. In "1e m" the exponent has no digits, so the e starts the rest.
TEST(LeadingNumber, TheNumberAndTheTrimmedRest) {
  struct Row {
    const char* text;
    double number;
    const char* rest;
  };
  const Row rows[] = {
      {"2.5 m", 2.5, "m"},
      {"  40 mm ", 40.0, "mm"},
      {"\xE2\x88\x92" "3 kN", -3.0, "kN"},  // U+2212
      {"+5", 5.0, ""},
      {".5", 0.5, ""},
      {"5.", 5.0, ""},
      {"2e-3 m^2", 0.002, "m^2"},
      {"1e m", 1.0, "e m"},
      {"1e-400 m", 0.0, "m"},
      {"0.1", 0.1, ""},
      {"200 GPa", 200.0, "GPa"},
  };
  for (const Row& r : rows) {
    const auto read = leading_number(r.text);
    ASSERT_TRUE(read) << r.text;
    EXPECT_EQ(read->first, r.number) << r.text;
    EXPECT_EQ(read->second, r.rest) << r.text;
  }
}

TEST(LeadingNumber, NoneWithoutANumberOrWhenTheTextGoesOn) {
  // Overflow (1e400) is refused, while the underflow 1e-400 above reads as 0.
  for (const char* text : {"", "  ", "m", ".", "-", "+.e5", "inf", "nan", "1e400", "2*L", "3 (bolts)", "4 + 1",
                           "2/3", "2^3", "1.2.3", "5..", "1e5.5"})
    EXPECT_FALSE(leading_number(text)) << text;
}

}  // namespace
}  // namespace mk::figures
