// The runtime's own exponentials, logarithms, powers and hyperbolic functions, so that
// every machine computes the same bits. Each is a pure function of doubles: no errors,
// no state, no allocation; special values follow the usual IEEE conventions (ln 0 is
// -infinity, ln of a negative number is NaN). Callers that must refuse a domain do so
// before calling.
#pragma once

#include <cstddef>

namespace pymath {

double exp_f64(double x);
double expm1_f64(double x);
double log_f64(double x);
double log2_f64(double x);
double precise_log10(double x);
double log1p_kernel(double x);
double pow_f64(double x, double y);
double sinh_f64(double x);
double cosh_f64(double x);
double tanh_f64(double x);

// Euclidean norm of magnitudes (non-negative doubles or NaN), without overflow or
// underflow in the intermediate squares. Infinity wins over NaN.
double vector_norm(const double* magnitudes, std::size_t n);

}  // namespace pymath
