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
  sym::RefusalScope outer;
  EXPECT_TRUE(pow(S(3), 100000000).e.is(sym::ExprKind::Nan));
  EXPECT_EQ(reason(outer), "an exact power beyond 4194304 bits");
  {
    sym::RefusalScope inner;
    EXPECT_EQ(reason(inner), "none");
    EXPECT_EQ(text(pow(S(3), 40)), "12157665459056928801");
    EXPECT_TRUE(sqrt(S(mpz_class(1) << 20000)).e.is(sym::ExprKind::Nan));
    EXPECT_EQ(reason(inner), "a radical of an integer beyond 16384 bits");
  }
  EXPECT_EQ(reason(outer), "an exact power beyond 4194304 bits");
}

TEST(Limits, PolynomialProductsBeyondTheStatedWork) {
  sym::RefusalScope scope;
  std::vector<mpq_class> ones(2000, mpq_class(1));
  const sym::Poly p = sym::poly_from_coeffs("x", ones);
  EXPECT_EQ(sym::poly_mul(p, ones).coeffs.size(), 3999u);
  EXPECT_EQ(reason(scope), "none");
  EXPECT_TRUE(sym::poly_pow(p, 3).coeffs.empty());
  EXPECT_EQ(reason(scope), "a polynomial product beyond 4194304 coefficient steps");
}

}  // namespace symtest::limits_cases
