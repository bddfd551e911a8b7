/*
 * Computes e**x and e**x - 1 by two separate routes. exp_f64 sorts x by its exponent bits, settles
 * tiny, huge and special inputs at once, and hands the rest to the shared reduction and one of its
 * two finishing steps. expm1_f64 takes a multiple k of ln2 out of x, approximates e**r - 1 on the
 * small remainder r, then rebuilds the result with a formula chosen by k, because where the 1 is
 * subtracted decides how many digits survive.
 */
#include <cmath>
#include <cstdint>

#include "num/float_limits.h"
#include "pymath/exp_core.h"
#include "pymath/float_bits.h"
#include "pymath/kernel_tables.h"
#include "pymath/kernels.h"

namespace pymath {

using bits::as_f64;
using bits::as_u64;
using bits::high_word;
using bits::low_word;
using bits::top12;
using bits::with_high_word;

namespace {
using num::kInf;
constexpr std::uint32_t kTop12Tiny = 0x3c9;  // 2**-54
constexpr std::uint32_t kTop12Big = 0x408;   // 512
constexpr std::uint32_t kTop12Huge = 0x409;  // 1024
}  // namespace

PYMATH_FMA_CLONES double exp_f64(double x) {
  std::uint32_t abstop = top12(x) & 0x7ff;
  bool scaled = false;
  // Unsigned wrap lets one test catch both ends: x = 1 gives 0x3ff - 0x3c9 = 0x36, below 0x3f, and
  // goes on, while x = 0 wraps past 0x80000000.
  if (abstop - kTop12Tiny >= kTop12Big - kTop12Tiny) {
    if (abstop - kTop12Tiny >= 0x80000000u) return 1.0 + x;  // |x| < 2**-54, also 0
    if (abstop >= kTop12Huge) {
      // -infinity must be settled first, since 1.0 + x would return it unchanged.
      if (as_u64(x) == as_u64(-kInf)) return 0.0;
      if (abstop >= 0x7ff) return 1.0 + x;  // +infinity or NaN
      return (as_u64(x) >> 63) ? 0.0 : kInf;
    }
    scaled = true;  // 512 <= |x| < 1024: the exponent of scale may leave its range
  }
  const detail::ExpReduced e = detail::exp_reduce(x, 0.0, 0, false);
  return scaled ? detail::exp_scaled(e) : detail::exp_finish(e);
}

namespace {

// Adds k to the binary exponent of y by integer addition on its high word.
PYMATH_INLINE double add_to_exponent(double y, int k) {
  return with_high_word(y, high_word(y) + (static_cast<std::uint32_t>(k) << 20));
}

// round(x / ln2) as the reduction rounds it: truncation of x/ln2 +- 0.5, saturated.
PYMATH_INLINE int nearest_multiple_of_ln2(double x, bool negative) {
  // The half carries the sign of x, so truncation rounds to nearest: x = 3 gives 4.33 + 0.5 = 4.83
  // and k = 4, x = -3 gives k = -4.
  const double z = std::fma(x, tables::expm1_invln2, negative ? -0.5 : 0.5);
  if (std::isnan(z)) return 0;
  if (z >= 2147483647.0) return 2147483647;
  if (z <= -2147483648.0) return -2147483647 - 1;
  return static_cast<int>(z);
}

}  // namespace

PYMATH_FMA_CLONES double expm1_f64(double x) {
  using namespace tables;
  std::uint32_t hx = high_word(x);
  const bool negative = (hx >> 31) != 0;
  hx &= 0x7fffffff;

  if (hx >= 0x4043687A) {    // |x| >= 56 ln2
    if (hx >= 0x40862E42) {  // |x| >= 709.78...
      if (hx >= 0x7ff00000) {
        if (((hx & 0xfffff) | low_word(x)) != 0) return x + x;  // NaN
        return negative ? -1.0 : x;
      }
      if (x > expm1_o_threshold) return kInf;
    }
    if (negative) return -1.0;
  }

  int k = 0;
  double c = 0.0;
  if (hx > 0x3fd62e42) {    // |x| > 0.5 ln2: reduce to x - k ln2
    if (hx < 0x3FF0A2B2) {  // |x| < 1.5 ln2
      k = negative ? -1 : 1;
    } else {
      k = nearest_multiple_of_ln2(x, negative);
    }
    const double t = k;
    const double hi = std::fma(-t, expm1_ln2_hi, x);
    x = std::fma(-t, expm1_ln2_lo, hi);
    // c holds what rounding lost when x was formed; for k != 0 it is folded back into e.
    c = std::fma(-t, expm1_ln2_lo, hi - x);
  } else if (hx < 0x3c900000) {  // |x| < 2**-54
    return x;
  }

  const double hfx = 0.5 * x;
  const double hxs = x * hfx;
  const double hxs2 = hxs * hxs;
  const double hxs4 = hxs2 * hxs2;
  const double r1 = std::fma(hxs4, std::fma(hxs, expm1_Q5, expm1_Q4),
                             std::fma(hxs2, std::fma(hxs, expm1_Q3, expm1_Q2),
                                      std::fma(hxs, expm1_Q1, 1.0)));
  double t = std::fma(-r1, hfx, 3.0);
  double e = hxs * ((r1 - t) / std::fma(-x, t, 6.0));
  if (k == 0) return x - std::fma(x, e, -hxs);

  e = std::fma(x, e - c, -c) - hxs;
  if (k == -1) return std::fma(x - e, 0.5, -0.5);
  if (k == 1) {
    if (x < -0.25) return -2.0 * (e - (x + 0.5));
    return std::fma(x - e, 2.0, 1.0);
  }
  if (k <= -2 || k > 56) return add_to_exponent(1.0 - (e - x), k) - 1.0;
  double y;
  // The -1 joins the sum as 2**-k before scaling: for k = 2, t is 0.75 and 4 * (0.75 + r) equals 4
  // * (1 + r) - 1.
  if (k < 20) {
    t = as_f64(std::uint64_t{0x3ff00000u - (0x200000u >> k)} << 32);  // 1 - 2**-k
    y = t - (e - x);
  } else {
    t = as_f64(std::uint64_t{static_cast<std::uint32_t>(0x3ff - k) << 20} << 32);  // 2**-k
    y = x - (e + t);
    y += 1.0;
  }
  return add_to_exponent(y, k);
}

}  // namespace pymath
