#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>

#include "pymath/float_bits.h"
#include "pymath/kernels.h"

namespace pymath {

namespace {

// The binary exponent e of a positive finite m = f * 2**e with 0.5 <= f < 1.
PYMATH_INLINE int binary_exponent(double m) {
  const auto biased = static_cast<int>(bits::as_u64(m) >> 52);
  if (biased == 0) {  // subnormal
    int e = 0;
    std::frexp(m, &e);
    return e;
  }
  return biased - 1022;
}

// 2**p, exactly.
PYMATH_INLINE double power_of_two(int p) {
  if (p >= -1022) return bits::as_f64(static_cast<std::uint64_t>(p + 1023) << 52);
  return std::ldexp(1.0, p);
}

// The norm of finite magnitudes with max their largest. Squares are summed in
// double-double around 1.0 after scaling max into [0.5, 1), then one Newton step
// corrects the root.
PYMATH_INLINE double finite_norm(const double* v, std::size_t n, double max) {
  int e = binary_exponent(max);
  // Below 2**-1024, 2**-e would overflow: lift the subnormals into the normal range.
  const bool lifted = e < -1023;
  const double pre = lifted ? 0x1p1022 : 1.0;
  if (lifted) e = binary_exponent(max * pre);
  const double scale = power_of_two(-e);
  double csum = 1.0, frac1 = 0.0, frac2 = 0.0;
  auto add_square = [&](double hi, double lo) {
    const double t = csum + hi;
    frac2 += (csum - t) + hi;
    csum = t;
    frac1 += lo;
  };
  for (std::size_t i = 0; i < n; ++i) {
    const double x = v[i] * pre * scale;
    const double hi = x * x;
    add_square(hi, std::fma(x, x, -hi));
  }
  double h = std::sqrt((csum - 1.0) + (frac1 + frac2));
  const double hi = -h * h;
  add_square(hi, std::fma(-h, h, -hi));
  const double x = (csum - 1.0) + (frac2 + frac1);
  h = h + x / (2.0 * h);
  // h / scale, as a product where 2**e is a double: the same single rounding.
  h = e <= 1023 ? h * power_of_two(e) : h / scale;
  return lifted ? h * 0x1p-1022 : h;
}

}  // namespace

PYMATH_FMA_CLONES double vector_norm(const double* magnitudes, std::size_t n) {
  bool found_nan = false;
  double max = 0.0;
  for (std::size_t i = 0; i < n; ++i) {
    const double v = magnitudes[i];
    if (std::isnan(v)) {
      found_nan = true;
    } else if (v > max) {
      max = v;
    }
  }
  if (std::isinf(max)) return std::numeric_limits<double>::infinity();
  if (found_nan) return std::numeric_limits<double>::quiet_NaN();
  if (max == 0.0) return 0.0;
  return finite_norm(magnitudes, n, max);
}

}  // namespace pymath
