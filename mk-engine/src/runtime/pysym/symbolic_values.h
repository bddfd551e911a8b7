// What the value runtime asks of the symbolic algebra for Sym and Poly values, and the
// payloads that carry expressions and polynomials inside runtime values.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "py/value.h"
#include "sym/canonical.h"
#include "sym/evaluate.h"
#include "sym/expr.h"
#include "sym/limits.h"
#include "sym/poly.h"
#include "sym/printer.h"
#include "sym/rewrite.h"

namespace sym {

// The payload of a Sym value.
struct SymData : py::Shared {
  Expr expr;
  explicit SymData(Expr e) : expr(std::move(e)) {}
};

// The payload of a Poly value.
struct PolyData : py::Shared {
  Poly poly;
  explicit PolyData(Poly p) : poly(std::move(p)) {}
};

}  // namespace sym

namespace py {

using sym::clone_expr;
using sym::Expr;
using sym::expr_eq;
using sym::expr_has;
using sym::expr_to_f64;
using sym::format_expr;
using sym::free_symbols;
using sym::make_neg;
using sym::Poly;
using sym::poly_as_expr;
using sym::poly_diff;
using sym::poly_eval_exact;
using sym::poly_monic;
using sym::poly_neg;
using sym::SubsPairs;
using sym::SymbolValues;

// nullopt: neither operand is a Sym or a Poly (not its case).
std::optional<PyResult> symbolic_binary_op(const Value& a, const Value& b, std::string_view op);

inline bool expr_is_rational_zero(const Expr& e) { return e.is_rational_zero(); }
Result<Expr> value_to_expr(const Value& v);
Value expr_to_value(Expr e);
Value poly_to_value(Poly p);
Result<SubsPairs> subs_pairs_from_dict(std::span<const DictItem> pairs);
Result<std::string> variable_name_of(const Value& v);
// The symbolic module's functions by name.
PyResult sympy_call(std::string_view name, std::span<const Value> args);
PyError error_from_text(std::string_view text);
PyError eval_needs_point_error();

// An exact rational as an expression (reduced on the way in).
Expr rational_expr(mpq_class q);

// Runs `work` (answering a PyResult) under a fresh refusal mark of the algebra; work the
// algebra refused beyond its sizes becomes Unsupported with the reason.
template <class Work>
PyResult within_algebra_limits(Work&& work) {
  sym::RefusalScope scope;
  PyResult r = work();
  if (const char* reason = scope.reason()) return unsupported_error(reason);
  return r;
}

inline const Expr& sym_expr(const Value& v) { return v.payload<sym::SymData>().expr; }
inline const Poly& poly_of(const Value& v) { return v.payload<sym::PolyData>().poly; }

}  // namespace py
