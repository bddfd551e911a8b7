// Random expressions: the canonical forms do not depend on operand order, and the exact
// algebra agrees with plain floating-point evaluation of the same formula.
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "support.h"
#include "sym/derivative.h"
#include "sym/evaluate.h"
#include "sym/rewrite.h"

namespace symtest::random_cases {

namespace {

// An expression and the double the same formula gives at x = 0.7, y = -1.3.
struct Sample {
  S e;
  double value;
};

// All draws come from one seeded engine, so adding or reordering a draw changes the samples that
// follow.
class Generator {
 public:
  explicit Generator(unsigned seed) : rng_(seed) {}

  // Picks 0 to 3 are leaves and do not recurse; at depth 0 the draw is limited to them, which ends
  // the recursion. With depth 3 a formula has at most 2*2*2 = 8 leaves.
  Sample make(int depth) {
    const int pick = depth <= 0 ? pick_in(0, 3) : pick_in(0, 9);
    switch (pick) {
      case 0: return {var("x"), 0.7};
      case 1: return {var("y"), -1.3};
      case 2: {
        long n = pick_in(-3, 4), d = pick_in(1, 3);
        // mpq_class(n, d) does not reduce its fraction, so q(2, 2) would hand over 2/2 as it
        // stands; dividing two whole numbers lets the algebra form the value. d starts at 1, so it
        // is not zero.
        return {q(n, 1) / q(d, 1), double(n) / double(d)};
      }
      case 3: return {pi(), M_PI};
      case 4: {
        Sample a = make(depth - 1), b = make(depth - 1);
        return {a.e + b.e, a.value + b.value};
      }
      case 5: {
        Sample a = make(depth - 1), b = make(depth - 1);
        return {a.e * b.e, a.value * b.value};
      }
      case 6: {
        Sample a = make(depth - 1), b = make(depth - 1);
        return {a.e - b.e, a.value - b.value};
      }
      case 7: {
        Sample a = make(depth - 1);
        int n = pick_in(1, 3);
        return {pow(a.e, n), std::pow(a.value, n)};
      }
      case 8: {
        Sample a = make(depth - 1);
        return {sin(a.e), std::sin(a.value)};
      }
      default: {
        Sample a = make(depth - 1);
        // Nesting can overflow: in exp(exp(exp(4))) the inner values are about 54.6 and 5e23, and
        // the outermost double is infinite. The test skips its numeric checks for such a sample.
        return {exp(a.e), std::exp(a.value)};
      }
    }
  }

 private:
  int pick_in(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
  std::mt19937 rng_;
};

std::optional<double> at_point(std::string_view name) {
  if (name == "x") return 0.7;
  if (name == "y") return -1.3;
  return std::nullopt;
}

// The bound is relative for large values and an absolute 1e-9 when both are below 1 in size. A NaN
// on either side makes the comparison false, so it counts as not close.
bool close(double a, double b) { return std::fabs(a - b) <= 1e-9 * std::max({1.0, std::fabs(a), std::fabs(b)}); }

}  // namespace

TEST(RandomExpressions, OrderFreeAndNumericallyFaithful) {
  Generator gen(12345);
  int slopes_compared = 0;
  for (int i = 0; i < 400; ++i) {
    Sample a = gen.make(3), b = gen.make(3);
    EXPECT_TRUE(sym::expr_eq(a.e + b.e, b.e + a.e)) << text(a.e) << " | " << text(b.e);
    EXPECT_TRUE(sym::expr_eq(a.e * b.e, b.e * a.e)) << text(a.e) << " | " << text(b.e);
    EXPECT_TRUE(sym::expr_eq((a.e + b.e) - b.e, a.e)) << text(a.e) << " | " << text(b.e);

    auto exact = sym::expr_to_f64(a.e, at_point);
    if (!exact || !std::isfinite(a.value)) continue;
    EXPECT_TRUE(close(*exact, a.value)) << text(a.e) << ": " << *exact << " vs " << a.value;
    auto expanded = sym::expr_to_f64(sym::expand_expr(a.e), at_point);
    ASSERT_TRUE(expanded.has_value()) << text(a.e);
    EXPECT_TRUE(close(*expanded, a.value)) << "expanded " << text(a.e);
    auto substituted = sym::expr_to_f64(
        sym::subs_expr(a.e, {{"x", Expr::rational(mpq_class(7, 10))}, {"y", Expr::rational(mpq_class(-13, 10))}}));
    ASSERT_TRUE(substituted.has_value()) << text(a.e);
    EXPECT_TRUE(close(*substituted, a.value)) << "substituted " << text(a.e);
    // The derivative against a central difference in x.
    const double h = 1e-6;
    // Moves x alone. The dereference relies on at_point knowing the other symbols, so a symbol
    // added to the generator must be added there too.
    auto shifted = [&](double dx) {
      return sym::expr_to_f64(a.e, [&](std::string_view n) -> std::optional<double> {
        return n == "x" ? 0.7 + dx : *at_point(n);
      });
    };
    auto slope = sym::expr_to_f64(sym::diff_expr(a.e, "x"), at_point);
    auto up = shifted(h), down = shifted(-h);
    if (!slope || !up || !down) continue;
    // Rounding errors in the two values are divided by 2e-6, so 1e-16 grows to about 1e-10. The
    // bound below is therefore much looser than the one in close().
    const double numeric = (*up - *down) / (2 * h);
    ++slopes_compared;
    EXPECT_LE(std::fabs(*slope - numeric), 1e-4 * std::max(1.0, std::fabs(numeric))) << "d/dx " << text(a.e);
  }
  EXPECT_GT(slopes_compared, 150);  // the numeric comparisons were not all skipped
}

}  // namespace symtest::random_cases
