// The table-driven exponential shared by exp_f64 and pow_f64: e**x = 2**(k/N) * e**r
// with N = 128, |r| <= ln2/2N, 2**(k/N) from the table and e**r from a polynomial.
#pragma once

#include <cmath>
#include <cstdint>

#include "pymath/float_bits.h"
#include "pymath/kernel_tables.h"

namespace pymath::detail {

inline constexpr int kExpTableBits = 7;
inline constexpr std::uint64_t kExpN = std::uint64_t{1} << kExpTableBits;
// Added to k before it is shifted into the exponent field: sets the result's sign bit.
inline constexpr std::uint64_t kExpSignBias = std::uint64_t{0x800} << kExpTableBits;

// The reduced argument: the result is scale * (1 + tmp) with scale the double of sbits;
// ki carries k in its low bits.
struct ExpReduced {
  double tmp;
  std::uint64_t sbits;
  std::uint64_t ki;
};

PYMATH_INLINE ExpReduced exp_reduce(double x, double xtail, std::uint64_t sign_bias, bool with_tail) {
  using namespace tables;
  double kd = std::fma(x, exp_invln2N, exp_shift);
  const std::uint64_t ki = bits::as_u64(kd);
  kd -= exp_shift;
  double r = std::fma(kd, exp_negln2hiN, x);
  r = std::fma(kd, exp_negln2loN, r);
  if (with_tail) r += xtail;
  const std::uint64_t idx = 2 * (ki % kExpN);
  const std::uint64_t top = (ki + sign_bias) << (52 - kExpTableBits);
  const double tail = bits::as_f64(exp_tab[idx]);
  const std::uint64_t sbits = exp_tab[idx + 1] + top;
  const double r2 = r * r;
  const double tmp = std::fma(r2 * r2, std::fma(r, exp_poly[3], exp_poly[2]),
                              std::fma(r2, std::fma(r, exp_poly[1], exp_poly[0]), r + tail));
  return {tmp, sbits, ki};
}

PYMATH_INLINE double exp_finish(const ExpReduced& e) {
  const double scale = bits::as_f64(e.sbits);
  return std::fma(scale, e.tmp, scale);
}

// scale * (1 + tmp) when the exponent of scale has over- or underflowed (|x| >= 512).
PYMATH_INLINE double exp_scaled(const ExpReduced& e) {
  std::uint64_t sbits = e.sbits;
  if ((e.ki & 0x80000000u) == 0) {
    // k > 0: the exponent of scale may be too large by up to 460.
    sbits -= std::uint64_t{1009} << 52;
    const double scale = bits::as_f64(sbits);
    return std::fma(scale, e.tmp, scale) * 0x1p1009;
  }
  // k < 0: round once in the normal range before scaling into the subnormals, so the
  // result is not rounded twice.
  sbits += std::uint64_t{1022} << 52;
  const double scale = bits::as_f64(sbits);
  double y = scale + scale * e.tmp;
  if (std::fabs(y) < 1.0) {
    const double one = y < 0.0 ? -1.0 : 1.0;
    const double hi = one + y;
    const double lo = (one - hi + y) + ((scale - y) + scale * e.tmp);
    y = (lo + hi) - one;
    if (y == 0.0) y = bits::as_f64(sbits & 0x8000000000000000u);
  }
  return y * 0x1p-1022;
}

}  // namespace pymath::detail
