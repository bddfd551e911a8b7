// Tokens, syntax trees and weights of expression texts.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <string_view>

#include "symparse/syntax.h"

namespace symparse {
namespace {

// The kind is that of the root node alone, while the weight covers the whole tree.
struct WeightCase {
  const char* text;
  SyntaxKind kind;
  uint64_t weight;
};

TEST(Grammar, NodesAndWeights) {
  // The rows imply the costs: a name 2, a constant 1, a unary or binary operator 2, a call 1, and
  // round brackets around one expression nothing. So x**2 + 3*x + 1 is 5 + 5 + 2 for the first
  // sum, then 1 + 2 more, which makes 15. Opaque marks syntax that is read and weighed but has no
  // node kind of its own.
  const WeightCase cases[] = {
      {"x**2 + 3*x + 1", SyntaxKind::BinaryOp, 15},
      {"a < b < c", SyntaxKind::Opaque, 9},
      {"a or b or c", SyntaxKind::Opaque, 8},
      {"a and b", SyntaxKind::Opaque, 6},
      {"not a", SyntaxKind::Opaque, 4},
      {"a not in b", SyntaxKind::Opaque, 6},
      {"a is not b", SyntaxKind::Opaque, 6},
      {"f(x)", SyntaxKind::Call, 5},
      {"f(x, y=1)", SyntaxKind::Call, 7},
      {"(f)(x)", SyntaxKind::Call, 5},
      {"f(*x)", SyntaxKind::Opaque, 7},
      {"f(**x)", SyntaxKind::Opaque, 6},
      {"(f)(x)(y)", SyntaxKind::Opaque, 8},
      {"g.h(x)", SyntaxKind::Opaque, 7},
      {"(x)", SyntaxKind::Name, 2},
      {"(x,)", SyntaxKind::Opaque, 4},
      {"()", SyntaxKind::Opaque, 2},
      {"x, y", SyntaxKind::Opaque, 6},
      {"x,", SyntaxKind::Opaque, 4},
      {"lambda x, y: x", SyntaxKind::Opaque, 8},
      {"a[1:2, 3]", SyntaxKind::Opaque, 8},
      {"a[]", SyntaxKind::Opaque, 4},
      {"a[::]", SyntaxKind::Opaque, 5},
      {"x if y else z", SyntaxKind::Opaque, 7},
      {"(y := 2)", SyntaxKind::Opaque, 4},
      {"[x, 1]", SyntaxKind::Opaque, 5},
      {"[x for x in y if x]", SyntaxKind::Opaque, 12},
      {"{1: x, 2}", SyntaxKind::Opaque, 5},
      {"{x for x in y}", SyntaxKind::Opaque, 9},
      {"(x for x in y)", SyntaxKind::Opaque, 8},
      {"f(x for x in y)", SyntaxKind::Opaque, 11},
      {"x // 2 % 3 @ y", SyntaxKind::Opaque, 12},
      {"x | y ^ z & w << 1", SyntaxKind::Opaque, 17},
      {"~x", SyntaxKind::Opaque, 4},
      {"-x", SyntaxKind::UnaryOp, 4},
      {"*x", SyntaxKind::Opaque, 4},
      {"'a' 'b'", SyntaxKind::Constant, 1},
      {"f'x'", SyntaxKind::Constant, 1},
      {"'''a\n''' + 1", SyntaxKind::BinaryOp, 4},
      {"...", SyntaxKind::Constant, 1},
      {"None", SyntaxKind::Constant, 1},
      {"2j", SyntaxKind::Constant, 1},
      {"(x +\n 1)", SyntaxKind::BinaryOp, 5},
      {"x  # note", SyntaxKind::Name, 2},
      {"x\n# note\n\n", SyntaxKind::Name, 2},
      {"x + \\\n1", SyntaxKind::BinaryOp, 5},
      {"\xce\xb1\xce\xb2 + x\xc2\xb2", SyntaxKind::BinaryOp, 6},  // non-ASCII letters and numerals in names
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    SyntaxPtr tree = parse_text(c.text);
    // A refused text gives a null tree, so this must stop the test before the tree is
    // dereferenced.
    ASSERT_TRUE(tree);
    EXPECT_EQ(tree->kind, c.kind);
    EXPECT_EQ(syntax_complexity(*tree), c.weight);
  }
}

// These have no tree at all, unlike the Opaque forms above. Some differ from an accepted text by
// little: a line break is refused in "x +\n 1" but accepted inside brackets. The last entry of the
// row with "1e" begins with the Unicode minus sign, which the rewriting step turns into "-" before
// a text gets here.
TEST(Grammar, Refused) {
  const char* texts[] = {
      "",      " ",       "x = 1",         "x += 1",     "x; y",      "lambda x=1: x", "await x", "x +\n 1",
      "(x",    "x)",      "x +",           "'abc",       "'''ab''",   "'a\n'",         "ab'x'",   "x ! y",
      "$",     "x \\ y",  "x\\",           "if",         "x if y",    "a not b",       "f(x=1, y)", "f(**x, y)",
      "x.1",   "x.if",    "for x in y",    "[x for x y]", "1__0",     "1_",           "0x",      "007",
      "1e",    "1.2.3",   "0b2",           "0o8",        "x -> y",    "\xe2\x88\x92x", "[x,,]",   "1 2",
  };
  for (const char* t : texts) {
    SCOPED_TRACE(t);
    EXPECT_FALSE(parse_text(t));
  }
}

// Called directly, without the text entry's length limit: nesting beyond the grammar's depth
// has no tree instead of exhausting the stack, whether it nests by recursion (brackets,
// powers, signs) or by a long chain that grows to the left.
TEST(Grammar, DepthIsBounded) {
  const auto repeat = [](std::string_view piece, size_t n) {
    std::string s;
    s.reserve(piece.size() * n);
    for (size_t i = 0; i < n; ++i) s += piece;
    return s;
  };
  EXPECT_FALSE(parse_text(repeat("(", 10000)));
  EXPECT_FALSE(parse_text(repeat("(", 10000) + "x" + repeat(")", 10000)));
  EXPECT_FALSE(parse_text(repeat("x**", 20000) + "x"));
  EXPECT_FALSE(parse_text(repeat("-", 10000) + "x"));
  // This chain has no brackets, but each new sum takes the previous one as its left operand, so
  // the tree is as deep as the chain is long.
  EXPECT_FALSE(parse_text(repeat("x+", 10000) + "x"));
  EXPECT_FALSE(parse_text(repeat("sin(", 1000) + "x" + repeat(")", 1000)));

  // Nesting that must still work. 150 opening brackets are half of the 300 characters the text
  // entry accepts, and they leave no node behind, so the root is the name itself.
  SyntaxPtr t = parse_text(repeat("(", 150) + "x" + repeat(")", 150));
  ASSERT_TRUE(t);
  EXPECT_EQ(t->kind, SyntaxKind::Name);
  t = parse_text(repeat("x+", 500) + "x");
  ASSERT_TRUE(t);
  // The 500 sums lie one inside the other, and the innermost name adds one level.
  EXPECT_EQ(t->depth, 501u);
  EXPECT_TRUE(parse_text(repeat("x**", 150) + "x"));
}

TEST(Grammar, OperatorsGroupAndBind) {
  SyntaxPtr t = parse_text("2**3**2");
  ASSERT_TRUE(t);
  // The power operator "**" is stored as the single character '^'. It groups to the right, so the
  // text is 2**(3**2), with the second power on the right side.
  ASSERT_EQ(t->op, '^');
  EXPECT_EQ(t->left->integer, 2);
  EXPECT_EQ(t->right->op, '^');

  t = parse_text("-2**2");
  ASSERT_TRUE(t);
  EXPECT_EQ(t->kind, SyntaxKind::UnaryOp);
  // The operand of a unary node is held in left. The power binds tighter than the sign before it,
  // so this is -(2**2); in 2**-1 below, the sign belongs to the exponent.
  EXPECT_EQ(t->left->op, '^');

  t = parse_text("2**-1");
  ASSERT_TRUE(t);
  EXPECT_EQ(t->right->kind, SyntaxKind::UnaryOp);

  t = parse_text("a - b - c");
  ASSERT_TRUE(t);
  EXPECT_EQ(t->op, '-');
  // Subtraction groups to the left: (a - b) - c has the inner difference on the left and c on the
  // right.
  EXPECT_EQ(t->left->op, '-');
  EXPECT_EQ(t->right->name, "c");

  t = parse_text("sin(x, 2)");
  ASSERT_TRUE(t);
  EXPECT_EQ(t->name, "sin");
  ASSERT_EQ(t->args.size(), 2u);
  EXPECT_EQ(t->keyword_weight, 0u);
  // The name sin costs 2, x costs 2, the literal 2 costs 1 and the call 1. keyword_weight is 0
  // because no argument has the form name=value.
  EXPECT_EQ(syntax_complexity(*t), 6u);
}

TEST(Grammar, NumberLiterals) {
  struct IntCase {
    const char* text;
    const char* value;
  };
  // An underscore may stand between two digits or right after a base prefix. Leading zeros are
  // accepted only if the whole number is zero: "000" is read here, while "007" is refused below.
  for (const auto& c : std::initializer_list<IntCase>{{"1_000", "1000"},
                                                      {"0x_ff", "255"},
                                                      {"0XFF", "255"},
                                                      {"0o17", "15"},
                                                      {"0b1_01", "5"},
                                                      {"000", "0"},
                                                      {"123456789012345678901234567890", "123456789012345678901234567890"}}) {
    SCOPED_TRACE(c.text);
    SyntaxPtr n = parse_number_literal(c.text);
    ASSERT_TRUE(n);
    ASSERT_EQ(n->kind, SyntaxKind::IntLiteral);
    EXPECT_EQ(n->integer, mpz_class(c.value));
  }
  struct FloatCase {
    const char* text;
    double value;
  };
  // 1_0.2_5E-1 is 10.25 divided by 10, so 1.025. Values out of range are not refused at this
  // level: too large gives infinity and too small gives 0. The entry tests show 1e999 turned down
  // later as unsupported syntax.
  for (const auto& c : std::initializer_list<FloatCase>{{"1e5", 1e5},
                                                        {"1.", 1.0},
                                                        {".5", 0.5},
                                                        {"1_0.2_5E-1", 1.025},
                                                        {"1e999", INFINITY},
                                                        {"0.0001e-400", 0.0},
                                                        {"0e999", 0.0},
                                                        {"0.1", 0.1}}) {
    SCOPED_TRACE(c.text);
    SyntaxPtr n = parse_number_literal(c.text);
    ASSERT_TRUE(n);
    ASSERT_EQ(n->kind, SyntaxKind::FloatLiteral);
    EXPECT_EQ(n->real, c.value);
  }
  // In a text, 0x1e-5 is the literal 0x1e minus 5, while 1e-5 is one literal.
  SyntaxPtr t = parse_text("0x1e-5");
  ASSERT_TRUE(t);
  EXPECT_EQ(t->op, '-');
  // After the prefix 0x the letter e is a hexadecimal digit, so 0x1e is 16 + 14 = 30 and the "-"
  // starts a new token.
  EXPECT_EQ(t->left->integer, 30);
  t = parse_text("1e-5");
  ASSERT_TRUE(t);
  EXPECT_EQ(t->kind, SyntaxKind::FloatLiteral);
  // The whole string must be one number, so "1x" fails here although a number starts it, and so
  // does "_1", which has the form of a name.
  for (const char* bad : {"1__0", "1_", "_1", "0x", "007", "1e", "1.2.3", "1e+", "1e5.0", "0b", "1x", "1._5"}) {
    SCOPED_TRACE(bad);
    EXPECT_FALSE(parse_number_literal(bad));
  }
}

TEST(Grammar, TokensKeepTheirTexts) {
  auto tokens = tokenize_expr("x**=2//3 ... \"s\" 1e+5");
  ASSERT_TRUE(tokens);
  std::vector<std::string_view> texts;
  for (const auto& t : *tokens) texts.push_back(t.text);
  // The longest operator wins: "**=" is one token, not "**" and "=". The first empty text is the
  // string literal, whose content is not kept in text, and the last one is the End token.
  EXPECT_EQ(texts, (std::vector<std::string_view>{"x", "**=", "2", "//", "3", "...", "", "1e+5", ""}));
  EXPECT_EQ(tokens->back().kind, TokenKind::End);
  EXPECT_EQ((*tokens)[6].kind, TokenKind::StringLiteral);
}

// A name starts with a letter of any script or "_" and goes on with letters, numerals of any
// script and "_"; a digit does not start one, and a symbol neither starts nor continues one.
TEST(Grammar, NamesAreLettersAndNumeralsOfAnyScript) {
  struct Case {
    const char* text;
    std::vector<std::string_view> names;
  };
  // The literals are split because a hexadecimal escape takes in each hexadecimal digit that
  // follows: written together, "\xB2" and "2" would be one escape too large for a char.
  const Case cases[] = {
      {"\xCE\xB1 + \xCE\xB2" "2", {"\xCE\xB1", "\xCE\xB2" "2"}},  // α + β2
      {"x\xC2\xB2 * _k", {"x\xC2\xB2", "_k"}},                   // x² * _k
      {"\xD0\x96" "x\xD9\xA3", {"\xD0\x96" "x\xD9\xA3"}},         // Жx٣ (an Arabic-Indic three)
      {"\xE2\x85\xA0" "a", {"\xE2\x85\xA0" "a"}},                 // Ⅰa: a letter number starts a name
  };
  for (const Case& c : cases) {
    auto tokens = tokenize_expr(c.text);
    ASSERT_TRUE(tokens) << c.text;
    std::vector<std::string_view> names;
    for (const auto& t : *tokens)
      if (t.kind == TokenKind::Name) names.push_back(t.text);
    EXPECT_EQ(names, c.names) << c.text;
  }
  // A character that cannot continue a name and starts no token makes the whole text fail; the x
  // before the euro sign is not returned by itself.
  for (const char* text : {"\xC2\xB2" "x", "x\xE2\x82\xAC", "\xE2\x82\xAC"})  // ²x, x€, €
    EXPECT_FALSE(tokenize_expr(text)) << text;
}

}  // namespace
}  // namespace symparse
