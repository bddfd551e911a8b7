// Tree walks behind expand, subs and has.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "sym/expr.h"

namespace sym {

// Whether `sought` equals x or a part of it (terms, factors, base, exponent, argument).
bool expr_has(const Expr& x, const Expr& sought);

// (variable name, replacement) pairs; the first pair naming a variable wins.
using SubsPairs = std::vector<std::pair<std::string, Expr>>;
// Every named variable replaced at once, rebuilt canonically.
Expr subs_expr(const Expr& x, const SubsPairs& pairs);

// Products multiplied out over sums, positive integer powers (up to 64) of sums multiplied
// out, arguments and other powers expanded inside. Beyond the sizes and work of limits.h it
// is refused (nan, thread marked).
Expr expand_expr(const Expr& x);
// a*b multiplied out over their terms.
Expr expand_mul(const Expr& a, const Expr& b);

}  // namespace sym
