/*
 * Evaluates gamma and the logarithm of its magnitude from one rational Lanczos sum. Both functions
 * first settle NaN, infinities, poles and the arguments with simple answers, then work on a = |x|.
 * Negative x is brought back by the reflection formula, whose sine comes from sinpi; the poles
 * must already be gone by then, since that sine divides or goes into a logarithm. A last check
 * turns an infinite result into an overflow error.
 */
#include "pymath/gamma.h"

#include <cmath>

#include "num/constants.h"
#include "pymath/kernels.h"

namespace pymath {
namespace {

constexpr double lanczos_g = 6.024680040776729583740234375;
constexpr double lanczos_g_minus_half = 5.524680040776729583740234375;
constexpr double ln_pi = 1.1447298858494002;
constexpr int lanczos_terms = 13;

constexpr double lanczos_num[lanczos_terms] = {
    23531376880.41076,   42919803642.6491,    35711959237.35567,  17921034426.03721,
    6039542586.352028,   1439720407.3117216,  248874557.86205417, 31426415.585400194,
    2876370.6289353725,  186056.26539522348,  8071.672002365816,  210.82427775157936,
    2.5066282746310002};
// Coefficients of a(a + 1)...(a + 11), lowest power first, hence the zero constant term and
// 39916800 = 11!.
constexpr double lanczos_den[lanczos_terms] = {
    0.0,       39916800.0, 120543840.0, 150917976.0, 105258076.0, 45995730.0, 13339535.0,
    2637558.0, 357423.0,   32670.0,     1925.0,      66.0,        1.0};

// (n - 1)! for n = 1 ... 23, every one exact in a double.
constexpr double factorials[23] = {
    1.0, 1.0, 2.0, 6.0, 24.0, 120.0, 720.0, 5040.0, 40320.0, 362880.0, 3628800.0, 39916800.0,
    479001600.0, 6227020800.0, 87178291200.0, 1307674368000.0, 20922789888000.0,
    355687428096000.0, 6402373705728000.0, 121645100408832000.0, 2432902008176640000.0,
    51090942171709440000.0, 1124000727777607680000.0};

// Horner's rule in a for small a, and in 1/a otherwise. The second form divides both sums by
// a**12, which leaves the ratio unchanged and keeps the huge arguments of lgamma_f64 from
// overflowing.
double lanczos_sum(double a) {
  double num = 0.0, den = 0.0;
  if (a < 5.0) {
    for (int i = lanczos_terms - 1; i >= 0; --i) {
      num = num * a + lanczos_num[i];
      den = den * a + lanczos_den[i];
    }
  } else {
    for (int i = 0; i < lanczos_terms; ++i) {
      num = num / a + lanczos_num[i];
      den = den / a + lanczos_den[i];
    }
  }
  return num / den;
}

py::Result<double> gamma_domain_error() { return py::value_error("math domain error"); }

py::Result<double> finite_or_overflow(double r) {
  if (std::isinf(r)) return py::overflow_error();
  return r;
}

}  // namespace

// The remainder modulo 2 is exact, and n picks the nearest half-integer, so sin and cos see at
// most pi/4: x = 1.75 gives n = 4 and sin(-pi/4). x must be finite, as lround has no defined
// result for NaN.
double sinpi(double x) {
  const double y = std::fmod(std::fabs(x), 2.0);
  const long n = std::lround(2.0 * y);
  double r = 0.0;
  switch (n) {
    case 0: r = std::sin(num::kPi * y); break;
    case 1: r = std::cos(num::kPi * (y - 0.5)); break;
    case 2: r = std::sin(num::kPi * (1.0 - y)); break;
    case 3: r = -std::cos(num::kPi * (y - 1.5)); break;
    default: r = std::sin(num::kPi * (y - 2.0)); break;
  }
  return std::copysign(1.0, x) * r;
}

py::Result<double> gamma_f64(double x) {
  if (std::isnan(x)) return x;
  if (std::isinf(x)) return x > 0 ? py::Result<double>(x) : gamma_domain_error();
  if (x == 0.0) return gamma_domain_error();
  if (x == std::trunc(x)) {
    if (x < 0.0) return gamma_domain_error();
    // x = 5 reads factorials[4] = 24; zero was refused above, so the index starts at 0.
    if (x <= 23.0) return factorials[int(x) - 1];
  }
  const double a = std::fabs(x);
  if (a < 1e-20) return finite_or_overflow(1.0 / x);
  if (a > 200.0) {
    if (x >= 0.0) return py::overflow_error();
    // The magnitude underflows here, but the zero keeps gamma's sign: x = -200.5 gives -0.0.
    return 0.0 / sinpi(x);
  }

  const double y = a + lanczos_g_minus_half;
  // q is the rounding error of y, subtracting the larger term first; z turns it into a relative
  // correction of r.
  const double q = a > lanczos_g_minus_half ? (y - a) - lanczos_g_minus_half
                                            : (y - lanczos_g_minus_half) - a;
  const double z = q * lanczos_g / y;
  double r;
  if (x < 0.0) {
    r = exp_f64(y) * ((-num::kPi / sinpi(a)) / a) / lanczos_sum(a);
    r = r - z * r;
    if (a < 140.0) {
      r = r / pow_f64(y, a - 0.5);
    } else {
      // The power is applied as two square roots, because y**(a - 0.5) alone overflows near a =
      // 171 although gamma still fits.
      const double s = pow_f64(y, a / 2.0 - 0.25);
      r = r / s / s;
    }
  } else {
    r = lanczos_sum(a) / exp_f64(y);
    r = z * r + r;
    if (a < 140.0) {
      r = r * pow_f64(y, a - 0.5);
    } else {
      const double s = pow_f64(y, a / 2.0 - 0.25);
      r = r * s * s;
    }
  }
  return finite_or_overflow(r);
}

py::Result<double> lgamma_f64(double x) {
  if (std::isnan(x)) return x;
  if (std::isinf(x)) return HUGE_VAL;
  if (x == std::trunc(x) && x <= 2.0) {
    if (x <= 0.0) return gamma_domain_error();
    return 0.0;
  }
  const double a = std::fabs(x);
  if (a < 1e-20) return -log_f64(a);
  double r = (log_f64(lanczos_sum(a)) - lanczos_g) +
             (a - 0.5) * (log_f64((lanczos_g + a) - 0.5) - 1.0);
  if (x < 0.0) r = ln_pi - log_f64(std::fabs(sinpi(a))) - log_f64(a) - r;
  return finite_or_overflow(r);
}

}  // namespace pymath
