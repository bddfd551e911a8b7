// The symbolic side of the runtime seam, until the symbolic algebra is built: the exact
// parts (rationals, polynomials' coefficients) work; what needs the algebra answers an
// Unsupported error. No value of the engineering model reaches these.
#include "pysym/seam.h"

#include <cmath>

#include "py/convert.h"

namespace py {

static PyError no_algebra() { return unsupported_error("symbolic algebra"); }

ExprRef rational_expr(mpq_class q) {
  auto e = std::make_shared<Expr>();
  e->kind = sym::ExprKind::Rational;
  e->rational = std::move(q);
  return e;
}

std::optional<PyResult> symbolic_binary_op(const Value& a, const Value& b, std::string_view op) {
  bool symbolic = a.is_sym() || a.is_poly() || b.is_sym() || b.is_poly();
  if (!symbolic) return std::nullopt;
  return PyResult(no_algebra());
}

ExprRef clone_expr(const ExprRef& e) { return e; }

ExprRef make_neg(const ExprRef& e) {
  if (e->kind == sym::ExprKind::Rational) return rational_expr(-e->rational);
  auto m = std::make_shared<Expr>();
  m->kind = sym::ExprKind::Mul;
  m->args = {rational_expr(-1), e};
  return m;
}

Poly poly_neg(const Poly& p) {
  Poly out = p;
  for (auto& c : out.coeffs) c = -c;
  return out;
}

bool expr_eq(const Expr& a, const Expr& b) {
  if (&a == &b) return true;
  if (a.kind != b.kind || a.rational != b.rational || a.name != b.name ||
      a.args.size() != b.args.size())
    return false;
  for (size_t i = 0; i < a.args.size(); ++i)
    if (!expr_eq(*a.args[i], *b.args[i])) return false;
  return true;
}

bool expr_is_rational_zero(const Expr& e) {
  return e.kind == sym::ExprKind::Rational && sgn(e.rational) == 0;
}

std::optional<double> expr_to_f64(const Expr& e, const SymbolValues& values) {
  if (e.kind == sym::ExprKind::Rational) return rational_to_double(e.rational);
  if (e.kind == sym::ExprKind::Symbol && values) return values(e.name);
  return std::nullopt;
}

void free_symbols(const Expr& e, std::vector<std::string>& out) {
  if (e.kind == sym::ExprKind::Symbol) {
    for (auto& n : out)
      if (n == e.name) return;
    out.push_back(e.name);
  }
  for (auto& a : e.args) free_symbols(*a, out);
}

std::string format_expr(const Expr& e) {
  switch (e.kind) {
    case sym::ExprKind::Rational: return e.rational.get_str();
    case sym::ExprKind::Symbol: return e.name;
    case sym::ExprKind::Pi: return "pi";
    case sym::ExprKind::E: return "E";
    case sym::ExprKind::Zoo: return "zoo";
    case sym::ExprKind::Nan: return "nan";
    default: return "<expr>";
  }
}

ExprRef poly_as_expr(const Poly& p) {
  if (p.coeffs.empty()) return rational_expr(0);
  if (p.coeffs.size() == 1) return rational_expr(p.coeffs[0]);
  auto e = std::make_shared<Expr>();
  e->kind = sym::ExprKind::Add;
  return e;
}

Result<ExprRef> value_to_expr(const Value& v) {
  switch (v.kind()) {
    case Kind::Poly: return poly_as_expr(poly_of(v));
    case Kind::Sym: return sym_expr_ref(v);
    case Kind::Bool:
    case Kind::Int: return rational_expr(mpq_class(mpz_class(long(v.small_int()))));
    case Kind::BigInt: return rational_expr(mpq_class(v.bigint()));
    case Kind::Fraction: return rational_expr(v.fraction());
    case Kind::Float:
      if (std::isfinite(v.as_float())) return rational_expr(mpq_class(v.as_float()));
      break;
    default: break;
  }
  return type_error(std::string("cannot use ") + type_name(v) + " as an expression");
}

Value expr_to_value(ExprRef e) {
  return Value::adopt(Kind::Sym, new sym::SymData(std::move(e)));
}

Value poly_to_value(Poly p) { return Value::adopt(Kind::Poly, new sym::PolyData(std::move(p))); }

bool expr_has(const Expr& e, const Expr& sought) {
  if (expr_eq(e, sought)) return true;
  for (auto& a : e.args)
    if (expr_has(*a, sought)) return true;
  return false;
}

ExprRef expand_expr(const ExprRef& e) { return e; }

ExprRef subs_expr(const ExprRef& e, const SubsPairs& pairs) {
  if (e->kind == sym::ExprKind::Symbol)
    for (auto& [name, repl] : pairs)
      if (name == e->name) return repl;
  return e;
}

Result<SubsPairs> subs_pairs_from_dict(std::span<const DictItem> pairs) {
  SubsPairs out;
  for (auto& [k, v] : pairs) {
    MK_TRY(name, variable_name_of(k));
    MK_TRY(expr, value_to_expr(v));
    out.emplace_back(std::move(name), std::move(expr));
  }
  return out;
}

Result<std::string> variable_name_of(const Value& v) {
  if (v.is_str()) return std::string(v.str());
  if (v.is_sym() && sym_expr(v).kind == sym::ExprKind::Symbol) return sym_expr(v).name;
  return type_error("a variable is expected");
}

PyResult sympy_call(std::string_view name, std::span<const Value> args) { return no_algebra(); }

PyError error_from_text(std::string_view text) { return type_error(std::string(text)); }
PyError eval_needs_point_error() { return type_error("eval() needs a point"); }

Poly poly_monic(const Poly& p) {
  Poly out = p;
  if (out.coeffs.empty()) return out;
  mpq_class lead = out.coeffs.back();
  for (auto& c : out.coeffs) c /= lead;
  return out;
}

Poly poly_diff(const Poly& p) {
  Poly out;
  out.generator = p.generator;
  for (size_t i = 1; i < p.coeffs.size(); ++i) out.coeffs.push_back(p.coeffs[i] * long(i));
  return out;
}

ExprRef poly_eval_exact(std::span<const mpq_class> coeffs, const mpq_class& x) {
  mpq_class acc = 0;
  for (size_t i = coeffs.size(); i-- > 0;) acc = acc * x + coeffs[i];
  return rational_expr(acc);
}

}  // namespace py
