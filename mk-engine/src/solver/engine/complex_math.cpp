/*
 * Computes elementary functions on pairs of doubles, and the real Lambert W by iteration.
 * Arguments with an imaginary part of exactly 0 mostly take a real path first, which keeps results
 * real and avoids NaN from infinity times 0. The general paths build on each other: the logarithm
 * needs hypot_exact, the power needs the logarithm, and the inverse sine and cosine need both.
 * Only lambert_w reports failure; the others return infinities or NaN as values.
 */
#include "engine/complex_math.h"

#include <cmath>
#include <cstdint>
#include <cstring>

#include "num/constants.h"
#include "num/float_limits.h"
#include "pymath/kernels.h"

namespace mk {
namespace {

using num::kInf;
using num::kNaN;

std::uint64_t bits_of(double x) {
  std::uint64_t u;
  std::memcpy(&u, &x, sizeof u);
  return u;
}

double double_of(std::uint64_t u) {
  double x;
  std::memcpy(&x, &u, sizeof x);
  return x;
}

// x^2 as an exact sum hi + lo, by Dekker's split.
void exact_square(double x, double& hi, double& lo) {
  // The factor is 2^27 + 1. It cuts x into two halves short enough for their products to be exact,
  // which lets lo collect what x * x rounded away. x must not be so large that this product
  // overflows; hypot_exact scales beforehand.
  double xc = x * 134217729.0;
  double xh = x - xc + xc;
  double xl = x - xh;
  hi = x * x;
  lo = xh * xh - hi + 2 * xh * xl + xl * xl;
}

}  // namespace

double hypot_exact(double x, double y) {
  // With the sign bit cleared, the bit patterns order like the magnitudes, with infinity above the
  // finite numbers and NaN above infinity. One integer comparison therefore sorts all cases.
  std::uint64_t ux = bits_of(x) & ~(1ULL << 63), uy = bits_of(y) & ~(1ULL << 63);
  if (ux < uy) std::swap(ux, uy);
  int ex = static_cast<int>(ux >> 52), ey = static_cast<int>(uy >> 52);
  double big = double_of(ux), small = double_of(uy);
  if (ey == 0x7ff) return small;  // both are infinite or NaN; an infinity sorts below a NaN
  if (ex == 0x7ff || uy == 0) return big;
  // More than 64 binary orders apart, the square of the smaller one is far below the last bit of
  // the result.
  if (ex - ey > 64) return big + small;
  double scale = 1.0;
  // Keeps the squares in range. For 3e200 and 4e200 the larger is about 2^666 and its square would
  // overflow; times 2^-700 both squares fit, and scale brings the root back to 5e200. As the
  // exponents differ by at most 64 here, one scale suits both numbers.
  if (ex > 0x3ff + 510) {
    scale = 0x1p700;
    big *= 0x1p-700;
    small *= 0x1p-700;
  } else if (ey < 0x3ff - 450) {
    scale = 0x1p-700;
    big *= 0x1p700;
    small *= 0x1p700;
  }
  double hx, lx, hy, ly;
  exact_square(big, hx, lx);
  exact_square(small, hy, ly);
  // Adds the small parts first, so they are not lost one by one against the largest square.
  return scale * std::sqrt(ly + lx + hy + hx);
}

Complex complex_add(Complex a, Complex b) { return {a.re + b.re, a.im + b.im}; }

Complex complex_mul(Complex a, Complex f) {
  if (a.im == 0.0 && f.im == 0.0) return {a.re * f.re, 0.0};
  return {a.re * f.re - a.im * f.im, f.re * a.im + a.re * f.im};
}

Complex complex_log(Complex z) {
  if (z.re > 0.0 && z.im == 0.0) return {pymath::log_f64(z.re), 0.0};
  // The angle from atan2 gives the principal value: the logarithm of -1 is pi i.
  return {pymath::log_f64(hypot_exact(z.re, z.im)), std::atan2(z.im, z.re)};
}

Complex complex_exp(Complex z) {
  if (z.im == 0.0) return {pymath::exp_f64(z.re), 0.0};
  double m = pymath::exp_f64(z.re);
  return {m * std::cos(z.im), m * std::sin(z.im)};
}

Complex complex_sin(Complex z) {
  if (z.im == 0.0) return {std::sin(z.re), 0.0};
  return {std::sin(z.re) * pymath::cosh_f64(z.im), std::cos(z.re) * pymath::sinh_f64(z.im)};
}

Complex complex_cos(Complex z) {
  if (z.im == 0.0) return {std::cos(z.re), 0.0};
  return {std::cos(z.re) * pymath::cosh_f64(z.im), -(std::sin(z.re) * pymath::sinh_f64(z.im))};
}

Complex expr_complex_pow(Complex z, Complex w) {
  double a = z.re, b = z.im, c = w.re, d = w.im;
  // Real bases and exponents are settled here, except a negative base with a fractional exponent.
  // That goes on to the logarithm and gives the principal value: -8 to the power 1/3 comes out
  // near 1 + 1.732i, not -2.
  if (b == 0.0 && d == 0.0) {
    if (a > 0.0 || c == std::trunc(c)) return {pymath::pow_f64(a, c), 0.0};
    if (a == 0.0) return c > 0.0 ? Complex{0.0, 0.0} : Complex{kInf, 0.0};
  } else if (b == 0.0 && a == 0.0) {
    return c > 0.0 ? Complex{0.0, 0.0} : Complex{kNaN, 0.0};
  }
  Complex l = complex_log(z);
  if (d == 0.0 && l.im == 0.0) return {pymath::exp_f64(c * l.re), 0.0};
  // x + iy is w times log z, so the result has modulus exp(x) and angle y.
  double x = c * l.re - d * l.im;
  double y = c * l.im + d * l.re;
  double m = pymath::exp_f64(x);
  if (y == 0.0) return {m, 0.0};
  return {m * std::cos(y), m * std::sin(y)};
}

namespace {

// The logarithm of i z + sqrt(1 - z^2), shared by asin and acos.
Complex asin_log(Complex z) {
  Complex sq = complex_mul(z, z);
  Complex one_minus{1.0 - sq.re, 0.0 - sq.im};
  Complex w = expr_complex_pow(one_minus, {0.5, 0.0});
  return complex_log({w.re - z.im, w.im + z.re});
}

}  // namespace

Complex complex_asin(Complex z) {
  if (z.im == 0.0 && std::fabs(z.re) <= 1.0) return {std::asin(z.re), 0.0};
  Complex l = asin_log(z);
  // The inverse sine is -i times the logarithm, which swaps the parts and negates the old real
  // one. complex_acos subtracts the same value from pi/2.
  return {l.im, -l.re};
}

Complex complex_acos(Complex z) {
  if (z.im == 0.0 && std::fabs(z.re) <= 1.0) return {std::acos(z.re), 0.0};
  Complex l = asin_log(z);
  return {num::kPi / 2 - l.im, l.re};
}

namespace {

// The series of W about the branch point -1/e, in p = sqrt(2 (e x + 1)).
double branch_point_series(double p) {
  double p2 = p * p, p3 = p2 * p, p4 = p3 * p;
  return -1.0 + p - p2 / 3.0 + 0.1527777777777778 * p3 - 0.07962962962962963 * p4;
}

// The first guess must lie on the wanted branch, or the iteration may settle on the other. p
// carries the branch in its sign: the series gives values above -1 for positive p and below -1 for
// negative p. Away from the branch point, logarithms of x give the guess, and the limit of 3 keeps
// the inner logarithm's argument above 1.
double lambert_start(bool lower, double x, double p) {
  if (std::fabs(p) < 0.5) return branch_point_series(p);
  if (lower) {
    double l1 = pymath::log_f64(-x), l2 = pymath::log_f64(-l1);
    return l1 - l2 + l2 / l1;
  }
  if (x < 3.0) return pymath::log_f64(1.0 + x);
  double l1 = pymath::log_f64(x), l2 = pymath::log_f64(l1);
  return l1 - l2 + l2 / l1;
}

}  // namespace

OrError<double> lambert_w(bool lower, double x) {
  if (std::isnan(x)) return fail("LambertW of NaN");
  double t = (num::kE * x + 1.0) + 1.4456468917292502e-16 * x;
  if (t < 0.0) {
    // t is 0 at the branch point, where W is -1. A slightly negative t is taken as rounding and
    // still gives -1.
    if (t >= -0x1p-49) return -1.0;
    return fail("LambertW below -1/e has no real value");
  }
  if (lower && x >= 0.0) return fail("the lower branch of LambertW is real only for -1/e <= x < 0");
  if (x == 0.0) return 0.0;
  if (x == kInf) return kInf;
  double p = std::sqrt(2.0 * t);
  if (lower) p = -p;
  // So near the branch point w + 1 is almost 0, and the step below divides by it; the series is
  // returned directly.
  if (std::fabs(p) < 0.001) return branch_point_series(p);
  double w = lambert_start(lower, x, p);
  for (int step = 0; step < 64; ++step) {
    double ew = pymath::exp_f64(w);
    double f = w * ew - x;
    // This divisor makes the update a Halley step, Newton's slope corrected by the second
    // derivative, so few rounds are usually needed.
    double d = ew * (w + 1.0) - (w + 2.0) * f / (2.0 * (w + 1.0));
    if (d == 0.0 || !std::isfinite(d)) break;
    double delta = f / d;
    w = w - delta;
    if (std::fabs(delta) <= (std::fabs(w) + 1.0) * 0x1p-50) return w;
  }
  // Reached after a break or 64 rounds. The last w still counts if w e^w meets x to within 1e-13
  // of its size.
  if (std::isfinite(w) && std::fabs(pymath::exp_f64(w) * w - x) <= std::fmax(std::fabs(x), 1e-300) * 1e-13) return w;
  return fail("LambertW did not converge");
}

}  // namespace mk
