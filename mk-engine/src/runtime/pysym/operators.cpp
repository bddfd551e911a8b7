// The runtime's arithmetic operators when an operand is a Sym or a Poly: polynomials stay
// polynomials where they can, everything else becomes an expression.
#include <string>

#include "py/convert.h"
#include "pysym/symbolic_values.h"

namespace py {
namespace {

constexpr uint64_t kMaxPolyPowerExponent = 512;

// A polynomial operand or a number or Sym as a polynomial in the generator, or none. A
// polynomial with irrational coefficients never takes the polynomial road: its rational
// coefficients alone would stand for the wrong polynomial.
std::optional<Poly> value_to_poly(const std::string& generator, const Value& v) {
  if (v.is_poly()) {
    const Poly& p = poly_of(v);
    if (p.generator != generator || p.irrational) return std::nullopt;
    return p;
  }
  std::optional<Expr> e = value_to_rational(v);
  if (!e) return std::nullopt;
  auto converted = sym::expr_to_poly(*e, generator);
  if (Poly* p = std::get_if<Poly>(&converted); p && !p->irrational) return std::move(*p);
  return std::nullopt;
}

// An exponent that a polynomial power takes: a whole number from 0 to 512.
std::optional<uint32_t> small_power(const Value& v) {
  if (v.is_poly()) return std::nullopt;
  std::optional<Expr> e = value_to_rational(v);
  if (!e || !e->is_integer()) return std::nullopt;
  const mpz_class& n = e->rational().get_num();
  if (n < 0 || n > kMaxPolyPowerExponent) return std::nullopt;
  return static_cast<uint32_t>(n.get_ui());
}

Expr combine(Expr a, Expr b, char op) {
  switch (op) {
    case '+': return sym::add2(std::move(a), std::move(b));
    case '-': return sym::sub(std::move(a), std::move(b));
    case '*': return sym::mul2(std::move(a), std::move(b));
    case '/':
      if (b.is_rational_zero()) return Expr::zoo();
      return sym::div(std::move(a), std::move(b));
    default: return sym::make_pow(std::move(a), std::move(b));
  }
}

std::optional<Poly> polynomial_step(const Value& a, const Value& b, char op) {
  const std::string& generator = a.is_poly() ? poly_of(a).generator : poly_of(b).generator;
  if (op == '^') {
    if (!a.is_poly() || poly_of(a).irrational) return std::nullopt;
    if (std::optional<uint32_t> n = small_power(b)) return sym::poly_pow(poly_of(a), *n);
    return std::nullopt;
  }
  if (op == '/') return std::nullopt;
  std::optional<Poly> left = value_to_poly(generator, a);
  if (!left) return std::nullopt;
  std::optional<Poly> right = value_to_poly(generator, b);
  if (!right) return std::nullopt;
  if (op == '+') return sym::poly_add(*left, right->coeffs);
  if (op == '-') return sym::poly_add(*left, sym::poly_neg(*right).coeffs);
  return sym::poly_mul(*left, right->coeffs);
}

PyResult polynomial_road(const Value& a, const Value& b, char op) {
  if (std::optional<Poly> p = polynomial_step(a, b, op)) return poly_to_value(std::move(*p));
  MK_TRY(left, value_to_expr(a));
  MK_TRY(right, value_to_expr(b));
  return expr_to_value(combine(std::move(left), std::move(right), op));
}

PyResult expression_road(const Value& a, const Value& b, std::string_view op_text, char op) {
  std::optional<Expr> left = value_to_rational(a);
  std::optional<Expr> right = value_to_rational(b);
  if (!left || !right) return type_error("unsupported operand for " + std::string(op_text));
  return expr_to_value(combine(std::move(*left), std::move(*right), op));
}

}  // namespace

std::optional<PyResult> symbolic_binary_op(const Value& a, const Value& b, std::string_view op) {
  if (!a.is_sym() && !a.is_poly() && !b.is_sym() && !b.is_poly()) return std::nullopt;
  const char code = op == "**" ? '^' : op.empty() ? '?' : op[0];
  return within_algebra_limits([&]() -> PyResult {
    if (a.is_poly() || b.is_poly()) return polynomial_road(a, b, code);
    return expression_road(a, b, op, code);
  });
}

}  // namespace py
