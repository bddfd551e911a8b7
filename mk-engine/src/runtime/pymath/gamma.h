// The gamma function and the logarithm of its magnitude, by the Lanczos approximation
// (g = 6.02468..., 13 terms). Poles and negative integers are domain errors; finite
// arguments whose result does not fit a double are Overflow errors.
#pragma once

#include "py/value.h"

namespace pymath {

py::Result<double> gamma_f64(double x);
py::Result<double> lgamma_f64(double x);

// sin(pi * x) without the rounding error of forming pi * x.
double sinpi(double x);

}  // namespace pymath
