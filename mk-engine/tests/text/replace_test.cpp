#include "text/replace.h"

#include <gtest/gtest.h>

#include <string>

namespace mk::text::replace_cases {

// Occurrences are replaced left to right without overlapping, and what the replacement brings
// in is not searched again (so a replacement that holds what it replaces ends).
TEST(ReplaceAll, LeftToRightNotOverlappingNotAgain) {
  struct Case {
    const char* text;
    const char* from;
    const char* to;
    const char* replaced;
  };
  const Case cases[] = {
      {"x^2 + y^3", "^", "**", "x**2 + y**3"},
      {"no such text", "#55525f", "#c4c1cf", "no such text"},
      {"", "^", "**", ""},
      {"aaa", "aa", "b", "ba"},
      {"aaaa", "aa", "b", "bb"},
      {"a-a", "a", "aa", "aa-aa"},
      {"CLIPIDCLIPID", "CLIPID", "", ""},
      {"\u03c0r\u00b2", "\u00b2", "**2", "\u03c0r**2"},
  };
  for (const Case& c : cases) {
    std::string text = c.text;
    replace_all(text, c.from, c.to);
    EXPECT_EQ(text, c.replaced) << c.text << " / " << c.from;
  }
}

}  // namespace mk::text::replace_cases
