// What the value runtime asks of the symbolic algebra, for Sym and Poly values.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "py/value.h"
#include "sym/expr.h"

namespace py {

using sym::Expr;
using sym::ExprRef;
using sym::Poly;

// Symbol values for expr_to_f64: a name's double, or none.
using SymbolValues = std::function<std::optional<double>(std::string_view)>;
using SubsPairs = std::vector<std::pair<std::string, ExprRef>>;

// nullopt: neither operand is a Sym or a Poly (not its case).
std::optional<PyResult> symbolic_binary_op(const Value& a, const Value& b, std::string_view op);

ExprRef clone_expr(const ExprRef& e);
ExprRef make_neg(const ExprRef& e);
Poly poly_neg(const Poly& p);
bool expr_eq(const Expr& a, const Expr& b);
bool expr_is_rational_zero(const Expr& e);
std::optional<double> expr_to_f64(const Expr& e, const SymbolValues& values = {});
void free_symbols(const Expr& e, std::vector<std::string>& out);
std::string format_expr(const Expr& e);
ExprRef poly_as_expr(const Poly& p);
Result<ExprRef> value_to_expr(const Value& v);
Value expr_to_value(ExprRef e);
Value poly_to_value(Poly p);
bool expr_has(const Expr& e, const Expr& sought);
ExprRef expand_expr(const ExprRef& e);
ExprRef subs_expr(const ExprRef& e, const SubsPairs& pairs);
Result<SubsPairs> subs_pairs_from_dict(std::span<const DictItem> pairs);
Result<std::string> variable_name_of(const Value& v);
PyResult sympy_call(std::string_view name, std::span<const Value> args);
PyError error_from_text(std::string_view text);
PyError eval_needs_point_error();
Poly poly_monic(const Poly& p);
Poly poly_diff(const Poly& p);
ExprRef poly_eval_exact(std::span<const mpq_class> coeffs, const mpq_class& x);

// An exact rational as an expression.
ExprRef rational_expr(mpq_class q);

inline const Expr& sym_expr(const Value& v) { return *v.payload<sym::SymData>().expr; }
inline const ExprRef& sym_expr_ref(const Value& v) { return v.payload<sym::SymData>().expr; }
inline const Poly& poly_of(const Value& v) { return v.payload<sym::PolyData>().poly; }

}  // namespace py
