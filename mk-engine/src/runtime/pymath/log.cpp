#include <cmath>
#include <cstdint>

#include "num/float_limits.h"
#include "pymath/float_bits.h"
#include "pymath/kernel_tables.h"
#include "pymath/kernels.h"
#include "pymath/log_core.h"

namespace pymath {

using bits::as_f64;
using bits::as_u64;
using bits::high_word;
using bits::with_high_word;

namespace {

using num::kInf;
using num::kNaN;
// The table's subintervals of [OFF, 2 OFF) hold the mantissa of the reduced argument.
constexpr std::uint64_t kLogOff = 0x3fe6000000000000u;

// Special values of the table-driven logarithms for x below the smallest normal, or
// infinite, or NaN. Answers true with the result, or false with ix normalised.
PYMATH_INLINE bool log_special(double x, std::uint64_t& ix, double& result) {
  const std::uint32_t top = static_cast<std::uint32_t>(ix >> 48);
  if (top - 0x0010 < 0x7ff0 - 0x0010) return false;
  if (ix * 2 == 0) {
    result = -kInf;
  } else if (ix == as_u64(kInf)) {
    result = x;
  } else if ((top & 0x8000) || (top & 0x7ff0) == 0x7ff0) {
    result = kNaN;
  } else {  // subnormal: normalise
    ix = as_u64(x * 0x1p52) - (std::uint64_t{52} << 52);
    return false;
  }
  return true;
}

// x = 2**k z with z in [OFF, 2 OFF) exact, and z = c (1 + r) for the table's c nearest z:
// log x = k log 2 + log c + log1p(r). The table holds pairs (1/c, log c).
struct LogReduced {
  double r;
  double k;
  double logc;
};

PYMATH_INLINE LogReduced log_reduce(std::uint64_t ix, int table_bits, const double* table) {
  const detail::LogSplit s = detail::log_split(ix, kLogOff, table_bits);
  const double invc = table[2 * s.i];
  const double logc = table[2 * s.i + 1];
  return {std::fma(s.z, invc, -1.0), s.k, logc};
}

// The bit patterns around 1, [lo, hi), where a polynomial in r = x - 1 gives the logarithm
// (log_near_one, log2_near_one).
struct NearOne {
  std::uint64_t lo, hi;
  constexpr bool holds(std::uint64_t ix) const { return ix - lo < hi - lo; }
};
constexpr NearOne kLogNearOne{0x3fee000000000000u, 0x3ff1090000000000u};   // 1 - 2**-4, 1 + 0x1.09p-4
constexpr NearOne kLog2NearOne{0x3feea4af00000000u, 0x3ff0b55900000000u};  // 1 - 0x1.5b51p-5, 1 + 0x1.6ab2p-5

PYMATH_INLINE double log_near_one(double r) {
  using namespace tables;
  const double* B = log_poly1;
  const double r2 = r * r;
  const double r3 = r * r2;
  const double p7 = std::fma(r3, B[10], std::fma(r2, B[9], std::fma(r, B[8], B[7])));
  const double p4 = std::fma(r3, p7, std::fma(r2, B[6], std::fma(r, B[5], B[4])));
  const double p = std::fma(r3, p4, std::fma(r2, B[3], std::fma(r, B[2], B[1])));
  // r + B0 r**2 in double-double: rhi has 26 bits, so rhi*rhi*B0 is exact.
  const double w27 = r * 0x1p27;
  const double rhi = (r + w27) - w27;
  const double rlo = r - rhi;
  const double w = rhi * rhi * B[0];
  const double hi = r + w;
  double lo = (r - hi) + w;
  lo = std::fma(B[0] * rlo, rhi + r, lo);
  return hi + std::fma(r3, p, lo);
}

PYMATH_INLINE double log2_near_one(double r) {
  using namespace tables;
  const double* B = log2_poly1;
  const double hi = r * log2_invln2hi;
  double lo = std::fma(r, log2_invln2lo, std::fma(r, log2_invln2hi, -hi));
  const double r2 = r * r;
  const double r4 = r2 * r2;
  // hi + r2 p01, and the rounding error of that sum into lo
  const double p01 = std::fma(r, B[1], B[0]);
  const double y = std::fma(r2, p01, hi);
  lo += std::fma(r2, p01, hi - y);
  lo = std::fma(r4,
                std::fma(r4, std::fma(r2, std::fma(r, B[9], B[8]), std::fma(r, B[7], B[6])),
                         std::fma(r2, std::fma(r, B[5], B[4]), std::fma(r, B[3], B[2]))),
                lo);
  return y + lo;
}

// log x = k ln2 + log c + log1p(r).
PYMATH_INLINE double log_from_table(const LogReduced& t) {
  using namespace tables;
  const auto [r, k, logc] = t;
  const double w = std::fma(k, log_ln2hi, logc);
  const double hi = w + r;
  const double lo = std::fma(k, log_ln2lo, (w - hi) + r);
  const double* A = log_poly;
  const double r2 = r * r;
  return hi + std::fma(r * r2, std::fma(r2, std::fma(r, A[4], A[3]), std::fma(r, A[2], A[1])),
                       std::fma(r2, A[0], lo));
}

// log2 x = k + log2 c + log1p(r) / ln2.
PYMATH_INLINE double log2_from_table(const LogReduced& t) {
  using namespace tables;
  const auto [r, k, logc] = t;
  const double t1 = r * log2_invln2hi;
  const double t2 = std::fma(r, log2_invln2lo, std::fma(r, log2_invln2hi, -t1));
  const double t3 = k + logc;
  const double hi = t3 + t1;
  const double lo = ((t3 - hi) + t1) + t2;
  const double* A = log2_poly;
  const double r2 = r * r;
  const double r4 = r2 * r2;
  const double p = std::fma(r4, std::fma(r, A[5], A[4]),
                            std::fma(r2, std::fma(r, A[3], A[2]), std::fma(r, A[1], A[0])));
  return hi + std::fma(r2, p, lo);
}

// The steps of a table-driven logarithm: near 1 a polynomial in x - 1, then the special
// values, else the reduced argument through the table.
template <double (*near_one_poly)(double r), double (*from_table)(const LogReduced&)>
PYMATH_INLINE double table_log(double x, NearOne near_one, int table_bits, const double* table) {
  std::uint64_t ix = as_u64(x);
  if (near_one.holds(ix)) return ix == as_u64(1.0) ? 0.0 : near_one_poly(x - 1.0);
  double special;
  if (log_special(x, ix, special)) return special;
  return from_table(log_reduce(ix, table_bits, table));
}

}  // namespace

PYMATH_FMA_CLONES double log_f64(double x) {
  return table_log<log_near_one, log_from_table>(x, kLogNearOne, 7, tables::log_tab);
}

PYMATH_FMA_CLONES double log2_f64(double x) {
  return table_log<log2_near_one, log2_from_table>(x, kLog2NearOne, 6, tables::log2_tab);
}

PYMATH_FMA_CLONES double precise_log10(double x) {
  constexpr double log10_2hi = 0x1.34413509f6000p-2;   // 0.30102999566361177
  constexpr double log10_2lo = 0x1.9fef311f12b36p-42;  // 3.694239077158931e-13
  constexpr double ivln10 = 0x1.bcb7b1526e50ep-2;      // 0.4342944819032518
  auto hx = static_cast<std::int32_t>(high_word(x));
  int k = 0;
  if (hx < 0x00100000) {  // below the smallest normal, zero or negative
    if ((as_u64(x) << 1) == 0) return -kInf;
    if (hx < 0) return kNaN;
    k -= 54;
    x *= 0x1p54;
    hx = static_cast<std::int32_t>(high_word(x));
  }
  if (hx >= 0x7ff00000) return x + x;
  k += (hx >> 20) - 1023;
  const int i = k < 0 ? 1 : 0;
  const double mantissa =
      with_high_word(x, static_cast<std::uint32_t>((hx & 0x000fffff) | ((0x3ff - i) << 20)));
  const double y = k + i;
  return y * log10_2hi + (log_f64(mantissa) * ivln10 + log10_2lo * y);
}

PYMATH_FMA_CLONES double log1p_kernel(double x) {
  using namespace tables;
  const auto hx = static_cast<std::int32_t>(high_word(x));
  const std::uint32_t ax = static_cast<std::uint32_t>(hx) & 0x7fffffff;

  int k = 1;
  double f = 0.0;
  double c = 0.0;
  std::uint32_t hu = 0;
  if (hx < 0x3FDA827A) {      // 1 + x < sqrt 2
    if (ax >= 0x3ff00000) {   // x <= -1
      return x == -1.0 ? -kInf : kNaN;
    }
    if (ax < 0x3e200000) {    // |x| < 2**-29
      if (ax < 0x3c900000) return x;  // |x| < 2**-54
      return x * x * -0.5 + x;
    }
    if (static_cast<std::uint32_t>(hx) - 1 < 0xbfd2bec3u) {  // -0.2929 < x < 0.41422
      k = 0;
      f = x;
      hu = 1;
    }
  }
  if (hx >= 0x7ff00000) return x + x;
  if (k != 0) {
    double u;
    if (hx < 0x43400000) {  // below 2**53 the rounding of 1 + x is corrected
      u = 1.0 + x;
      hu = high_word(u);
      k = static_cast<int>(hu >> 20) - 1023;
      c = k > 0 ? 1.0 - (u - x) : x - (u - 1.0);
      c /= u;
    } else {
      u = x;
      hu = high_word(u);
      k = static_cast<int>(hu >> 20) - 1023;
      c = 0.0;
    }
    hu &= 0x000fffff;
    if (hu < 0x6a09e) {  // normalise u into [1, sqrt 2)
      u = with_high_word(u, hu | 0x3ff00000);
    } else {             // or u/2 into [sqrt 2 / 2, 1)
      k += 1;
      u = with_high_word(u, hu | 0x3fe00000);
      hu = (0x00100000 - hu) >> 2;
    }
    f = u - 1.0;
  }
  const double hfsq = 0.5 * f * f;
  if (hu == 0) {  // |f| < 2**-20
    if (f == 0.0) {
      if (k == 0) return 0.0;
      c += k * log1p_ln2_lo;
      return k * log1p_ln2_hi + c;
    }
    const double R = hfsq * (1.0 - 0.66666666666666666 * f);
    if (k == 0) return f - R;
    return k * log1p_ln2_hi - ((R - (k * log1p_ln2_lo + c)) - f);
  }
  const double s = f / (2.0 + f);
  const double z = s * s;
  const double z2 = z * z;
  const double z4 = z2 * z2;
  const double z6 = z4 * z2;
  const double R = z6 * (log1p_Lp6 + log1p_Lp7 * z) +
                   (z4 * (log1p_Lp4 + log1p_Lp5 * z) +
                    (log1p_Lp1 * z + z2 * (log1p_Lp2 + log1p_Lp3 * z)));
  if (k == 0) return f - (hfsq - s * (R + hfsq));
  return k * log1p_ln2_hi - ((hfsq - (s * (R + hfsq) + (k * log1p_ln2_lo + c))) - f);
}

}  // namespace pymath
