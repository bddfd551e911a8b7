#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "tokens/token.h"

namespace mk::ask::tokenizer_cases {

// Tokens written compactly: W:text N:text L:text S:text, with "_" marking no space before.
std::string describe(const std::vector<Token>& tokens) {
  std::string out;
  for (const Token& t : tokens) {
    if (!out.empty()) out += ' ';
    static constexpr const char* kKinds[] = {"W", "N", "L", "S"};
    out += kKinds[static_cast<int>(t.kind)];
    out += t.space_before ? ":" : "_";
    out += t.text;
  }
  return out;
}

struct Case {
  const char* text;
  const char* tokens;
};

TEST(Tokenize, Table) {
  const Case cases[] = {
      {"", ""},
      {"   ", ""},
      {"L = 2 m", "W:L S:= N:2 W:m"},
      {"P=5kN", "W:P S_= N_5 W_kN"},
      {"x=-3", "W:x S_= N_-3"},
      {"x -3", "W:x N:-3"},
      {"x-3", "W:x S_- N_3"},
      {"5-3", "N:5 S_- N_3"},
      {"2e3", "N:2e3"},
      {"1e5kg", "N:1e5 W_kg"},
      {"8e-6m^4", "N:8e-6 W_m S_^ N_4"},
      {"8x10^6 mm^4", "N:8e6 W:mm S_^ N_4"},
      {"8 \u00d7 10^-6 m^4", "N:8e-6 W:m S_^ N_4"},
      {"2.5*10^3 N", "N:2.5e3 W:N"},
      {"2 x 10 mm", "N:2 W:x N:10 W:mm"},
      {"po zero", "W:po N:0"},
      {"1.2\u00d710\u2076 mm\u2074", "N:1.2e6 W:mm S_^ N_4"},
      {"10\u207b\u00b3", "N:1e-3"},
      {"10^4, 2x10^5 cycles", "N:1e4 S_, N:2e5 W:cycles"},
      {"N/mm^2 and 10 ^4", "W:N S_/ W_mm S_^ N_2 W:and N:10 S:^ N_4"},
      {"2\u03c0 rad", "N:6.283185307179586 W:rad"},
      {"5.", "N:5 S_."},
      {".5", "N:.5"},
      {"1,000", "S:1,000"},  // a thousands mark or a decimal comma: no number of its own
      {"5%", "N:5 S_%"},
      {"x-2", "W:x S_- N_2"},
      {"counter-clockwise don't", "W:counter-clockwise W:don't"},
      {"m\u00b2", "W:m\u00b2"},
      {"\u03c3 = 250 MPa", "W:\u03c3 S:= N:250 W:MPa"},
      {"(1,2 , 3)", "L:(1, 2, 3)"},
      {"(3)", "S:( N_3 S_)"},
      {"(a, b)", "S:( W_a S_, W:b S_)"},
      {"(1, 2-3)", "S:( N_1 S_, N:2 S_- N_3 S_)"},
      {"((1, 2))", "S:( L_(1, 2) S_)"},
      {"(", "S:("},
      {"(1, 2", "S:( N_1 S_, N:2"},
      {"[1, 2; 3, 4]", "L:[1, 2; 3, 4]"},
      {"[[1, 2], [3, 4]]", "L:[[1, 2], [3, 4]]"},
      {"[1, 2", "S:[ N_1 S_, N:2"},
      {"a \u2264 5", "W:a S:< S_= N:5"},
      {"\u22125 mm", "N:-5 W:mm"},
      {"a\u00d7b", "W:a S_* W_b"},
      {"\u201cq\u201d", "S:\" W_q S_\""},
      {"it\u2019s", "W:it's"},
      {"a\u00a0b", "W:a W:b"},
      {"_x1 +.5", "W:_x1 N:+.5"},
      {"2e", "N:2 W_e"},
      {"3e+2x", "N:3e+2 W_x"},
      // digits grouped by threes before a word are one number where nothing else could be meant
      {"50 000 N", "N:50000 W:N"},
      {"12 500 rpm", "N:12500 W:rpm"},
      {"150 000 N", "N:150000 W:N"},
      {"1 250 000 N", "N:1250000 W:N"},
      {"12 500.5 N", "N:12500.5 W:N"},
      {"between 1 200 and 1 500 rpm", "W:between N:1200 W:and N:1500 W:rpm"},
      // ... one mark that is no number where they could be several
      {"450 500 rpm", "S:450 500 W:rpm"},
      {"100 200 300 MPa", "S:100 200 300 W:MPa"},
      // ... and numbers as written where they are no such groups, a row, or stand before no word
      {"0 150 100 400 0 MPa", "N:0 N:150 N:100 N:400 N:0 W:MPa"},
      {"2 3 4 m", "N:2 N:3 N:4 W:m"},
      {"12 50 kN", "N:12 N:50 W:kN"},
      {"12 500", "N:12 N:500"},
      {"0 0; 100 100 mm", "N:0 N:0 S_; N:100 N:100 W:mm"},
      {"12 500.5 600 N", "N:12 N:500.5 N:600 W:N"},
  };
  for (const Case& c : cases) EXPECT_EQ(describe(tokenize(c.text)), c.tokens) << c.text;
}

TEST(Tokenize, WorkedTemplate) {
  const auto t = tokenize("Cantilever with end load: L = 2 m, P = 5 kN, E = 200 GPa, I = 8e-6 m^4");
  EXPECT_EQ(describe(t),
            "W:Cantilever W:with W:end W:load S_: W:L S:= N:2 W:m S_, W:P S:= N:5 W:kN S_, "
            "W:E S:= N:200 W:GPa S_, W:I S:= N:8e-6 W:m S_^ N_4");
  EXPECT_EQ(t[22].number, 8e-6);
  EXPECT_EQ(t[18].lower, "gpa");
}

TEST(Tokenize, NumbersAndLowerForms) {
  const auto t = tokenize("P=5kN 2E3 (1,2) 1e999 \u03a3\u03a3");
  ASSERT_EQ(t.size(), 8u);
  EXPECT_EQ(t[3].lower, "kn");
  EXPECT_EQ(t[4].number, 2000.0);
  EXPECT_EQ(t[4].lower, "2e3");
  EXPECT_TRUE(std::isnan(t[5].number));
  EXPECT_EQ(t[5].lower, "(1, 2)");
  EXPECT_TRUE(std::isinf(t[6].number));
  EXPECT_EQ(t[7].lower, "\u03c3\u03c2");  // final sigma
  EXPECT_TRUE(std::isnan(t[0].number));
}

TEST(Tokenize, Limits) {
  std::string words;
  for (int i = 0; i < 500; ++i) words += "w ";
  EXPECT_EQ(tokenize(words).size(), 400u);
  // Only the first 2000 characters are read.
  std::string chars(1999, '.');
  chars += "xyz";
  const auto t = tokenize(chars);
  EXPECT_EQ(t.size(), 400u);
  std::string spaced(1998, ' ');
  spaced += "abcdef";
  const auto u = tokenize(spaced);
  ASSERT_EQ(u.size(), 1u);
  EXPECT_EQ(u[0].text, "ab");
  // A character that becomes two still counts once.
  std::string wide(1999, ' ');
  wide += "\u2264x";
  EXPECT_EQ(describe(tokenize(wide)), "S:< S_=");
}

TEST(Tokenize, MalformedBytesAreSymbols) {
  const auto t = tokenize(std::string("a\xff" "b"));
  ASSERT_EQ(t.size(), 3u);
  EXPECT_EQ(t[1].kind, TokenKind::Symbol);
}

// A text read again, after thousands of others have filled and emptied the tokens kept per
// thread, gives the same tokens as the first time; a long text is read as well as a short one.
TEST(Tokenize, TextsReadAgainGiveTheSameTokens) {
  const std::string text = "Deflection at x = 2.5 m of a 4 kN load";
  const std::string first = describe(tokenize(text));
  EXPECT_EQ(first, "W:Deflection W:at W:x S:= N:2.5 W:m W:of W:a N:4 W:kN W:load");
  for (int i = 0; i < 5000; ++i) {
    const std::string other = "span " + std::to_string(i) + " mm";
    EXPECT_EQ(describe(tokenize(other)), "W:span N:" + std::to_string(i) + " W:mm");
  }
  EXPECT_EQ(describe(tokenize(text)), first);
  std::string long_text;
  for (int i = 0; i < 40; ++i) long_text += "load " + std::to_string(i) + " kN ";
  const std::vector<Token> once = tokenize(long_text), again = tokenize(long_text);
  EXPECT_EQ(describe(once), describe(again));
  EXPECT_EQ(once.size(), 120u);
}

}  // namespace mk::ask::tokenizer_cases
