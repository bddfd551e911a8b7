#pragma once
// Complex arithmetic for the formula evaluator: a pair of doubles and the elementary functions
// the model's formulas use, computed with the runtime's own kernels so results are the same
// on every machine. Tests for zero are exact throughout.
#include <cmath>
#include <string>

#include "util/or_error.h"

namespace mk {

struct Complex {
  double re = 0.0;
  double im = 0.0;
};

// sqrt(x^2 + y^2) without overflow or underflow of the squares; an infinity wins over a NaN.
double hypot_exact(double x, double y);
inline double modulus(Complex z) { return hypot_exact(z.re, z.im); }
inline bool is_finite(Complex z) { return std::isfinite(z.re) && std::isfinite(z.im); }

Complex complex_add(Complex a, Complex b);
// A product of two real factors keeps an imaginary part of exactly 0, also with infinities.
Complex complex_mul(Complex a, Complex b);

Complex complex_log(Complex z);
Complex complex_exp(Complex z);
Complex complex_sin(Complex z);
Complex complex_cos(Complex z);
Complex complex_asin(Complex z);
Complex complex_acos(Complex z);
// z ** w with the real cases first: a positive base or an integer exponent stays real.
Complex expr_complex_pow(Complex z, Complex w);

// The real Lambert W function, branch 0 or (lower_branch) branch -1.
OrError<double> lambert_w(bool lower_branch, double x);

}  // namespace mk
