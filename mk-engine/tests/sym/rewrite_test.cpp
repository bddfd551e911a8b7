// Expansion, substitution and containment, down into nested expressions.
#include <gtest/gtest.h>

#include "support.h"
#include "sym/rewrite.h"

namespace symtest::rewrite_cases {

namespace {
std::string expanded(const S& e) { return text(sym::expand_expr(e)); }
}  // namespace

TEST(Expansion, Table) {
  // The rows fix where a whole power stops being multiplied out: 65 stays folded, while 64 is
  // expanded below. In the last row (x + y)*(x - y) gives x**2 - y**2, and multiplying by x + 2
  // gives the four terms.
  const ExprText cases[] = {
      {pow(x + 1, 2), "x**2 + 2*x + 1"},
      {pow(x + 1, 65), "(x + 1)**65"},
      {pow(x + 1, -2), "(x + 1)**(-2)"},
      {pow(x + 1, q(1, 2)), "sqrt(x + 1)"},
      {pow(y * (x + 1), q(1, 2)), "sqrt(x*y + y)"},  // the base is expanded
      {(x + 1) * (x - 1), "x**2 - 1"},
      {x * (x + y), "x*y + x**2"},
      {sin(pow(x + 1, 2)), "sin(x**2 + 2*x + 1)"},
      {exp(y * (x - 1)) + 1, "exp(x*y - y) + 1"},
      {x, "x"},
      {pi(), "pi"},
      {q(3, 4), "3/4"},
      {zoo(), "zoo"},
      {(x + y) * (x - y) * (x + 2), "-x*y**2 + x**3 - 2*y**2 + 2*x**2"},
  };
  check_texts(cases, expanded);

  // (x + 1)**64 multiplies out fully: 65 terms, binomial coefficients up to C(64, 32).
  Expr full = sym::expand_expr(pow(x + 1, 64));
  ASSERT_TRUE(full.is(sym::ExprKind::Add));
  EXPECT_EQ(full.args().size(), 65u);
  // The signs and spaces around the term keep the search from matching the tail of a longer
  // coefficient.
  EXPECT_NE(text(full).find(" + 1832624140942590534*x**32 + "), std::string::npos);
}

TEST(Substitution, Table) {
  // The pairs of swap must act at once: x - y becomes y - x, while replacing x and then y in turn
  // would end at x - x = 0. When a name is listed twice, the first pair counts.
  const sym::SubsPairs x_by_2{{"x", Expr::integer(2)}}, x_by_y{{"x", y}}, swap{{"x", y}, {"y", x}};
  const sym::SubsPairs x_by_0{{"x", Expr::integer(0)}}, first_wins{{"x", Expr::integer(1)}, {"x", Expr::integer(2)}};
  struct Case {
    S e;
    const sym::SubsPairs& pairs;
    const char* want;
  } cases[] = {
      {pow(x, 2) + x, x_by_2, "6"},
      {sin(x) * x, x_by_y, "y*sin(y)"},
      {x - y, swap, "y - x"},
      {pow(y, 2), x_by_2, "y**2"},
      {pow(x, -1), x_by_0, "zoo"},
      {x, first_wins, "1"},
      {sin(pi() * x / 6), x_by_2, "sqrt(3)/2"},
      {exp(log(x + 1) * 2) * Abs(x - 3), x_by_2, "exp(2*log(3))"},
      {pow(2, x), x_by_y, "2**y"},
  };
  for (const auto& c : cases) EXPECT_EQ(text(sym::subs_expr(c.e, c.pairs)), c.want) << text(c.e);
}

TEST(Containment, Table) {
  // A match must be a whole node of the canonical tree. x*y is not found in 2*x*y, whose one
  // product holds three factors, yet it is found in exp(y*x), because both orders build the same
  // product.
  struct Case {
    S e, sought;
    bool want;
  } cases[] = {
      {x, x, true},
      {x + 1, x + 1, true},
      {pow(sin(x), 2), x, true},
      {pow(x, 2), 2, true},
      {2 * x * y, x * y, false},
      {x + y + 1, x + 1, false},
      {exp(y * x), x * y, true},
      {sin(x), cos(x), false},
  };
  for (const auto& c : cases) EXPECT_EQ(sym::expr_has(c.e, c.sought), c.want) << text(c.e) << " has " << text(c.sought);
}

}  // namespace symtest::rewrite_cases
