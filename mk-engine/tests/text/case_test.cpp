#include "text/case.h"

#include <gtest/gtest.h>

namespace mk::text::case_cases {

TEST(Unicode, FullCaseMappings) {
  struct Row {
    const char* in;
    const char* upper;
    const char* lower;
  };
  const Row rows[] = {
      {"stra\xC3\x9F" "e", "STRASSE", "stra\xC3\x9F" "e"},
      {"\xCE\x9F\xCE\x94\xCE\x9F\xCE\xA3", "\xCE\x9F\xCE\x94\xCE\x9F\xCE\xA3",
       "\xCE\xBF\xCE\xB4\xCE\xBF\xCF\x82"},  // a final capital sigma becomes the final small sigma
      {"Ab1 \xC3\x89", "AB1 \xC3\x89", "ab1 \xC3\xA9"},
      {"", "", ""},
      {"\xC3(\xE2\x82", "\xEF\xBF\xBD(\xEF\xBF\xBD", "\xEF\xBF\xBD(\xEF\xBF\xBD"},  // ill-formed pieces read as U+FFFD
  };
  for (const auto& r : rows) {
    EXPECT_EQ(utf8_upper(r.in), r.upper) << r.in;
    EXPECT_EQ(utf8_lower(r.in), r.lower) << r.in;
  }
  EXPECT_EQ(char_upper(U'\u00df'), "SS");
}

}  // namespace mk::text::case_cases
