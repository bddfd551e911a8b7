// The one text by which a symbolic value is shown.
#pragma once

#include <string>

#include "sym/expr.h"

namespace sym {

std::string format_expr(const Expr& x);
void append_expr(std::string& out, const Expr& x);

// The degree that orders the terms of a printed sum: total over the symbols.
mpq_class term_degree(const Expr& term);
// Higher degree first; at equal degree a bare rational last.
bool term_precedes(const Expr& a, const Expr& b);
// A factor inside a printed product: sums parenthesised.
std::string factor_text(const Expr& f);

}  // namespace sym
