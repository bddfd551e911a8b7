// Expression texts typed by hand, read into canonical expressions or refused with the
// message the user sees.
#include <gtest/gtest.h>

#include <cmath>

#include "sym/canonical.h"
#include "sym/printer.h"
#include "symparse/convert.h"
#include "symparse/entry.h"
#include "hand_written.h"

namespace symparse {
namespace {

// Folds both outcomes of parse_expr into one string, so a table can compare a printed expression
// or a refusal with the same check. The variant holds either an Expr or a message, so a null
// get_if means the message is there.
std::string read(std::string_view text) {
  auto r = parse_expr(text);
  if (auto* e = std::get_if<sym::Expr>(&r)) return sym::format_expr(*e);
  return "error: " + std::get<std::string>(r);
}

TEST(ExpressionEntry, ReadsWhatPeopleWrite) {
  // Compares trees, not printed texts. Both sides go through parse_expr, so a mistake that changes
  // both alike would pass; the two read() checks at the end of the test compare printed results
  // instead.
  const auto expect_same = [](const char* text, const char* same_as) {
    SCOPED_TRACE(text);
    auto got = parse_expr(text);
    auto want = parse_expr(same_as);
    // A failed ASSERT leaves just this lambda, so the remaining rows still run. The message is
    // evaluated only on failure, when the variant does hold a string.
    ASSERT_TRUE(std::holds_alternative<sym::Expr>(got)) << std::get<std::string>(got);
    ASSERT_TRUE(std::holds_alternative<sym::Expr>(want)) << std::get<std::string>(want);
    EXPECT_TRUE(sym::expr_eq(std::get<sym::Expr>(got), std::get<sym::Expr>(want)))
        << sym::format_expr(std::get<sym::Expr>(got)) << " vs " << sym::format_expr(std::get<sym::Expr>(want));
  };
  for (const auto& h : testing::kHandWritten) expect_same(h.text, h.same_as);
  struct Case {
    const char* text;
    const char* same_as;  // a plain Python text for the same expression
  };
  // The row with 0.10000000000000000001 gives 1/10 because its nearest double is the same as that
  // of 0.1. x**64 is the largest exponent accepted; the refusal table below has x**65.
  const Case cases[] = {
      {"ln(x)", "log(x)"},
      {"arcsin(x)", "asin(x)"},
      {"0.5*x", "x/2"},
      {"0.10000000000000000001", "1/10"},
      {"2.50", "5/2"},
      {"0.25x", "x/4"},
      {"0/x", "0"},
      {"x**64", "x**64"},
      {"2**64", "18446744073709551616"},
      {"x**y", "x**y"},
      {"-x**2", "-(x**2)"},
      {"+x", "x"},
      {"x**2 + 3*x + 1", "1 + 3*x + x**2"},
  };
  for (const auto& c : cases) expect_same(c.text, c.same_as);
  EXPECT_EQ(read("0.5*x"), "x/2");
  EXPECT_EQ(read("x**2 + 3*x + 1"), "x**2 + 3*x + 1");
}

// The message tells the stages apart: a text with no syntax tree "cannot" be read, while one that
// parses but uses a form outside the algebra is "unsupported". Quoted texts are the user's own,
// spaces included, but unknown names are those left after rewriting: 0x1F turns into 0*x1*F, so x1
// is reported.
TEST(ExpressionEntry, EveryRefusalHasItsMessage) {
  struct Case {
    const char* text;
    const char* message;
  };
  // The exponent limit applies to the computed value, so 10*7 counts as 70. In the last row each
  // factor is 10**262144, about 870824 bits; four of them stay below 4194304 bits and the fifth
  // goes past it.
  const Case cases[] = {
      {"", "the expression is missing or too long"},
      {"   ", "the expression is missing or too long"},
      {"(x", "cannot read the expression '(x'"},
      {"x +", "cannot read the expression 'x +'"},
      {" x $ ", "cannot read the expression ' x $ '"},
      {"x = 1", "cannot read the expression 'x = 1'"},
      {"sin(x, y)", "unsupported syntax in 'sin(x, y)'"},
      {"sin()", "unsupported syntax in 'sin()'"},
      {"foo(x)", "unsupported syntax in 'foo(x)'"},
      {"sin(x=1)", "unsupported syntax in 'sin(x=1)'"},
      {"x (2)", "unsupported syntax in 'x (2)'"},
      {"x if x else y", "unsupported syntax in 'x if x else y'"},
      {"x < y", "unsupported syntax in 'x < y'"},
      {"\"abc\"", "unsupported syntax in '\"abc\"'"},
      {"True", "unsupported syntax in 'True'"},
      {"1e999", "unsupported syntax in '1e999'"},
      {"x + 2j", "unknown name 'j' (this capability uses x, y, z, t)"},
      {"x + ...", "unsupported syntax in 'x + ...'"},
      {"w + 1", "unknown name 'w' (this capability uses x, y, z, t)"},
      {"X", "unknown name 'X' (this capability uses x, y, z, t)"},
      {"\u03b8", "unknown name 'theta' (this capability uses x, y, z, t)"},
      {"sin^2 x", "unknown name 'sin' (this capability uses x, y, z, t)"},
      {"0x1F", "unknown name 'x1' (this capability uses x, y, z, t)"},
      {"x**65", "exponents are limited to 64 in size"},
      {"x**(-65)", "exponents are limited to 64 in size"},
      {"x**(10*7)", "exponents are limited to 64 in size"},
      {"1/0", "division by zero in the expression"},
      {"1/0.0", "division by zero in the expression"},
      {"x/(y-y)", "division by zero in the expression"},
      {"1/(x-x)", "division by zero in the expression"},
      {"0**-1", "the expression is undefined"},
      // 10**4354560: an exact product beyond the algebra's size, not an undefined value
      {"((10**64)**64)**64*((10**64)**64)**64*((10**64)**64)**64*((10**64)**64)**64*((10**64)**64)**64",
       "an exact rational beyond 4194304 bits"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(read(c.text), std::string("error: ") + c.message);
  }
}

TEST(ExpressionEntry, LengthAndWeightLimits) {
  std::string at_limit = "x";
  while (at_limit.size() < 300) at_limit += "+1";
  at_limit.resize(299);
  at_limit += "x";  // "x+1+1...+1x": 300 characters
  ASSERT_EQ(at_limit.size(), 300u);
  // By the weights in the grammar tests a name costs 2 and a binary operator 2, so 40 names and 39
  // signs weigh 158. One more "+x" makes 162, which is refused: the limit lies between the two.
  std::string sum40 = "x";
  for (int i = 1; i < 40; ++i) sum40 += "+x";
  EXPECT_EQ(read(sum40), "40*x");
  EXPECT_EQ(read(sum40 + "+x"), "error: the expression is too complex");

  // The padding counts towards the length: five characters and 295 spaces are accepted, and one
  // more space is refused although the trimmed text is still "x + 1".
  std::string long_ok(300, ' ');
  long_ok.replace(0, 5, "x + 1");
  EXPECT_EQ(read(long_ok), "x + 1");
  EXPECT_EQ(read(long_ok + " "), "error: the expression is missing or too long");
  std::string digits = "1" + std::string(299, '0');  // 10**299, weight 1
  // rfind with position 0 can match only at the start, so this says that the result does not begin
  // with "error".
  EXPECT_NE(read(digits).rfind("error", 0), 0u);
  EXPECT_EQ(read(digits + "0"), "error: the expression is missing or too long");
  // 150 pairs with nothing inside fill the 300 characters. They read as an empty tuple, so the
  // refusal is for unsupported syntax and not for an unreadable text.
  std::string parens = std::string(150, '(') + std::string(150, ')');
  EXPECT_EQ(read(parens), "error: unsupported syntax in '" + parens + "'");
  std::string nested = std::string(149, '(') + "x" + std::string(149, ')');
  EXPECT_EQ(read(nested), "x");
  // 10**16777216 would pass the exact-size ceiling: the power stays unevaluated.
  auto tower = parse_expr("(((10**64)**64)**64)**64");
  ASSERT_TRUE(std::holds_alternative<sym::Expr>(tower));
  // 64**4 = 16777216, so the full value would need over 55 million bits. The outer power is kept
  // as a node with exponent 64, not merged into one power of ten.
  EXPECT_TRUE(std::get<sym::Expr>(tower).is(sym::ExprKind::Pow));
  EXPECT_EQ(std::get<sym::Expr>(tower).exponent().rational(), 64);
}

// A double such as 0.1 is not exactly a tenth, so converting its binary value would give a huge
// fraction. The expected value is the shortest decimal that reads back as the same double: 1.5e-7
// is 15/10**8 = 3/20000000. Infinity and NaN have no fraction and give an empty result, and
// negative zero becomes plain 0.
TEST(ExpressionEntry, DecimalLiteralsTakeTheShortestDecimal) {
  EXPECT_EQ(fraction_from_literal(0.1), mpq_class(1, 10));
  EXPECT_EQ(fraction_from_literal(2.5), mpq_class(5, 2));
  EXPECT_EQ(fraction_from_literal(0.25), mpq_class(1, 4));
  EXPECT_EQ(fraction_from_literal(0.08), mpq_class(2, 25));
  EXPECT_EQ(fraction_from_literal(1e300), mpq_class(mpz_class("1" + std::string(300, '0'))));
  EXPECT_EQ(fraction_from_literal(1.5e-7), mpq_class(3, 20000000));
  EXPECT_EQ(fraction_from_literal(-0.0), mpq_class(0));
  EXPECT_FALSE(fraction_from_literal(INFINITY));
  EXPECT_FALSE(fraction_from_literal(NAN));
}

}  // namespace
}  // namespace symparse

namespace symparse {
namespace {

// A chain of sums or products is built pair by pair, from the left.
TEST(ExpressionEntry, ChainsEqualPairwiseBuilding) {
  using sym::Expr;
  const Expr x = Expr::symbol("x"), y = Expr::symbol("y"), one = Expr::integer(1), two = Expr::integer(2);
  const Expr sin_x = sym::make_func(sym::FuncKind::Sin, x);
  const Expr root_x2 = sym::make_sqrt(sym::make_pow(x, two));
  const auto third = [](long n) { return Expr::rational(mpq_class(n, 3)); };
  const Expr twelve = Expr::integer(12), three = Expr::integer(3);
  struct Case {
    const char* text;
    Expr pairwise;
    // Left null, it skips the text check, and the row is compared by structure alone.
    const char* printed = nullptr;  // where one n-ary product would read differently
  };
  // In the radical row the exponents 1/3 + 1/3 + 5/6 add up to 3/2, and 12**(3/2) is 12*sqrt(12) =
  // 24*sqrt(3). The last factor then gives 3**(1/2 + 1/3) = 3**(5/6).
  const Case cases[] = {
      {"x - x + 1", sym::add2(sym::sub(x, x), one)},
      {"(x+1) - (x-1) - 2", sym::sub(sym::sub(sym::add2(x, one), sym::sub(x, one)), two)},
      {"x*y*x*2", sym::mul2(sym::mul2(sym::mul2(x, y), x), two)},
      {"2*sin(x)*y - y*sin(x) - sin(x)*y", sym::sub(sym::sub(sym::mul2(sym::mul2(two, sin_x), y), sym::mul2(y, sin_x)),
                                                   sym::mul2(sin_x, y))},
      {"x**2 - (x+1)*(x-1) + y/2 - y*0.5", sym::sub(sym::add2(sym::sub(sym::make_pow(x, two), sym::mul2(sym::add2(x, one), sym::sub(x, one))),
                                                              sym::div(y, two)),
                                                    sym::mul2(y, Expr::rational(mpq_class(1, 2))))},
      // Abs(x)*Abs(x) becomes x**2 before the last x joins it.
      {"sqrt(x^2)*sqrt(x^2)*x", sym::mul2(sym::mul2(root_x2, root_x2), x), "x**3"},
      // The first three factors make 24*sqrt(3) before 3**(1/3) joins its radical.
      {"12**(1/3)*12**(1/3)*12**(5/6)*3**(1/3)",
       sym::mul2(sym::mul2(sym::mul2(sym::make_pow(twelve, third(1)), sym::make_pow(twelve, third(1))),
                           sym::make_pow(twelve, Expr::rational(mpq_class(5, 6)))),
                 sym::make_pow(three, third(1))),
       "24*3**(5/6)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    auto got = parse_expr(c.text);
    ASSERT_TRUE(std::holds_alternative<Expr>(got));
    // The expected tree is built by direct calls to the constructors, so unlike expect_same above,
    // this check does not depend on the parser for both sides.
    EXPECT_TRUE(sym::expr_eq(std::get<Expr>(got), c.pairwise))
        << sym::format_expr(std::get<Expr>(got)) << " vs " << sym::format_expr(c.pairwise);
    if (c.printed) {
      EXPECT_EQ(sym::format_expr(std::get<Expr>(got)), c.printed);
    }
  }
}

}  // namespace
}  // namespace symparse
