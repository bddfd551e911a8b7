// Polynomials: conversion from expressions, exact arithmetic, and their expressions.
#include <gtest/gtest.h>

#include "support.h"
#include "sym/poly.h"

namespace symtest::poly_cases {
using sym::Poly;
using sym::PolyFailure;

namespace {
// Lists coefficients from the constant upwards, so x**2 + 2*x + 1 is "[1, 2, 1]". The zero
// polynomial has no coefficients and reads "[]".
std::string coeffs_text(const std::vector<mpq_class>& c) {
  std::string s = "[";
  for (size_t i = 0; i < c.size(); ++i) s += (i ? ", " : "") + c[i].get_str();
  return s + "]";
}

// "[c0, c1, ...]" or the failure's name.
std::string converted(const S& e, const char* g = "x") {
  // The result holds either a polynomial or a failure, so the failure is read only after the first
  // alternative has been ruled out.
  auto r = sym::expr_to_poly(e, g);
  if (auto* p = std::get_if<Poly>(&r)) return coeffs_text(p->coeffs);
  return std::get<PolyFailure>(r) == PolyFailure::NotPolynomial ? "NotPolynomial" : "IrrationalCoefficient";
}

// Builds through poly_from_coeffs, which drops zero coefficients at the top.
Poly poly(std::vector<mpq_class> c) { return sym::poly_from_coeffs("x", std::move(c)); }
}  // namespace

TEST(Polynomials, FromExpressions) {
  // NotPolynomial means that x itself stands where a polynomial has no place: under a root, in a
  // function, with a negative exponent or above degree 512. IrrationalCoefficient means that the
  // powers of x are fine but a factor is not a rational number, which includes another symbol such
  // as y.
  const ExprText cases[] = {
      {pow(x, 2) + 2 * x + 1, "[1, 2, 1]"},
      {x / 2, "[0, 1/2]"},
      {5, "[5]"},
      {0, "[]"},
      {pow(x + 1, 2), "[1, 2, 1]"},
      {(x + 1) * (x - 1) * x, "[0, -1, 0, 1]"},
      {pow(x, 1) * 0 + 3 * pow(x, 2) - 3 * pow(x, 2), "[]"},
      {pow(x, 513), "NotPolynomial"},
      {pow(x, -1), "NotPolynomial"},
      {sqrt(x), "NotPolynomial"},
      {sin(x), "NotPolynomial"},
      {pow(x, y), "NotPolynomial"},
      {x * y, "IrrationalCoefficient"},
      {pi() * x, "IrrationalCoefficient"},
      {y, "IrrationalCoefficient"},
      {sqrt(S(2)) * x, "IrrationalCoefficient"},
      {sin(y) + x, "IrrationalCoefficient"},
  };
  check_texts(cases, [](const S& e) { return converted(e); });

  auto r = sym::expr_to_poly(pow(x, 512), "x");
  ASSERT_TRUE(std::holds_alternative<Poly>(r));
  // Degree 512, the highest accepted, has 513 coefficients because the constant counts too.
  EXPECT_EQ(std::get<Poly>(r).coeffs.size(), 513u);
  EXPECT_EQ(std::get<Poly>(r).generator, "x");

  // Here coefficients may be expressions, so x*y, refused by expr_to_poly above, splits into 0 and
  // y.
  auto xy = sym::expr_coeffs(x * y, "x");
  ASSERT_TRUE(xy.has_value());
  ASSERT_EQ(xy->size(), 2u);
  EXPECT_EQ(text((*xy)[0]), "0");
  EXPECT_EQ(text((*xy)[1]), "y");
  // The power has to be expanded first: y**2 + 2*y*x + x**2, read by powers of x.
  auto mixed = sym::expr_coeffs(pow(x + y, 2), "x");
  ASSERT_TRUE(mixed.has_value());
  EXPECT_EQ(text((*mixed)[0]), "y**2");
  EXPECT_EQ(text((*mixed)[1]), "2*y");
  EXPECT_EQ(text((*mixed)[2]), "1");
}

TEST(Polynomials, ExactArithmetic) {
  const Poly p = poly({1, 1});  // x + 1
  // Both coefficients cancel, and the result must shrink to the empty list instead of keeping
  // zeros.
  EXPECT_EQ(coeffs_text(sym::poly_add(p, poly({-1, -1}).coeffs).coeffs), "[]");
  EXPECT_EQ(coeffs_text(sym::poly_add(p, std::vector<mpq_class>{0, 0, 3}).coeffs), "[1, 1, 3]");
  EXPECT_EQ(coeffs_text(sym::poly_neg(p).coeffs), "[-1, -1]");
  EXPECT_EQ(coeffs_text(sym::poly_mul(p, {}).coeffs), "[]");
  EXPECT_EQ(coeffs_text(sym::poly_mul(poly({}), p.coeffs).coeffs), "[]");
  EXPECT_EQ(coeffs_text(sym::poly_mul(p, poly({-1, 1}).coeffs).coeffs), "[-1, 0, 1]");
  EXPECT_EQ(coeffs_text(sym::poly_pow(p, 0).coeffs), "[1]");
  // The zero polynomial to the power 0 is 1, in line with pow(0, 0).
  EXPECT_EQ(coeffs_text(sym::poly_pow(poly({}), 0).coeffs), "[1]");
  EXPECT_EQ(coeffs_text(sym::poly_pow(p, 3).coeffs), "[1, 3, 3, 1]");
  EXPECT_EQ(sym::poly_pow(p, 512).coeffs.size(), 513u);
  // Divides by the leading coefficient: 2*x**2 + 4 becomes x**2 + 2.
  EXPECT_EQ(coeffs_text(sym::poly_monic(poly({4, 0, 2})).coeffs), "[2, 0, 1]");
  // Zero has no leading coefficient to divide by and comes back as it is.
  EXPECT_EQ(coeffs_text(sym::poly_monic(poly({})).coeffs), "[]");
  EXPECT_EQ(coeffs_text(sym::poly_diff(poly({7})).coeffs), "[]");
  // The constant drops out and each other coefficient is multiplied by its exponent and moves down
  // one place: x**3 + x gives 3*x**2 + 1.
  EXPECT_EQ(coeffs_text(sym::poly_diff(poly({0, 1, 0, 1})).coeffs), "[1, 0, 3]");
  EXPECT_EQ(text(sym::poly_eval_exact(poly({1, 0, 1}).coeffs, 2)), "5");
  EXPECT_EQ(text(sym::poly_eval_exact(poly({1, 0, 1}).coeffs, mpq_class(1, 2))), "5/4");
  EXPECT_EQ(text(sym::poly_eval_exact({}, 3)), "0");
  EXPECT_EQ(coeffs_text(sym::poly_from_coeffs("x", {1, 0, 0}).coeffs), "[1]");
}

TEST(Polynomials, AsExpressions) {
  EXPECT_EQ(text(sym::poly_as_expr(poly({1, 0, 1}))), "x**2 + 1");
  EXPECT_EQ(text(sym::poly_as_expr(poly({1, 2, 1}))), "x**2 + 2*x + 1");
  EXPECT_EQ(text(sym::poly_as_expr(poly({}))), "0");
  EXPECT_EQ(text(sym::poly_as_expr(poly({0, mpq_class(-1, 2)}))), "-x/2");
  // Irrational coefficients are kept, not lost: sqrt(2)*x + pi.
  Poly irr;
  irr.generator = "x";
  // Filled in directly, lowest degree first like the rational list, which stays empty here. The
  // expression must therefore be built from this list.
  irr.irrational = std::vector<Expr>{pi(), sqrt(S(2))};
  EXPECT_EQ(text(sym::poly_as_expr(irr)), "x*sqrt(2) + pi");
  // Making it monic must not discard the irrational list.
  EXPECT_EQ(sym::poly_monic(irr).irrational.has_value(), true);
}

}  // namespace symtest::poly_cases
