// The expression model: the total order, structural equality, free symbols, coefficients
// and signs.
#include <gtest/gtest.h>

#include "support.h"
#include "sym/expr.h"

namespace symtest::model_cases {
using sym::expr_cmp;
using sym::expr_eq;

TEST(ExprOrder, KindDecidesBeforeValue) {
  // Numbers come before Pi, Pi before E, and those before symbols, so even 1000000 precedes x.
  // Names compare by their bytes: "x", "xy", "y", with capitals before small letters.
  struct Case {
    S a, b;
    int want;
  } cases[] = {
      {5, pi(), -1},
      {pi(), E(), -1},
      {q(1000000, 1), x, -1},
      {var("x"), var("xy"), -1},
      {var("xy"), y, -1},
      {var("Z"), var("a"), -1},
      {x, x + y, -1},  // every Symbol before every Add
      {x + y, x + y + z, -1},
      {x + y + z, x + y, 1},
      {q(1, 3), q(1, 2), -1},
      {pow(x, 2), pow(x, 3), -1},
      {sin(x), cos(x), -1},  // by function code
      {sin(x), sin(y), -1},
      {zoo(), nan(), -1},
      {nan(), nan(), 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(expr_cmp(c.a, c.b), c.want) << text(c.a) << " vs " << text(c.b);
    // The swapped comparison must give the exact opposite, as a total order requires; the results
    // are -1, 0 or 1 and not just of the right sign.
    EXPECT_EQ(expr_cmp(c.b, c.a), -c.want) << text(c.b) << " vs " << text(c.a);
  }
}

TEST(ExprEquality, StructuralOnCanonicalForms) {
  EXPECT_TRUE(expr_eq(nan(), nan()));
  EXPECT_TRUE(expr_eq(zoo(), zoo()));
  EXPECT_TRUE(expr_eq(S(2), S(4) / S(2)));
  EXPECT_TRUE(expr_eq(x + y, y + x));
  EXPECT_TRUE(expr_eq(-(-x), x));
  EXPECT_TRUE(expr_eq(sym::Expr::symbol("x"), x));  // separate name texts, same bytes
  EXPECT_FALSE(expr_eq(x, y));
  EXPECT_FALSE(expr_eq(S(1), q(1, 2)));
  EXPECT_FALSE(expr_eq(sin(x), cos(x)));
  const S shared = x * y;
  EXPECT_TRUE(expr_eq(shared, sym::clone_expr(shared)));
  // A clone is another handle on the same node, not a deep copy.
  EXPECT_TRUE(sym::clone_expr(shared).same_node(shared.e));
}

TEST(FreeSymbols, FirstOccurrenceOrderAndAppending) {
  // The same vector serves both calls, so the second must keep x and y, skip the y it meets again
  // and add only z.
  std::vector<std::string> names;
  sym::free_symbols(x + x * y, names);
  EXPECT_EQ(names, (std::vector<std::string>{"x", "y"}));
  sym::free_symbols(sin(z) * y, names);  // appends only what is new
  EXPECT_EQ(names, (std::vector<std::string>{"x", "y", "z"}));
  EXPECT_TRUE(sym::is_constant_expr(2 * pi()));
  EXPECT_TRUE(sym::is_constant_expr(sqrt(S(2)) + E()));
  EXPECT_FALSE(sym::is_constant_expr(pow(S(2), x)));
}

TEST(SplitCoefficient, Table) {
  // The coefficient and the rest multiply back to the term. A bare number is all coefficient,
  // which leaves 1 as the rest; a term without a number has coefficient 1.
  struct Case {
    S term;
    const char* coefficient;
    const char* rest;
  } cases[] = {
      {3, "3", "1"},
      {2 * x * y, "2", "Mul[x, y]"},
      {x * y, "1", "Mul[x, y]"},
      {pi(), "1", "Pi"},
      {q(-3, 4) * x, "-3/4", "x"},
  };
  for (const auto& c : cases) {
    auto [coefficient, rest] = sym::split_coefficient(c.term);
    EXPECT_EQ(coefficient.get_str(), c.coefficient) << text(c.term);
    EXPECT_EQ(shape(rest), c.rest) << text(c.term);
  }
}

TEST(NegativeSign, Table) {
  // Of an expression and its negation at most one counts as negative: 1 - x does and x - 1 does
  // not. Zero, its own negation, must not.
  struct Case {
    S x;
    bool want;
  } cases[] = {
      {-3, true}, {0, false}, {-x, true}, {1 - x, true}, {y - x, false}, {x - 1, false}, {-x - y, true}, {x, false},
  };
  for (const auto& c : cases) EXPECT_EQ(sym::has_negative_sign(c.x), c.want) << text(c.x);
}

TEST(FunctionNames, CompiledSelection) {
  // Relies on the function codes running from 0 without gaps. Each name must lead back to its own
  // kind, so two kinds cannot share one.
  for (int k = 0; k < sym::kFuncKindCount; ++k) {
    auto kind = sym::FuncKind(k);
    EXPECT_EQ(sym::func_named(sym::func_name(kind)), kind);
  }
  // A square root is built as a power with exponent 1/2 and so has no function kind. Lookup heeds
  // case: the function is Abs, not abs.
  EXPECT_FALSE(sym::func_named("sqrt").has_value());
  EXPECT_FALSE(sym::func_named("abs").has_value());
  EXPECT_FALSE(sym::func_named("").has_value());
}

}  // namespace symtest::model_cases
