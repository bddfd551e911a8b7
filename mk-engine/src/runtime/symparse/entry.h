// Reading an expression typed by hand: formulas as people write them (2x, x², sin^2(x),
// brackets of every kind) become one canonical expression, or one message for the user.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "sym/expr.h"

namespace symparse {

inline constexpr size_t kMaxExpressionChars = 300;
inline constexpr uint64_t kMaxExpressionWeight = 160;

// The text after the length check and the rewriting of typographic signs, brackets,
// function powers, words and implicit products, ready for the grammar; none when the
// trimmed text is empty or the text holds more than 300 characters.
std::optional<std::string> rewrite_expression_text(std::string_view text);

// Steps of the rewriting, each over the whole text, in the order they run after the
// function powers:
// Every run of ASCII letters and "_": x, y, z, t, e and pi stay (with "*" before a "("),
// function names stay, other runs of the letters x, y, z, t, e are split into products
// (xy becomes x*y), any other run stays.
void rewrite_words(std::string& s);
// The substitution of "(\d)\s*(?![eE][-+]?\d)([A-Za-z(])" by "\1*\2": 2x becomes 2*x
// and 2 (x) becomes 2*(x), while 3e2 stays a number.
void insert_products_after_digits(std::string& s);
// The substitution of "\)\s*([A-Za-z0-9(])" by ")*\1": (x+1)(x-1) becomes (x+1)*(x-1).
void insert_products_after_parens(std::string& s);

// The expression a text typed by hand stands for, or the one message that tells the user
// why it cannot be read: "the expression is missing or too long", "cannot read the
// expression {}", "the expression is too complex", "the expression is undefined", one of
// the conversion's messages, or the size the algebra refused to pass while building the
// expression (which also marks the enclosing refusal scope). Keeps no state between calls.
std::variant<sym::Expr, std::string> parse_expr(std::string_view text);

// Whether x is or holds zoo or nan anywhere.
bool is_undefined_expr(const sym::Expr& x);

}  // namespace symparse
