// The one entry that reads an expression typed by hand.
#include "json/repr.h"
#include "sym/limits.h"
#include "symparse/convert.h"
#include "symparse/entry.h"

namespace symparse {

// Descends only through sums, products, powers and functions; other kinds are treated as leaves
// without an undefined part.
bool is_undefined_expr(const sym::Expr& x) {
  switch (x.kind()) {
    case sym::ExprKind::Zoo:
    case sym::ExprKind::Nan: return true;
    case sym::ExprKind::Add:
    case sym::ExprKind::Mul:
      for (const sym::Expr& a : x.args())
        if (is_undefined_expr(a)) return true;
      return false;
    case sym::ExprKind::Pow: return is_undefined_expr(x.base()) || is_undefined_expr(x.exponent());
    case sym::ExprKind::Func: return is_undefined_expr(x.arg());
    default: return false;
  }
}

std::variant<sym::Expr, std::string> parse_expr(std::string_view text) {
  // The limits run from cheap to costly: length first, then grammar, then weight, so the algebra
  // only sees trees of bounded size.
  const std::optional<std::string> rewritten = rewrite_expression_text(text);
  if (!rewritten) return std::string("the expression is missing or too long");
  const SyntaxPtr tree = parse_text(*rewritten);
  if (!tree) return "cannot read the expression " + mk::json::str_repr(text);
  // The limit itself is refused: weight 159 passes and 160 does not.
  if (syntax_complexity(*tree) >= kMaxExpressionWeight) return std::string("the expression is too complex");
  // Must be opened before the conversion, so that refusals raised while the expression is being
  // built are seen by the check after it.
  const sym::RefusalScope scope;
  auto converted = syntax_to_expr(*tree, text);
  // Work the algebra refused beyond its sizes left nan behind: the size is the reason.
  if (const char* reason = scope.reason()) return std::string(reason);
  // Applies only to an expression; a message from the conversion goes through unchanged.
  if (const sym::Expr* e = std::get_if<sym::Expr>(&converted); e && is_undefined_expr(*e))
    return std::string("the expression is undefined");
  return converted;
}

}  // namespace symparse
