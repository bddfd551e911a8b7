// Special values and branch points of the kernels, bit for bit.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

#include "pymath/kernels.h"
#include "support/special_doubles.h"

namespace pymath::kernels_edge_cases {

using mk::test_support::kInf;
using mk::test_support::kNaN;

// Equal bit patterns, any NaN matching any NaN.
::testing::AssertionResult same_bits(double got, double want) {
  // Comparing bits tells -0.0 from 0.0, which == would treat as equal. NaN is tested first because
  // its sign and payload are not part of the expectation.
  if (std::isnan(want) ? std::isnan(got)
                       : std::bit_cast<std::uint64_t>(got) == std::bit_cast<std::uint64_t>(want)) {
    return ::testing::AssertionSuccess();
  }
  // Hexadecimal output shows every bit, so a difference in the last place is visible in the
  // message.
  return ::testing::AssertionFailure() << std::hexfloat << "got " << got << ", want " << want;
}

// One call of a one-argument kernel and its exact result. The macro K supplies the first two
// fields, so the name printed on failure cannot drift from the function called.
struct Case1 {
  double (*f)(double);
  const char* name;
  double x;
  double want;
};
// Expands to two initialisers, the function and its spelling as a string, so it fits only inside a
// braced list such as a Case1 row.
#define K(f) f, #f

TEST(KernelEdges, SpecialValues) {
  // At this level errors show up as values: a logarithm at its pole gives -inf, and outside its
  // domain NaN. The odd functions and log1p and expm1 must hand back -0.0 for -0.0, while exp and
  // cosh give 1 for either zero. At 1e-300 the next term of the series is far below one ulp, so
  // the argument itself is the result. Exact powers such as log2(8) and log10(1000) must come out
  // with no rounding error.
  const Case1 cases[] = {
      {K(exp_f64), 0.0, 1.0},
      {K(exp_f64), -0.0, 1.0},
      {K(exp_f64), 710.0, kInf},
      {K(exp_f64), -746.0, 0.0},
      {K(exp_f64), -kInf, 0.0},
      {K(exp_f64), kInf, kInf},
      {K(exp_f64), kNaN, kNaN},
      {K(exp_f64), 0x1p-60, 1.0},
      {K(exp_f64), 2000.0, kInf},
      {K(exp_f64), -2000.0, 0.0},
      {K(log_f64), 1.0, 0.0},
      {K(log_f64), 0.0, -kInf},
      {K(log_f64), -0.0, -kInf},
      {K(log_f64), -1.0, kNaN},
      {K(log_f64), kInf, kInf},
      {K(log_f64), -kInf, kNaN},
      {K(log_f64), kNaN, kNaN},
      {K(log2_f64), 1.0, 0.0},
      {K(log2_f64), 0.0, -kInf},
      {K(log2_f64), -2.0, kNaN},
      {K(log2_f64), kInf, kInf},
      {K(log2_f64), 8.0, 3.0},
      {K(log2_f64), 0x1p-1074, -1074.0},
      {K(precise_log10), 1.0, 0.0},
      {K(precise_log10), 0.0, -kInf},
      {K(precise_log10), -1.0, kNaN},
      {K(precise_log10), kInf, kInf},
      {K(precise_log10), kNaN, kNaN},
      {K(precise_log10), 1000.0, 3.0},
      {K(precise_log10), 1e-5, -5.0},
      {K(log1p_kernel), -1.0, -kInf},
      {K(log1p_kernel), 1e-300, 1e-300},
      {K(log1p_kernel), -2.0, kNaN},
      {K(log1p_kernel), -0.0, -0.0},
      {K(log1p_kernel), kInf, kInf},
      {K(log1p_kernel), kNaN, kNaN},
      {K(expm1_f64), 1e-300, 1e-300},
      {K(expm1_f64), -0.0, -0.0},
      {K(expm1_f64), -40.0, -1.0},
      {K(expm1_f64), 709.8, kInf},
      {K(expm1_f64), -kInf, -1.0},
      {K(expm1_f64), kInf, kInf},
      {K(expm1_f64), kNaN, kNaN},
      {K(sinh_f64), -0.0, -0.0},
      {K(sinh_f64), 0.0, 0.0},
      {K(sinh_f64), kInf, kInf},
      {K(sinh_f64), -kInf, -kInf},
      {K(sinh_f64), 711.0, kInf},
      {K(sinh_f64), -711.0, -kInf},
      {K(sinh_f64), kNaN, kNaN},
      {K(cosh_f64), 0.0, 1.0},
      {K(cosh_f64), -0.0, 1.0},
      {K(cosh_f64), kInf, kInf},
      {K(cosh_f64), -kInf, kInf},
      {K(cosh_f64), 711.0, kInf},
      {K(cosh_f64), kNaN, kNaN},
      {K(tanh_f64), 1e-300, 1e-300},
      {K(tanh_f64), -0.0, -0.0},
      {K(tanh_f64), -30.0, -1.0},
      {K(tanh_f64), 30.0, 1.0},
      {K(tanh_f64), -kInf, -1.0},
      {K(tanh_f64), kInf, 1.0},
      {K(tanh_f64), kNaN, kNaN},
  };
  for (const Case1& c : cases) {
    EXPECT_TRUE(same_bits(c.f(c.x), c.want)) << c.name << "(" << c.x << ")";
  }
}

// Complements the infinite and zero rows above by checking the last stretch before each limit, so
// that a cutoff set too early is caught.
TEST(KernelEdges, FiniteWhereTheRangeEnds) {
  EXPECT_TRUE(std::isfinite(exp_f64(709.78)));
  // The largest double is about 1.798e308 and its logarithm about 709.7827, so this result, about
  // 1.793e308, has to be computed and not cut off.
  EXPECT_GT(exp_f64(709.78), 1.7e308);
  // The smallest subnormal and the next input have no implicit leading bit, so their exponent
  // cannot be read straight from the exponent field.
  EXPECT_TRUE(std::isfinite(log_f64(0x1p-1074)));
  EXPECT_TRUE(std::isfinite(log_f64(2.5e-310)));
  // The exact value is about 0.57 of the smallest subnormal, more than half, so it rounds up to
  // it.
  EXPECT_GT(exp_f64(-745.0), 0.0);  // the smallest subnormal, not zero
  EXPECT_TRUE(std::isfinite(expm1_f64(709.782712893384)));
  // The result is about half of exp(710.4), which by itself overflows. The finite range of sinh
  // and cosh reaches about 710.4758, so forming the full exponential first and halving it would
  // fail here.
  EXPECT_TRUE(std::isfinite(sinh_f64(710.4)));
  EXPECT_TRUE(std::isfinite(cosh_f64(-710.4)));
}

TEST(KernelEdges, PowSpecialValues) {
  struct Case {
    double x, y, want;
  };
  // An exponent of zero and a base of one give 1 even against NaN. For a negative base or negative
  // zero the parity of y sets the sign: -0.0 to the -1 is -inf, but to the -2 is +inf. Doubles as
  // large as 2**70 are all even integers, so -2 to that power is +inf. The exact value of 2**-1075
  // is half the smallest subnormal, a tie that goes to even and so to zero.
  const Case cases[] = {
      {2.0, 0.0, 1.0},       {kNaN, 0.0, 1.0},       {kInf, -0.0, 1.0},
      {0.0, 0.0, 1.0},       {1.0, kNaN, 1.0},       {1.0, kInf, 1.0},
      {-8.0, 1.0 / 3.0, kNaN}, {-2.0, 3.0, -8.0},    {0.0, -1.0, kInf},
      {-0.0, -1.0, -kInf},   {-0.0, -2.0, kInf},     {-0.0, 3.0, -0.0},
      {0.0, 3.0, 0.0},       {10.0, 400.0, kInf},    {10.0, -400.0, 0.0},
      {-10.0, 401.0, -kInf}, {-10.0, -401.0, -0.0},  {kNaN, 1.0, kNaN},
      {2.0, kNaN, kNaN},     {-1.0, kInf, 1.0},      {-1.0, -kInf, 1.0},
      {0.5, kInf, 0.0},      {0.5, -kInf, kInf},     {2.0, kInf, kInf},
      {2.0, -kInf, 0.0},     {kInf, 2.0, kInf},      {kInf, -2.0, 0.0},
      {-kInf, 3.0, -kInf},   {-kInf, -3.0, -0.0},    {-kInf, 2.0, kInf},
      {2.0, 0x1p-70, 1.0},   {0.5, -0x1p-70, 1.0},   {2.0, 0x1p70, kInf},
      {2.0, -0x1p70, 0.0},   {-2.0, 0x1p70, kInf},   {-1.0, 0x1p70, 1.0},
      {-2.0, 1075.0, -kInf},  {2.0, -1075.0, 0.0},    {-2.0, -1074.0, 0x1p-1074},
      {-2.0, -1073.0, -0x1p-1073}, {0x1p-1074, 0.5, 0x1p-537}, {4.0, 0.5, 2.0},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(same_bits(pow_f64(c.x, c.y), c.want)) << "pow_f64(" << c.x << ", " << c.y << ")";
  }
}

// Results at the branch points of each kernel, pinned bit for bit: the kernels must give
// these bits on every machine.
TEST(KernelEdges, PinnedResults) {
  // The accuracy tests allow an ulp or two, so a changed algorithm could pass them and still fail
  // here. The logarithms of 10 and of the double nearest 0.1 show how fine the check is: their
  // magnitudes end in 516 and 515. At 30 and 710, sinh and cosh share the same bits, because the
  // exp(-x) term is lost in rounding.
  const Case1 cases[] = {
      {K(exp_f64), 0x1p+0, 0x1.5bf0a8b145769p+1},
      {K(exp_f64), -0x1p+0, 0x1.78b56362cef38p-2},
      {K(exp_f64), 0x1p-1, 0x1.a61298e1e069cp+0},
      {K(exp_f64), 0x1.49da7e361ce4cp-32, 0x1.0000000149da8p+0},
      {K(exp_f64), 0x1.9133333333333p+6, 0x1.a08a5754ae034p+144},
      {K(exp_f64), 0x1.62d999999999ap+9, 0x1.d75ae7a50ee14p+1023},
      {K(exp_f64), -0x1.5e4p+9, 0x1.4ff475c68ca02p-1011},
      {K(exp_f64), -0x1.72p+9, 0x0.0000000000055p-1022},
      {K(expm1_f64), 0x1.3333333333333p-2, 0x1.6641632306a56p-2},
      {K(expm1_f64), -0x1.3333333333333p-2, -0x1.0966f2c7907f6p-2},
      {K(expm1_f64), 0x1p-1, 0x1.4c2531c3c0d38p-1},
      {K(expm1_f64), -0x1p-1, -0x1.92e9a0720d3ecp-2},
      {K(expm1_f64), 0x1.3333333333333p+0, 0x1.28f99761065a4p+1},
      {K(expm1_f64), 0x1.4p+4, 0x1.ceb088a68e804p+28},
      {K(expm1_f64), 0x1.9p+5, 0x1.19103e4080b45p+72},
      {K(expm1_f64), -0x1.4p+3, -0x1.fffa0ca192a6ep-1},
      {K(expm1_f64), 0x1.5ep+9, 0x1.d945df4f8ec8ep+1009},
      {K(log_f64), 0x1.e666666666666p-1, -0x1.a431d5bcc193ep-5},
      {K(log_f64), 0x1.0cccccccccccdp+0, 0x1.8fb063ef2c7fp-5},
      {K(log_f64), 0x1p+1, 0x1.62e42fefa39efp-1},
      {K(log_f64), 0x1.4p+3, 0x1.26bb1bbb55516p+1},
      {K(log_f64), 0x1.999999999999ap-4, -0x1.26bb1bbb55515p+1},
      {K(log_f64), 0x0.012688b70e62bp-1022, -0x1.64e69394d9508p+9},
      {K(log_f64), 0x1.7e43c8800759cp+996, 0x1.5963447f87fb5p+9},
      {K(log2_f64), 0x1.f0a3d70a3d70ap-1, -0x1.67fbe1187ee49p-5},
      {K(log2_f64), 0x1.07ae147ae147bp+0, 0x1.5d57a850ee241p-5},
      {K(log2_f64), 0x1.8p+1, 0x1.95c01a39fbd68p+0},
      {K(log2_f64), 0x1.999999999999ap-4, -0x1.a934f0979a371p+1},
      {K(log2_f64), 0x0.012688b70e62bp-1022, -0x1.01730dabca5f6p+10},
      {K(log2_f64), 0x1.7e43c8800759cp+996, 0x1.f24a09f1a8b89p+9},
      {K(precise_log10), 0x1p+1, 0x1.34413509f79ffp-2},
      {K(precise_log10), 0x1.199999999999ap+0, 0x1.5316c0a18add6p-5},
      {K(precise_log10), 0x1.0624dd2f1a9fcp-10, -0x1.8p+1},
      {K(precise_log10), 0x1.34ap+10, 0x1.8bb5faece0c8p+1},
      {K(precise_log10), 0x0.012688b70e62bp-1022, -0x1.36p+8},
      {K(log1p_kernel), 0x1.999999999999ap-4, 0x1.8663f793c46c7p-4},
      {K(log1p_kernel), -0x1.999999999999ap-3, -0x1.c8ff7c79a9a22p-3},
      {K(log1p_kernel), 0x1p-1, 0x1.9f323ecbf984cp-2},
      {K(log1p_kernel), -0x1p-1, -0x1.62e42fefa39efp-1},
      {K(log1p_kernel), 0x1.f75104d551d69p-16, 0x1.f74f16101d066p-16},
      {K(log1p_kernel), 0x1.b7cdfd9d7bdbbp-34, 0x1.b7cdfd9d1d693p-34},
      {K(log1p_kernel), 0x1.2a05f2p+33, 0x1.7069e2aa3184ep+4},
      {K(log1p_kernel), 0x1.5af1d78b58c4p+66, 0x1.7069e2aa2aa5bp+5},
      {K(sinh_f64), 0x1.b7cdfd9d7bdbbp-34, 0x1.b7cdfd9d7bdbbp-34},
      {K(sinh_f64), 0x1p-1, 0x1.0acd00fe63b97p-1},
      {K(sinh_f64), -0x1p+1, -0x1.d03cf63b6e1ap+1},
      {K(sinh_f64), 0x1.8p+1, 0x1.40926e70949aep+3},
      {K(sinh_f64), 0x1.ep+4, 0x1.370470aec28edp+42},
      {K(sinh_f64), 0x1.63p+9, 0x1.3e21a464507fap+1023},
      {K(cosh_f64), 0x1.79ca10c924223p-67, 0x1p+0},
      {K(cosh_f64), 0x1.999999999999ap-3, 0x1.0523184b1ee9dp+0},
      {K(cosh_f64), 0x1p-1, 0x1.20ac1862ae8dp+0},
      {K(cosh_f64), 0x1.8p+1, 0x1.422a497d6185ep+3},
      {K(cosh_f64), 0x1.ep+4, 0x1.370470aec28edp+42},
      {K(cosh_f64), 0x1.63p+9, 0x1.3e21a464507fap+1023},
      {K(tanh_f64), 0x1.79ca10c924223p-67, 0x1.79ca10c924223p-67},
      {K(tanh_f64), 0x1p-1, 0x1.d9353d7568af3p-2},
      {K(tanh_f64), -0x1.6666666666666p-1, -0x1.356fb17af2e92p-1},
      {K(tanh_f64), 0x1.8p+1, 0x1.fd77d111a0bp-1},
      {K(tanh_f64), 0x1.5p+4, 0x1p+0},
  };
  for (const Case1& c : cases) {
    // The argument is printed in hexadecimal, so it can be matched directly with its row in the
    // table.
    EXPECT_TRUE(same_bits(c.f(c.x), c.want)) << c.name << "(" << std::hexfloat << c.x << ")";
  }
  struct Case2 {
    double x, y, want;
  };
  // Covers signs, range ends and error growth. In the third row -2.5 cubed is -15.625 exactly. In
  // the fifth, 0.5 to the 1074.5 is about 0.71 of the smallest subnormal and rounds up to it. The
  // fourth raises a base just above one to 1e9, where a tiny error in the logarithm would be
  // multiplied by that exponent.
  const Case2 powers[] = {
      {0x1p+1, 0x1p-1, 0x1.6a09e667f3bcdp+0},
      {0x1.4p+3, -0x1.cp+1, 0x1.4b96be9c2da2cp-12},
      {-0x1.4p+1, 0x1.8p+1, -0x1.f4p+3},
      {0x1.000001ad7f29bp+0, 0x1.dcd65p+29, 0x1.349445c228792p+144},
      {0x1p-1, 0x1.0cap+10, 0x0.0000000000001p-1022},
      {0x0.012688b70e62bp-1022, 0x1p-1, 0x1.1297872d9cbaep-515},
      {0x1p+1, 0x1.fffeb851eb852p+9, 0x1.fc769e9b9c396p+1023},
      {0x1.ep+2, -0x1.2c33333333333p+8, 0x1.469d34b0e725ap-873},
      {-0x1.8p+1, -0x1.2c8p+9, -0x1.5ab2c59703484p-953},
  };
  for (const Case2& c : powers) {
    EXPECT_TRUE(same_bits(pow_f64(c.x, c.y), c.want))
        << "pow_f64(" << std::hexfloat << c.x << ", " << c.y << ")";
  }
}

TEST(KernelEdges, VectorNorm) {
  struct Case {
    // The list does not own its elements. The arrays behind these lists live as long as the table,
    // so a Case must not be copied out to outlive it.
    std::initializer_list<double> v;
    double want;
  };
  // Infinity wins over NaN in either order, and an empty vector has norm zero. Squaring 1e308
  // would overflow and squaring 3e-320 would give zero, so these rows fail for a plain sum of
  // squares. For two smallest subnormals the exact norm is about 1.41 units, which rounds to one
  // unit.
  const Case cases[] = {
      {{3.0, 4.0}, 5.0},
      {{}, 0.0},
      {{0.0, 0.0}, 0.0},
      {{2.5}, 2.5},
      {{kNaN, kInf}, kInf},
      {{kInf, kNaN}, kInf},
      {{kNaN, 1.0}, kNaN},
      {{1e308, 1e308}, 1.4142135623730951e308},
      {{3e-320, 4e-320}, 5e-320},
      {{0x1p-1074, 0x1p-1074}, 0x1p-1074},
      {{1.0, 2.0, 2.0}, 3.0},
      {{1e-200, 1e-200, 1e200}, 1e200},
  };
  for (const Case& c : cases) {
    // Passes a pointer and a count, so the empty row also checks that a count of zero reads no
    // element.
    EXPECT_TRUE(same_bits(vector_norm(c.v.begin(), c.v.size()), c.want)) << c.v.size();
  }
}

}  // namespace pymath::kernels_edge_cases
