// Polynomials in one generator with exact rational coefficients, and the conversion of an
// expression into one. Arithmetic cannot fail; work beyond the sizes of limits.h gives the
// zero polynomial (or nan) with the thread marked.
#pragma once

#include <gmpxx.h>

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "sym/expr.h"

namespace sym {

struct Poly {
  // The coefficient of generator**i at index i; no trailing zero, so the zero polynomial is
  // empty. Empty too when `irrational` is present.
  std::vector<mpq_class> coeffs;
  std::string generator;
  // The coefficient expressions, lowest power first, of a polynomial some of whose
  // coefficients are not rational; no trailing exact zero.
  std::optional<std::vector<Expr>> irrational;
};

Poly poly_from_coeffs(std::string generator, std::vector<mpq_class> coeffs);
std::vector<mpq_class> copy_coeffs(std::span<const mpq_class> coeffs);

Poly poly_add(const Poly& a, std::span<const mpq_class> b);
Poly poly_neg(const Poly& a);
Poly poly_mul(const Poly& a, std::span<const mpq_class> b);
// a**n by repeated products; n = 0 gives 1.
Poly poly_pow(const Poly& a, uint32_t n);
// Divided by the leading coefficient; the zero polynomial keeps its irrational coefficients.
Poly poly_monic(const Poly& a);
Poly poly_diff(const Poly& a);
// The exact value at x by Horner's scheme, as a rational expression.
Expr poly_eval_exact(std::span<const mpq_class> coeffs, const mpq_class& x);

// The expression equal to the polynomial. A polynomial with irrational coefficients gives
// the sum of those coefficients times the powers of the generator.
Expr poly_as_expr(const Poly& p);

// The coefficient expressions of x in the generator, lowest power first (possibly ending in
// zeros), or none when x is not a polynomial in it.
std::optional<std::vector<Expr>> expr_coeffs(const Expr& x, std::string_view generator);
std::vector<Expr> coeffs_mul(std::span<const Expr> a, std::span<const Expr> b);

enum class PolyFailure : uint8_t { NotPolynomial, IrrationalCoefficient };
std::variant<Poly, PolyFailure> expr_to_poly(const Expr& x, std::string_view generator);

}  // namespace sym
