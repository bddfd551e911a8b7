// Reading an expression typed by hand: formulas as people write them (2x, x², sin^2(x),
// brackets of every kind) become one canonical expression, or one message for the user.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace symparse {

inline constexpr size_t kMaxExpressionChars = 300;
inline constexpr uint64_t kMaxExpressionWeight = 160;

// The text after the length check and the rewriting of typographic signs, brackets,
// function powers, words and implicit products, ready for the grammar; none when the
// trimmed text is empty or the text holds more than 300 characters.
std::optional<std::string> rewrite_expression_text(std::string_view text);

// The 19 function names a text may call, longest first: the matching row's index, or none.
std::optional<size_t> function_row(std::string_view name);

}  // namespace symparse
