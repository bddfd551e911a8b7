// Canonical sums, products, powers and function applications, by the node structure they
// build (the printer would hide some of it).
#include <gtest/gtest.h>

#include "support.h"

namespace symtest::canonical_cases {

namespace {
// Renders each expression with shape and compares it with the row's text, so a row fixes the nodes
// themselves: Mul[2, x], not 2*x. The span handed on points into the braced list's own array,
// which lives until the call is over.
void check(std::initializer_list<ExprText> cases) { check_texts({cases.begin(), cases.size()}, shape); }
}  // namespace

TEST(CanonicalSums, CollectingAndOrdering) {
  // An empty sum is 0 and a sum left with one term is that term, so 3 + x - 3 is x and not Add[x].
  // Numbers gather in one leading term: 1/2 + 1/3 gives 5/6. Zoo absorbs a finite number, but the
  // sum of two has no definite value and is Nan.
  check({
      {sym::make_add({}), "0"},
      {sym::make_mul({}), "1"},
      {x + x, "Mul[2, x]"},
      {2 * x - 2 * x, "0"},
      {3 + x - 3, "x"},
      {x + 2 * y + pow(x, 2), "Add[x, Mul[2, y], Pow(x, 2)]"},
      {x + 1, "Add[1, x]"},
      {x + q(1, 2) + y + q(1, 3), "Add[5/6, x, y]"},
      {x * y + 3 * y * x, "Mul[4, x, y]"},
      {(x + 1) + (y - 1), "Add[x, y]"},  // nested sums flattened
      {zoo() + 1, "Zoo"},
      {zoo() + zoo(), "Nan"},
      {zoo() + nan(), "Nan"},
  });
}

TEST(CanonicalProducts, CombiningAndDistributing) {
  // Equal bases add their exponents, so three factors sqrt(2) make 2**(3/2), kept as 2 * 2**(1/2).
  // A number is multiplied into a sum when the two stand alone, as in 2*(x + 1); with a further
  // factor y the sum stays whole. 0 * zoo must be Nan, so the rule for a zero factor may not run
  // before the check for Zoo.
  check({
      {0 * x, "0"},
      {0 * zoo(), "Nan"},
      {zoo() * x, "Zoo"},
      {zoo() * zoo(), "Zoo"},
      {x * x, "Pow(x, 2)"},
      {pow(x, a) * pow(x, b), "Pow(x, Add[a, b])"},
      {2 * x * 3, "Mul[6, x]"},
      {exp(x) * exp(-x), "1"},
      {E() * exp(x), "exp(Add[1, x])"},
      {E() * E(), "exp(2)"},
      {2 * (x + 1), "Add[2, Mul[2, x]]"},
      {2 * y * (x + 1), "Mul[2, y, Add[1, x]]"},
      {sqrt(S(2)) * sqrt(S(2)), "2"},
      {sqrt(S(2)) * sqrt(S(2)) * sqrt(S(2)), "Mul[2, Pow(2, 1/2)]"},
      {-(x - y), "Add[y, Mul[-1, x]]"},
      {-S(0), "0"},
      {x / 0, "Zoo"},
      {x / x, "1"},
      {x * y / (y * x), "1"},
  });
  // The index is the exponent, so this is 3*x + x**3; the two zero coefficients must leave no term
  // behind.
  std::vector<mpq_class> coeffs{0, 3, 0, 1};
  auto terms = sym::poly_terms(coeffs, x);
  // Stops the test on a wrong count, because the next lines index both terms.
  ASSERT_EQ(terms.size(), 2u);
  EXPECT_EQ(shape(terms[0]), "Mul[3, x]");
  EXPECT_EQ(shape(terms[1]), "Pow(x, 3)");
}

TEST(CanonicalPowers, ExactRationalPowers) {
  // Roots come out as far as they are exact: 12**(1/2) is 2 * 3**(1/2), and 8**(-1/2) = 2**(-3/2)
  // is 2**(-2) * 2**(1/2), hence the 1/4. A negative base under a fractional exponent stays as it
  // is, since the principal cube root of -8 is complex and not -2. An exponent of 0 gives 1 even
  // for 0 and Zoo, but Nan wins over it.
  check({
      {pow(4, q(1, 2)), "2"},
      {pow(8, q(2, 3)), "4"},
      {pow(q(1, 4), q(1, 2)), "1/2"},
      {pow(4, q(-1, 2)), "1/2"},
      {pow(8, q(-1, 3)), "1/2"},
      {pow(4, q(3, 2)), "8"},
      {pow(12, q(1, 2)), "Mul[2, Pow(3, 1/2)]"},
      {pow(2, q(3, 2)), "Mul[2, Pow(2, 1/2)]"},
      {pow(8, q(-1, 2)), "Mul[1/4, Pow(2, 1/2)]"},
      {pow(q(2, 3), q(1, 2)), "Mul[Pow(2, 1/2), Pow(3, -1/2)]"},
      {pow(q(3, 2), q(1, 2)), "Mul[Pow(2, -1/2), Pow(3, 1/2)]"},
      {pow(q(9, 8), q(1, 2)), "Mul[3/2, Pow(2, -1/2)]"},
      {pow(2, q(1, 2)), "Pow(2, 1/2)"},
      {pow(-8, q(1, 3)), "Pow(-8, 1/3)"},
      {pow(-4, q(1, 2)), "Pow(-4, 1/2)"},
      {pow(-2, 3), "-8"},
      {pow(q(-2, 3), -3), "-27/8"},
      {pow(0, 0), "1"},
      {pow(0, -1), "Zoo"},
      {pow(0, q(1, 2)), "0"},
      {pow(0, x), "Pow(0, x)"},
      {pow(zoo(), 2), "Zoo"},
      {pow(zoo(), -1), "0"},
      {pow(zoo(), x), "Nan"},
      {pow(zoo(), 0), "1"},
      {pow(nan(), 0), "Nan"},
      {pow(1, x), "1"},
      {pow(1, nan()), "Nan"},
      {pow(3, Expr::rational(mpq_class(1, 4294967295UL))), "Pow(3, 1/4294967295)"},
      {pow(Expr::rational(mpq_class(1, 8)), Expr::rational(mpq_class(4294967296UL, 4294967295UL))),
       "Mul[1/8, Pow(8, -1/4294967295)]"},
      {pow(4, Expr::rational(mpq_class(1, 4294967296UL))), "Pow(4, 1/4294967296)"},  // degree beyond 32 bits
      {pow(q(16, 81), q(-3, 4)), "27/8"},
      // a perfect power whose prime is beyond the trial divisors, found by the root test
      {pow(S(mpz_class(1000003) * 1000003), q(1, 2)), "1000003"},
      {pow(S(mpz_class(1000003) * 1000003 * 2), q(1, 2)), "Pow(2000012000018, 1/2)"},  // p**2 with p > 99999 stays under the radical
      {pow(S(mpz_class(1000003) * 1000003 * 1000033), q(1, 2)), "Pow(1000039000207000297, 1/2)"},
  });
}

TEST(CanonicalPowers, PowersOfPowersProductsAndFunctions) {
  // One more than the largest signed 64-bit integer, so an exponent narrowed to a machine word
  // would change sign or value. For base 0 that sign decides between 0 and Zoo.
  const S big = Expr::rational(mpq_class(mpz_class("9223372036854775808")));  // 2**63
  // An outer integer exponent multiplies the inner one, but an outer root may not: sqrt(x**2) is
  // Abs(x), which is 3 and not -3 at x = -3. For x**4 the result x**2 cannot be negative and needs
  // no Abs, while x**6 gives Abs(x)**3.
  check({
      {pow(E(), x), "exp(x)"},
      {pow(E(), 2), "exp(2)"},
      {pow(exp(x), 3), "exp(Mul[3, x])"},
      {pow(pow(x, 2), 3), "Pow(x, 6)"},
      {pow(pow(x, q(1, 2)), 2), "x"},
      {pow(pow(x, 2), q(1, 2)), "Abs(x)"},
      {pow(pow(x, 4), q(1, 2)), "Pow(x, 2)"},
      {pow(pow(x, 6), q(1, 2)), "Pow(Abs(x), 3)"},
      {pow(pow(x, 2), q(1, 3)), "Pow(Pow(x, 2), 1/3)"},
      {pow(pow(pi(), 2), q(1, 2)), "Pow(Pow(Pi, 2), 1/2)"},
      {pow(Abs(x), 2), "Pow(x, 2)"},
      {pow(Abs(x), 3), "Pow(Abs(x), 3)"},
      {pow(2 * x, 2), "Mul[4, Pow(x, 2)]"},
      {pow(2 * x, q(1, 2)), "Pow(Mul[2, x], 1/2)"},
      {pow(x, y), "Pow(x, y)"},
      {pow(2, x), "Pow(2, x)"},
      {pow(x, zoo()), "Pow(x, Zoo)"},
      {pow(2, big), "Pow(2, 9223372036854775808)"},
      {pow(0, big), "0"},
      {pow(0, -big), "Zoo"},
  });
}

TEST(CanonicalFunctions, ExactValues) {
  // Angles are taken back to the first turn and quadrant: 13*pi/6 - 2*pi = pi/6 gives 1/2, and
  // 7*pi/6 = pi + pi/6 gives -1/2. Poles such as tan(pi/2) are Zoo. An angle without a listed
  // value, pi/7, keeps its call but still gives up its sign.
  check({
      {sin(pi() / 6), "1/2"},
      {sin(7 * pi() / 6), "-1/2"},
      {sin(-pi() / 6), "-1/2"},
      {sin(2 * pi() / 3), "Mul[1/2, Pow(3, 1/2)]"},
      {sin(13 * pi() / 6), "1/2"},
      {cos(pi() / 3), "1/2"},
      {cos(pi()), "-1"},
      {sin(pi()), "0"},
      {cos(pi() / 4), "Mul[1/2, Pow(2, 1/2)]"},
      {tan(pi() / 4), "1"},
      {tan(pi() / 3), "Pow(3, 1/2)"},
      {tan(pi() / 2), "Zoo"},
      {cot(0), "Zoo"},
      {csc(pi()), "Zoo"},
      {sec(0), "1"},
      {tan(0), "0"},
      {sec(pi() / 4), "Pow(2, 1/2)"},
      {sin(pi() / 7), "sin(Mul[1/7, Pi])"},
      {sin(-pi() / 7), "Mul[-1, sin(Mul[1/7, Pi])]"},
      {cos(-pi() / 7), "cos(Mul[1/7, Pi])"},
      {asin(1), "Mul[1/2, Pi]"},
      {asin(-1), "Mul[-1/2, Pi]"},
      {atan(-1), "Mul[-1/4, Pi]"},
      {acos(-1), "Pi"},
      {acos(0), "Mul[1/2, Pi]"},
      {acos(1), "0"},
      {asin(q(1, 2)), "asin(1/2)"},
      {asin(q(-1, 2)), "Mul[-1, asin(1/2)]"},
      {cosh(0), "1"},
      {sinh(0), "0"},
      {tanh(0), "0"},
      {exp(0), "1"},
      {exp(1), "E"},
      {log(1), "0"},
      {log(0), "Zoo"},
      {log(E()), "1"},
      {log(-2), "log(-2)"},
      {Abs(q(-3, 2)), "3/2"},
  });
}

TEST(CanonicalFunctions, SignsAndInverses) {
  // Odd functions move a minus sign outside and even ones drop it; acos is neither, so its
  // argument stays. Since sin(1 - x) becomes -sin(x - 1), it can cancel against sin(x - 1) in a
  // sum.
  check({
      {sin(-x), "Mul[-1, sin(x)]"},
      {cos(-x), "cos(x)"},
      {sin(1 - x), "Mul[-1, sin(Add[-1, x])]"},
      {sin(y - x), "sin(Add[y, Mul[-1, x]])"},
      {tan(-x), "Mul[-1, tan(x)]"},
      {acos(-x), "acos(Mul[-1, x])"},
      {sin(3 * b - 2 * a), "Mul[-1, sin(Add[Mul[-3, b], Mul[2, a]])]"},  // 2*a - 3*b, smaller in order
      {cosh(-x), "cosh(x)"},
      {sinh(-x), "Mul[-1, sinh(x)]"},
      {exp(log(x)), "x"},
      {exp(-x), "exp(Mul[-1, x])"},
      {log(exp(x)), "x"},
      {Abs(-x), "Abs(x)"},
      {Abs(pow(x, 2)), "Pow(x, 2)"},
      {Abs(pow(x, -2)), "Pow(x, -2)"},
      {Abs(Abs(x)), "Abs(x)"},
      {Abs(pow(x, 3)), "Abs(Pow(x, 3))"},
      {sin(zoo()), "Nan"},
      {exp(zoo()), "Nan"},
      {log(zoo()), "Zoo"},
      {Abs(zoo()), "Zoo"},
      {cos(nan()), "Nan"},
      {Abs(nan()), "Nan"},
  });
}

}  // namespace symtest::canonical_cases
