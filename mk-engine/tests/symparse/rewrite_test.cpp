// Hand-written expression texts rewritten into Python syntax before they are parsed.
#include <gtest/gtest.h>

#include "symparse/entry.h"

namespace symparse {
namespace {

TEST(Rewrite, HandWrittenTexts) {
  struct Case {
    const char* text;
    const char* rewritten;
  };
  const Case cases[] = {
      {"2x", "2*x"},
      {"2 x", "2*x"},
      {"2(x+1)", "2*(x+1)"},
      {"x(x+1)", "x*(x+1)"},
      {"(x+1)(x-1)", "(x+1)*(x-1)"},
      {"(x+1)2", "(x+1)*2"},
      {"xy", "x*y"},
      {"xyz", "x*y*z"},
      {"2pi", "2*pi"},
      {"3e2", "3e2"},
      {"2e", "2*e"},
      {"2ex", "2*e*x"},
      {"x^2", "x**2"},
      {"x\u00b2", "x**2"},
      {"x\u00b3+1", "x**3+1"},
      {"2\u00b7x", "2*x"},
      {"2\u00d7x", "2*x"},
      {"\u2212x", "-x"},
      {"\u03c0", "pi"},
      {"\u03b8", "theta"},
      {"sin^2(x)", "(sin(x))**2"},
      {"2*sin**2(x+1)", "2*(sin(x+1))**2"},
      {"sin ^ 2 (x) + cos^2(x)", "(sin(x))**2 + (cos(x))**2"},
      {"sin^2 x", "sin**2*x"},
      {"[x+1]*{2}", "(x+1)*(2)"},
      {"x(2)", "x*(2)"},
      {"x (2)", "x (2)"},
      {"text(1)", "t*e*x*t*(1)"},
      {"sqrt(x)", "sqrt(x)"},
      {"foo(x)", "foo(x)"},
      {"0x1F", "0*x1*F"},
      {"  x + 1  ", "x + 1"},
      {"sin^2(x", "sin**2*(x"},
      {"1e-5x", "1e-5*x"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    auto out = rewrite_expression_text(c.text);
    ASSERT_TRUE(out);
    EXPECT_EQ(*out, c.rewritten);
  }
}

TEST(Rewrite, LengthIsCountedInCharactersBeforeTrimming) {
  EXPECT_FALSE(rewrite_expression_text(""));
  EXPECT_FALSE(rewrite_expression_text(" \t\n "));
  EXPECT_FALSE(rewrite_expression_text("x" + std::string(300, ' ')));
  EXPECT_TRUE(rewrite_expression_text("x" + std::string(299, ' ')));
  // 300 characters of two bytes each pass; one more does not.
  std::string pis;
  for (int i = 0; i < 300; ++i) pis += "\u03c0";
  EXPECT_TRUE(rewrite_expression_text(pis));
  EXPECT_FALSE(rewrite_expression_text(pis + "\u03c0"));
}

}  // namespace
}  // namespace symparse
