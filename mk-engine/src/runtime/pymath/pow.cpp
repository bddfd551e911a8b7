#include <cmath>
#include <cstdint>

#include "num/float_limits.h"
#include "pymath/exp_core.h"
#include "pymath/float_bits.h"
#include "pymath/kernel_tables.h"
#include "pymath/kernels.h"
#include "pymath/log_core.h"

namespace pymath {

using bits::as_f64;
using bits::as_u64;
using bits::top12;

namespace {

using num::kInf;
using num::kNaN;
constexpr int kPowLogTableBits = 7;
constexpr std::uint64_t kPowLogOff = 0x3fe6955500000000u;

// ln x as hi + lo, with lo carrying about 15 more bits. ix is x's bit pattern, with a
// subnormal already normalised (its exponent may be below the normal range).
PYMATH_INLINE double log_extended(std::uint64_t ix, double& lo_out) {
  using namespace tables;
  const auto [z, kd, i] = detail::log_split(ix, kPowLogOff, kPowLogTableBits);
  const double invc = pow_tab[3 * i];
  const double logc = pow_tab[3 * i + 1];
  const double logctail = pow_tab[3 * i + 2];

  // 1/c is j/N or j/2N with j an integer, so r = z/c - 1 is exact.
  const double r = std::fma(z, invc, -1.0);
  // k ln2 + ln c + r
  const double t1 = std::fma(kd, pow_ln2hi, logc);
  const double t2 = t1 + r;
  const double lo1 = std::fma(kd, pow_ln2lo, logctail);
  const double lo2 = (t1 - t2) + r;
  // ... + A0 r**2, with A0 = -0.5
  const double* A = pow_poly;
  const double ar = A[0] * r;
  const double ar2 = r * ar;
  const double ar3 = r * ar2;
  const double hi = t2 + ar2;
  const double lo3 = std::fma(ar, r, -ar2);
  const double lo4 = (t2 - hi) + ar2;
  // the rest of ln(1 + r)
  const double q = std::fma(ar2, std::fma(ar2, std::fma(r, A[6], A[5]), std::fma(r, A[4], A[3])),
                            std::fma(r, A[2], A[1]));
  const double lo = std::fma(ar3, q, lo1 + lo2 + lo3 + lo4);
  const double y = hi + lo;
  lo_out = (hi - y) + lo;
  return y;
}

// sign * e**(x + xtail) with |xtail| < 2**-8/N.
PYMATH_INLINE double exp_extended(double x, double xtail, std::uint64_t sign_bias) {
  constexpr std::uint32_t top12_tiny = 0x3c9, top12_big = 0x408, top12_huge = 0x409;
  const std::uint32_t abstop = top12(x) & 0x7ff;
  bool scaled = false;
  if (abstop - top12_tiny >= top12_big - top12_tiny) {
    if (abstop - top12_tiny >= 0x80000000u) {
      const double one = 1.0 + x;
      return sign_bias ? -one : one;
    }
    if (abstop >= top12_huge) {
      const bool negative_result = sign_bias != 0;
      if (as_u64(x) >> 63) return negative_result ? -0.0 : 0.0;
      return negative_result ? -kInf : kInf;
    }
    scaled = true;
  }
  const detail::ExpReduced e = detail::exp_reduce(x, xtail, sign_bias, true);
  return scaled ? detail::exp_scaled(e) : detail::exp_finish(e);
}

// 0 when y is not an integer, 1 when odd, 2 when even; iy a non-zero finite pattern.
PYMATH_INLINE int integer_kind(std::uint64_t iy) {
  const int e = static_cast<int>(iy >> 52 & 0x7ff);
  if (e < 0x3ff) return 0;
  if (e > 0x3ff + 52) return 2;
  if (iy & ((std::uint64_t{1} << (0x3ff + 52 - e)) - 1)) return 0;
  if (iy & (std::uint64_t{1} << (0x3ff + 52 - e))) return 1;
  return 2;
}

// Zero, infinity or NaN.
PYMATH_INLINE bool zero_inf_nan(std::uint64_t i) { return 2 * i - 1 >= 2 * as_u64(kInf) - 1; }

}  // namespace

PYMATH_FMA_CLONES double pow_f64(double x, double y) {
  std::uint64_t sign_bias = 0;
  std::uint64_t ix = as_u64(x);
  const std::uint64_t iy = as_u64(y);
  std::uint32_t topx = top12(x);
  const std::uint32_t topy = top12(y);
  // Unusual x (subnormal, zero, infinite, NaN, negative) or y (|y| < 2**-65,
  // |y| >= 2**63, NaN).
  if (topx - 0x001 >= 0x7ff - 0x001 || (topy & 0x7ff) - 0x3be >= 0x43e - 0x3be) {
    if (zero_inf_nan(iy)) {
      if (2 * iy == 0) return 1.0;
      if (ix == as_u64(1.0)) return 1.0;
      if (2 * ix > 2 * as_u64(kInf) || 2 * iy > 2 * as_u64(kInf)) return x + y;
      if (2 * ix == 2 * as_u64(1.0)) return 1.0;
      if ((2 * ix < 2 * as_u64(1.0)) == !(iy >> 63)) return 0.0;  // |x|<1, y=inf or |x|>1, y=-inf
      return y * y;
    }
    if (zero_inf_nan(ix)) {
      double x2 = x * x;
      if ((ix >> 63) && integer_kind(iy) == 1) x2 = -x2;
      return (iy >> 63) ? 1.0 / x2 : x2;
    }
    // x and y are finite and not zero.
    if (ix >> 63) {
      const int yint = integer_kind(iy);
      if (yint == 0) return kNaN;
      if (yint == 1) sign_bias = detail::kExpSignBias;
      ix &= 0x7fffffffffffffffu;
      topx &= 0x7ff;
    }
    if ((topy & 0x7ff) - 0x3be >= 0x43e - 0x3be) {
      // |y| is tiny or huge, so y is even or not an integer: no sign here.
      if (ix == as_u64(1.0)) return 1.0;
      if ((topy & 0x7ff) < 0x3be) return ix > as_u64(1.0) ? 1.0 + y : 1.0 - y;
      return (ix > as_u64(1.0)) == (topy < 0x800) ? kInf : 0.0;
    }
    if (topx == 0) {  // subnormal x: normalise, the exponent going below the normal range
      ix = as_u64(x * 0x1p52);
      ix &= 0x7fffffffffffffffu;
      ix -= std::uint64_t{52} << 52;
    }
  }

  double lo;
  const double hi = log_extended(ix, lo);
  const double ehi = y * hi;
  const double elo = std::fma(y, lo, std::fma(y, hi, -ehi));
  return exp_extended(ehi, elo, sign_bias);
}

}  // namespace pymath
