/*
 * Builds sinh, cosh and tanh from exp_f64 and expm1_f64, choosing the formula by the high word of
 * |x|. Small arguments go through expm1_f64 to avoid cancellation, and from 22 upwards the e**-|x|
 * term is too small to matter. sinh and tanh put the sign back at the end or through a signed
 * factor.
 */
#include <cmath>
#include <cstdint>

#include "num/float_limits.h"
#include "pymath/float_bits.h"
#include "pymath/kernels.h"

namespace pymath {

using bits::as_u64;
using bits::high_word;
using bits::low_word;

namespace {
using num::kInf;
constexpr std::uint32_t kHigh22 = 0x40360000;        // 22
constexpr std::uint32_t kHighLnMax = 0x40862E42;     // ln(DBL_MAX), high word
constexpr std::uint32_t kHighOverflow = 0x408633CE;  // ln(DBL_MAX) + ln2, high word
constexpr std::uint32_t kLowOverflow = 0x8fb9f87d;
}  // namespace

PYMATH_FMA_CLONES double sinh_f64(double x) {
  const std::uint32_t ix = high_word(x) & 0x7fffffff;
  if (ix >= 0x7ff00000) return x + x;
  const double h = std::signbit(x) ? -0.5 : 0.5;
  const double ax = std::fabs(x);
  if (ix < kHigh22) {
    if (ix < 0x3e300000) return x;  // |x| < 2**-28
    const double t = expm1_f64(ax);
    // With t = e**|x| - 1 this equals t + t / (t + 1), the form used from 1 upwards.
    if (ix < 0x3ff00000) return h * (2.0 * t - t * t / (t + 1.0));
    return h * (t + t / (t + 1.0));
  }
  if (ix < kHighLnMax) return h * exp_f64(ax);
  if (ix < kHighOverflow || (ix == kHighOverflow && low_word(x) <= kLowOverflow)) {
    // e**|x| overflows here though half of it still fits, so h must multiply one root before the
    // other: at 710, e**710 is about 2.2e308.
    const double w = exp_f64(0.5 * ax);
    return (h * w) * w;
  }
  // |x| exceeds 710, so the product overflows to an infinity with the sign of x.
  return x * 1e307;
}

PYMATH_FMA_CLONES double cosh_f64(double x) {
  const std::uint32_t ix = high_word(x) & 0x7fffffff;
  const double ax = std::fabs(x);
  if (ix < kHigh22) {
    if (ix > 0x3fd62e42) {  // |x| > 0.5 ln2
      const double t = exp_f64(ax);
      return 0.5 / t + t * 0.5;
    }
    if (ix < 0x3c800000) return 1.0;  // |x| < 2**-55
    const double t = expm1_f64(ax);
    return t * t / ((t + 1.0) * 2.0) + 1.0;
  }
  if (ix < kHighLnMax) return exp_f64(ax) * 0.5;
  if (as_u64(ax) <= (std::uint64_t{kHighOverflow} << 32 | kLowOverflow)) {
    const double w = exp_f64(0.5 * ax);
    return (0.5 * w) * w;
  }
  if (ix >= 0x7ff00000) return x * x;
  return kInf;
}

PYMATH_FMA_CLONES double tanh_f64(double x) {
  const std::uint32_t hx = high_word(x);
  const std::uint32_t ix = hx & 0x7fffffff;
  const bool negative = (hx >> 31) != 0;
  if (ix >= 0x7ff00000) return negative ? 1.0 / x - 1.0 : 1.0 / x + 1.0;
  double z;
  if (ix < kHigh22) {
    if ((ix | low_word(x)) == 0) return x;  // +-0
    if (ix < 0x3c800000) return x * (1.0 + x);  // |x| < 2**-55
    if (ix >= 0x3ff00000) {  // |x| >= 1
      const double t = expm1_f64(2.0 * std::fabs(x));
      z = 1.0 - 2.0 / (t + 2.0);
    } else {
      // The negative exponent gives tanh as -t / (t + 2), with no subtraction of nearly equal
      // numbers as 1 - 2 / (t + 2) would have near 0.
      const double t = expm1_f64(-2.0 * std::fabs(x));
      z = -t / (t + 2.0);
    }
  } else {
    z = 1.0;
  }
  return negative ? -z : z;
}

}  // namespace pymath
