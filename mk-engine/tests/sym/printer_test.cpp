// The printed texts of expressions and polynomials.
#include <gtest/gtest.h>

#include "support.h"
#include "sym/poly.h"

namespace symtest::printer_cases {

namespace {
// Builds the raw node, as the canonical constructors would have left it.
S raw_mul(std::vector<Expr> f) { return Expr::raw_mul(std::move(f)); }
// Skips the canonical rules, which would spread the exponent of (x*y)**2 over the factors, so that
// the printer's parentheses around a product base would go untested.
S raw_pow(const S& b, const S& e) { return Expr::raw_pow(b, e); }
}  // namespace

TEST(Printer, TextsOfCanonicalForms) {
  // Sums print by falling degree with the plain number last, although it is stored first: Add[1,
  // x] reads "x + 1". Negative powers in a product move below the slash, with parentheses once two
  // factors stand there, as in 1/(x*y). Standing alone, x**(-2) stays a power, but 3*x**(-2)
  // becomes 3/x**2.
  const ExprText cases[] = {
      {1 + x, "x + 1"},
      {1 - 2 * x + pow(x, 2), "x**2 - 2*x + 1"},
      {1 - x, "-x + 1"},
      {1 + pi() + x, "x + pi + 1"},
      {y + 2 * x, "y + 2*x"},
      {x + x * y, "x*y + x"},
      {1 + x + pow(x, -1), "x + 1 + 1/x"},
      {y * (x + 1), "y*(x + 1)"},
      {q(2, 3) * x, "2*x/3"},
      {q(-1, 2) * x, "-x/2"},
      {q(1, 2) * pow(x, -1), "1/(2*x)"},
      {pow(x, -1) * pow(y, -1), "1/(x*y)"},
      {-pow(x, -1), "-1/x"},
      {x / (y + 1), "x/(y + 1)"},
      {3 * pow(x, -2), "3/x**2"},
      {pow(x, -2), "x**(-2)"},
      {pow(x, -1), "1/x"},
      {sqrt(x), "sqrt(x)"},
      {pow(x, q(-1, 2)), "1/sqrt(x)"},
      {pow(x, q(3, 2)), "x**(3/2)"},
      {pow(x, q(1, 3)), "x**(1/3)"},
      {pow(x, q(-3, 2)), "x**(-3/2)"},
      {sqrt(x + 1), "sqrt(x + 1)"},
      {pow(x + 1, -1), "1/(x + 1)"},
      {pow(x + 1, 2), "(x + 1)**2"},
      {pow(q(1, 2), x), "(1/2)**x"},
      {pow(-2, x), "(-2)**x"},
      {pow(2, x + 1), "2**(x + 1)"},
      {pow(x, 2 * y), "x**(2*y)"},
      {pow(x, pi()), "x**pi"},
      {pow(x, sin(y)), "x**(sin(y))"},
      {pow(sin(x), 2), "sin(x)**2"},
      {exp(-x), "exp(-x)"},
      {log(x + 1), "log(x + 1)"},
      {q(-3, 4), "-3/4"},
      {0, "0"},
      {-7, "-7"},
      {2 * pow(x, 2), "2*x**2"},
      {2 * sin(x), "2*sin(x)"},
      {sqrt(S(12)), "2*sqrt(3)"},
      {pow(8, q(-1, 2)), "sqrt(2)/4"},
      {pow(q(2, 3), q(1, 2)), "sqrt(2)/sqrt(3)"},
      {raw_pow(x * y, 2), "(x*y)**2"},
      {raw_pow(raw_pow(x, 2), q(1, 3)), "(x**2)**(1/3)"},
      {raw_mul({Expr::integer(-1), x, pow(y, -1)}), "-x/y"},
      {pi() / 2, "pi/2"},
      {E(), "E"},
      {zoo(), "zoo"},
      {nan(), "nan"},
      {Expr::rational(mpq_class(mpz_class("123456789012345678901234567890"), 7)), "123456789012345678901234567890/7"},
  };
  check_texts(cases, text);
}

TEST(Printer, TermOrderOfSums) {
  // The exponents of the symbols add up, here 1 + 1.
  EXPECT_EQ(sym::term_degree(x * y), 2);
  // The coefficient 5/2 adds nothing, and a degree may be negative or fractional.
  EXPECT_EQ(sym::term_degree(q(5, 2) * pow(x, q(-1, 2))), mpq_class(-1, 2));
  // A power of a sum counts as degree 0, whatever its exponent; so does a symbolic exponent.
  EXPECT_EQ(sym::term_degree(pow(x + 1, 3)), 0);
  EXPECT_EQ(sym::term_degree(pow(x, y)), 0);
  EXPECT_TRUE(sym::term_precedes(pow(x, 2), x));
  // Both terms have degree 0, so a further rule has to put the plain number after the constant.
  EXPECT_TRUE(sym::term_precedes(pi(), S(1)));
  EXPECT_FALSE(sym::term_precedes(S(1), pi()));
  EXPECT_FALSE(sym::term_precedes(y, x));  // a tie keeps the canonical order
  // As a factor a sum needs parentheses, since it binds more loosely than the product; a power
  // does not.
  EXPECT_EQ(sym::factor_text(x + 1), "(x + 1)");
  EXPECT_EQ(sym::factor_text(pow(x, 2)), "x**2");
}

}  // namespace symtest::printer_cases
