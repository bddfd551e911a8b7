#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "pymath/exact_sum.h"

namespace pymath::exact_sum_cases {

TEST(ExactSum, RoundsOnlyOnce) {
  EXPECT_EQ(exact_sum(std::vector<double>(10, 0.1)), 1.0);
  EXPECT_EQ(exact_sum(std::vector<double>{1e100, 1.0, -1e100, 1e-100}), 1.0);
  EXPECT_EQ(exact_sum(std::vector<double>{}), 0.0);
  // 1 + 2^-53 + 2^-105: the tiny third term breaks the tie upward.
  EXPECT_EQ(exact_sum(std::vector<double>{1.0, 0x1p-53, 0x1p-105}), 1.0 + 0x1p-52);
  EXPECT_EQ(exact_sum(std::vector<double>{1.0, 0x1p-53}), 1.0);
}

TEST(ExactSum, SpecialValuesPassThroughTheArithmetic) {
  const double inf = std::numeric_limits<double>::infinity();
  EXPECT_TRUE(std::isnan(exact_sum(std::vector<double>{inf, 1.0})));
  EXPECT_EQ(exact_sum(std::vector<double>{inf}), inf);
  EXPECT_TRUE(std::isnan(exact_sum(std::vector<double>{NAN, 1.0})));
  // An intermediate overflow is not reported: its error term is an infinity.
  EXPECT_TRUE(std::isnan(exact_sum(std::vector<double>{1e308, 1e308, -1e308})));
}

}  // namespace pymath::exact_sum_cases
