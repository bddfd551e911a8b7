/*
 * Writes an expression tree as text by recursion, one case per node kind. Sums and products pass
 * their operands to a helper that calls back for each one in stored order, so the result shows
 * nesting and operand order.
 */
#include "support.h"

namespace symtest {

std::string shape(const Expr& x) {
  using sym::ExprKind;
  auto list = [](std::span<const Expr> xs) {
    std::string s;
    for (size_t i = 0; i < xs.size(); ++i) s += (i ? ", " : "") + shape(xs[i]);
    return s;
  };
  switch (x.kind()) {
    // get_str leaves out a denominator of 1, so three gives "3" and a half gives "1/2".
    case ExprKind::Rational: return x.rational().get_str();
    case ExprKind::Pi: return "Pi";
    case ExprKind::E: return "E";
    case ExprKind::Zoo: return "Zoo";
    case ExprKind::Nan: return "Nan";
    case ExprKind::Symbol: return x.name();
    case ExprKind::Add: return "Add[" + list(x.args()) + "]";
    case ExprKind::Mul: return "Mul[" + list(x.args()) + "]";
    case ExprKind::Pow: return "Pow(" + shape(x.base()) + ", " + shape(x.exponent()) + ")";
    case ExprKind::Func: return std::string(sym::func_name(x.func())) + "(" + shape(x.arg()) + ")";
  }
  return "?";
}

}  // namespace symtest
