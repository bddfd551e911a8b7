// Hand-written expression texts rewritten into Python syntax before they are parsed.
#include <gtest/gtest.h>

#include "pyre/regex.h"
#include "symparse/entry.h"
#include "hand_written.h"

namespace symparse {
namespace {

TEST(Rewrite, HandWrittenTexts) {
  // The ASSERT guards the dereference of the optional, which is empty when a text is refused.
  const auto expect_rewritten = [](const char* text, const char* rewritten) {
    SCOPED_TRACE(text);
    auto out = rewrite_expression_text(text);
    ASSERT_TRUE(out);
    EXPECT_EQ(*out, rewritten);
  };
  for (const auto& h : testing::kHandWritten) expect_rewritten(h.text, h.rewritten);
  struct Case {
    const char* text;
    const char* rewritten;
  };
  // A space matters before a bracket: x(2) in the shared rows gains a "*", while "x (2)" stays as
  // it is and the entry tests see it refused as a call. Moving a function's power outside needs a
  // closed argument in brackets, so "sin^2 x" and "sin^2(x" keep the power on the name. In 1e-5x
  // the exponent stays part of the number.
  const Case cases[] = {
      {"x\u00b3+1", "x**3+1"},
      {"\u03b8", "theta"},
      {"2*sin**2(x+1)", "2*(sin(x+1))**2"},
      {"sin ^ 2 (x) + cos^2(x)", "(sin(x))**2 + (cos(x))**2"},
      {"sin^2 x", "sin**2*x"},
      {"x (2)", "x (2)"},
      {"text(1)", "t*e*x*t*(1)"},
      {"foo(x)", "foo(x)"},
      {"0x1F", "0*x1*F"},
      {"  x + 1  ", "x + 1"},
      {"sin^2(x", "sin**2*(x"},
      {"1e-5x", "1e-5*x"},
  };
  for (const auto& c : cases) expect_rewritten(c.text, c.rewritten);
}

TEST(Rewrite, LengthIsCountedInCharactersBeforeTrimming) {
  EXPECT_FALSE(rewrite_expression_text(""));
  EXPECT_FALSE(rewrite_expression_text(" \t\n "));
  // One character and 300 spaces make 301, so the text is refused although it would be a single x
  // once trimmed.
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

namespace symparse {
namespace {

// Runs the real substitution on a text; its result is the reference for the steps written by hand.
std::string substituted(std::string_view pattern, std::string_view replacement, const std::string& text) {
  py::Value p = py::re_compile(pattern, 0).value();
  return std::string(py::pattern_sub(p, py::new_str(replacement), py::new_str(text)).value().str());
}


// The implicit-product steps scan the text by hand; they must do exactly what the runtime's
// regular-expression substitutions they stand for do.
TEST(Rewrite, ProductStepsMatchTheirPatterns) {
  // The rows with an Arabic-Indic three or a no-break space check that the hand-written scan
  // classes characters outside ASCII as the patterns do.
  const char* texts[] = {
      "2x",        "2 x",   "2  (x)",   "3e2",      "3e-2x",     "3E+x",   "2ex",      "1e",       "12ab(3)",
      "2\u00a0x",  "x2y",   "(x)(y)",   ") 3",      ")\t(x",     "))",     ")x)y",     "2\u0663x", "\u0663e5",
      "2 e-1",     "\u0480ttt", "9(",    "0x1F",     "(1)2(3)4", "2\u2003x", "5_x",    "x) + 7 y", "",         "e1e1e1x",
  };
  for (const char* t : texts) {
    SCOPED_TRACE(t);
    std::string by_hand = t;
    insert_products_after_digits(by_hand);
    // The lookahead protects exponents: 3e2 stays whole, and in 3e-2x the product goes after the
    // last digit, giving 3e-2*x. In "2ex" no digit follows the e, so it becomes 2*ex.
    EXPECT_EQ(by_hand, substituted("(\\d)\\s*(?![eE][-+]?\\d)([A-Za-z(])", "\\1*\\2", t));
    // Starts again from the original text, so this step is checked by itself and not on the output
    // of the digit step. Here a digit may follow the bracket: (1)2(3)4 becomes (1)*2(3)*4.
    by_hand = t;
    insert_products_after_parens(by_hand);
    EXPECT_EQ(by_hand, substituted("\\)\\s*([A-Za-z0-9(])", ")*\\1", t));
  }
}

}  // namespace
}  // namespace symparse
