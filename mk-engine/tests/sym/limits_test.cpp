// Work beyond the algebra's stated sizes: nan with the reason recorded for the entry.
#include <gtest/gtest.h>

#include <cstring>

#include "support.h"
#include "sym/limits.h"
#include "sym/poly.h"

namespace symtest::limits_cases {

namespace {
std::string reason(const sym::RefusalScope& scope) { return scope.reason() ? scope.reason() : "none"; }
}  // namespace

TEST(Limits, NestingBeyondTheStatedDepthIsRefused) {
  sym::RefusalScope scope;
  S e = x;
  for (int i = 1; i < int(sym::kMaxNesting); ++i) e = sin(e);
  EXPECT_EQ(e.e.depth(), sym::kMaxNesting);
  EXPECT_EQ(reason(scope), "none");
  EXPECT_TRUE(sin(e).e.is(sym::ExprKind::Nan));
  EXPECT_EQ(reason(scope), "an expression nested beyond 2000 levels");
}

TEST(Limits, ScopesStartCleanAndRestoreTheEnclosingMark) {
  const S big = pow(S(2), 4000000);
  sym::RefusalScope outer;
  EXPECT_TRUE((big * big).e.is(sym::ExprKind::Nan));
  EXPECT_EQ(reason(outer), "an exact rational beyond 4194304 bits");
  {
    sym::RefusalScope inner;
    EXPECT_EQ(reason(inner), "none");
    EXPECT_EQ(text(pow(S(3), 40)), "12157665459056928801");
    EXPECT_TRUE(sin(big * big).e.is(sym::ExprKind::Nan));
    EXPECT_EQ(reason(inner), "an exact rational beyond 4194304 bits");
  }
  EXPECT_EQ(reason(outer), "an exact rational beyond 4194304 bits");
}

// An exact power that would pass the exact-size ceiling stays an unevaluated power; a
// radical of an integer of any size within it is taken apart by its rules.
TEST(Limits, PowersBeyondTheCeilingStayUnevaluated) {
  sym::RefusalScope scope;
  EXPECT_EQ(shape(pow(S(2), 1000000000)), "Pow(2, 1000000000)");
  EXPECT_EQ(text(pow(S(2), 1000000000)), "2**1000000000");
  EXPECT_EQ(shape(pow(q(2, 3), -1000000000)), "Pow(2/3, -1000000000)");
  EXPECT_EQ(shape(pow(S(3), q(3000000001, 2))), "Pow(3, 3000000001/2)");
  EXPECT_EQ(text(pow(S(2), 1000000000) * pow(S(2), 1000000000)), "2**2000000000");
  EXPECT_TRUE(sym::expr_eq(sqrt(S(mpz_class(1) << 20000)), S(mpz_class(1) << 10000)));
  const mpz_class three_million = mpz_class(1) << 3000000;  // 2**3000000, 3000001 bits
  EXPECT_TRUE(sym::expr_eq(sqrt(S(mpz_class(three_million * 18))), S(mpz_class(1) << 1500000) * 3 * sqrt(2)));
  EXPECT_EQ(reason(scope), "none");
}

// Polynomial arithmetic counts each exact step by the words of its operands.
TEST(Limits, PolynomialProductsCountTheirWork) {
  sym::RefusalScope scope;
  std::vector<mpq_class> ones(500, mpq_class(1));
  const sym::Poly p = sym::poly_from_coeffs("x", ones);
  EXPECT_EQ(sym::poly_mul(p, ones).coeffs.size(), 999u);
  EXPECT_EQ(reason(scope), "none");
  std::vector<mpq_class> wide(100, mpq_class(mpz_class(1) << 20000));
  EXPECT_TRUE(sym::poly_mul(sym::poly_from_coeffs("x", wide), wide).coeffs.empty());
  EXPECT_EQ(reason(scope), "symbolic work beyond 8388608 steps");
  EXPECT_LE(sym::work_done(), sym::kMaxWorkSteps + 4096);
}

// The largest polynomials the algebra states it takes are answered within an entry's limits.
TEST(Limits, LargestStatedPolynomialsFitAnEntry) {
  sym::RefusalScope scope;
  auto p = sym::expr_to_poly(pow(x, 512), "x");
  ASSERT_TRUE(std::holds_alternative<sym::Poly>(p));
  EXPECT_EQ(std::get<sym::Poly>(p).coeffs.size(), 513u);
  EXPECT_EQ(sym::poly_pow(sym::poly_from_coeffs("x", {1, 1}), 512).coeffs.size(), 513u);
  EXPECT_EQ(reason(scope), "none");
}

// The bytes an entry's nodes hold are counted once however often a node is shared.
TEST(Limits, HeldBytesAreBounded) {
  sym::RefusalScope scope(sym::kMaxWorkSteps, 1 << 20);
  std::vector<Expr> terms;
  for (int i = 0; i < 20000 && !scope.reason(); ++i) terms.push_back(Expr::symbol("s" + std::to_string(i)));
  EXPECT_EQ(reason(scope), "expressions held beyond 1048576 bytes");
  EXPECT_LE(sym::held_peak(), sym::held_bytes() + (1 << 20));
  terms.clear();
  EXPECT_LT(sym::held_bytes() , 1 << 20);
}

// One expression's size counts every occurrence of a shared part, as printing it would.
TEST(Limits, SizeCountsSharedPartsWhereTheyOccur) {
  sym::RefusalScope scope;
  S e = x;
  for (int i = 0; i < 18; ++i) e = sin(e) + cos(e);  // 4*2**18 - 3 nodes, sharing its halves
  EXPECT_EQ(reason(scope), "none");
  EXPECT_GT(e.e.size(), uint64_t{1} << 19);
  EXPECT_TRUE((sin(e) + cos(e)).e.is(sym::ExprKind::Nan));
  EXPECT_EQ(reason(scope), "an expression beyond 1048576 nodes");
  EXPECT_EQ(S(mpz_class(1) << 6400).e.size(), 102u);  // one node and 101 words of digits
}

}  // namespace symtest::limits_cases
