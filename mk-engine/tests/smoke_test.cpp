#include <gtest/gtest.h>
#include <cmath>

// (1 + 2^-30)(1 - 2^-30) - 1 is 0 when the product is rounded first and -2^-60 when
// it is fused into one multiply-add: the build must never contract.
TEST(Build, NoFloatingPointContraction) {
  volatile double a = 1.0 + 0x1p-30, b = 1.0 - 0x1p-30, c = -1.0;
  double x = a, y = b, z = c;
  EXPECT_EQ(x * y + z, 0.0);
  EXPECT_EQ(std::fma(x, y, z), -0x1p-60);
}
