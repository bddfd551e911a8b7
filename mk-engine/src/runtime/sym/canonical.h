// The canonical constructors: every sum, product, power and function application is built
// here, so two expressions that are equal after these rules are structurally equal.
// None of them fails; work beyond the sizes of limits.h answers nan with the thread marked.
#pragma once

#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "sym/expr.h"

namespace sym {

// ---- Sums and products ----------------------------------------------------------------------
// Flattened, numbers folded, like terms collected, sorted; an empty list gives 0.
Expr make_add(std::vector<Expr> terms);
// Flattened, numbers folded, equal bases combined into powers, sorted; an empty list gives 1.
Expr make_mul(std::vector<Expr> factors);
Expr add2(Expr a, Expr b);
Expr sub(Expr a, Expr b);
Expr mul2(Expr a, Expr b);
// a * b**-1.
Expr div(Expr a, Expr b);
Expr make_neg(Expr x);
// c*x where x is 1 or not a rational.
Expr scale_term(const mpq_class& c, const Expr& x);
std::vector<Expr> distribute_coefficient(const mpq_class& c, std::span<const Expr> terms);
// The non-zero terms c_i * generator**i, lowest power first.
std::vector<Expr> poly_terms(std::span<const mpq_class> coeffs, const Expr& generator);

// ---- Powers ---------------------------------------------------------------------------------
Expr make_pow(Expr base, Expr exponent);
Expr make_sqrt(Expr x);
std::vector<Expr> pow_each_factor(std::span<const Expr> factors, const Expr& e);
// b**p exactly as a rational times radicals, or none.
std::optional<Expr> exact_rational_pow(const mpq_class& b, const mpq_class& p);
// (k, m) with N = k**d * m, d from 2 to 4294967295.
std::pair<mpz_class, mpz_class> split_perfect_power(const mpz_class& N, unsigned long d);

// ---- Functions ------------------------------------------------------------------------------
Expr make_func(FuncKind k, Expr a);
// sin(c*pi) exactly, for c a multiple of 1/6 or 1/4; none otherwise.
std::optional<Expr> exact_sin_pi(const mpq_class& c);
// -x when x reads as negative (and -x is not both negative-reading and later in order).
std::optional<Expr> negated_form(const Expr& x);

}  // namespace sym
