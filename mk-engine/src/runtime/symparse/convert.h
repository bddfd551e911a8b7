// Syntax trees to canonical expressions. The accepted language: integer and decimal
// literals (taken exactly), the names x, y, z, t, pi and e, unary + and -, + - * / **, and
// one-argument calls of the functions of functions.h.
#pragma once

#include <gmpxx.h>

#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "sym/expr.h"
#include "symparse/syntax.h"

namespace symparse {

// The expression of the tree, or the message of the first part refused. `text` is the
// expression text as the user gave it; it fills "unsupported syntax in {}".
std::variant<sym::Expr, std::string> syntax_to_expr(const SyntaxNode& node, std::string_view text);

// The exact value of the shortest decimal that reads back as v; none for an infinity or
// NaN.
std::optional<mpq_class> fraction_from_literal(double v);

}  // namespace symparse
