// The runtime's symbolic values: conversions between runtime values and
// expressions, and the symbolic module's entry.
#include "pysym/symbolic_values.h"

#include "py/convert.h"

namespace py {

// GMP compares and calculates correctly only with fractions in lowest terms and a positive
// denominator, so 2/4 must become 1/2 before it is stored.
Expr rational_expr(mpq_class q) {
  q.canonicalize();
  return Expr::rational(std::move(q));
}

Result<Expr> value_to_expr(const Value& v) {
  if (v.is_poly()) return poly_as_expr(poly_of(v));
  if (auto e = value_to_rational(v)) return std::move(*e);
  return type_error(std::string("cannot use ") + type_name(v) + " as an expression");
}

// The new payload is handed to the Value through adopt; nothing here deletes it.
Value expr_to_value(Expr e) { return Value::adopt(Kind::Sym, new sym::SymData(std::move(e))); }

Value poly_to_value(Poly p) { return Value::adopt(Kind::Poly, new sym::PolyData(std::move(p))); }

// Pairs keep the order of the items, and the first key or value that does not convert ends the
// whole conversion with its error.
Result<SubsPairs> subs_pairs_from_dict(std::span<const DictItem> pairs) {
  SubsPairs out;
  for (const auto& [k, v] : pairs) {
    MK_TRY(name, variable_name_of(k));
    MK_TRY(expr, value_to_expr(v));
    out.emplace_back(std::move(name), std::move(expr));
  }
  return out;
}

// A string is taken as the name without parsing. A Sym must be a bare symbol: x is accepted, x + 1
// is not.
Result<std::string> variable_name_of(const Value& v) {
  if (v.is_str()) return std::string(v.str());
  if (v.is_sym() && sym_expr(v).is(sym::ExprKind::Symbol)) return sym_expr(v).name();
  return type_error("a variable is expected");
}

PyError error_from_text(std::string_view text) { return type_error(std::string(text)); }
PyError eval_needs_point_error() { return type_error("eval() needs a point"); }

}  // namespace py
