// The power operator ** and its exact and inexact algorithms.
#pragma once

#include <gmpxx.h>

#include <complex>
#include <cstdint>

#include "py/value.h"

namespace py {

// a ** b over every numeric kind; does not count work.
PyResult op_pow(const Value& a, const Value& b);
// x ** e exactly, an Int or BigInt; Unsupported "an integer beyond 64 bits" past the size
// ceiling.
PyResult exact_int_pow(const mpz_class& x, uint64_t e);
// r ** e exactly, in lowest terms; Unsupported "an exact power beyond 100000" for
// |e| > 100000, ZeroDivision for zero to a negative power.
Result<mpq_class> fraction_pow(const mpq_class& r, int64_t e);
// x ** y of doubles: a Float, or a Complex for a negative base and a non-integral
// exponent; ZeroDivision, Overflow as Python raises them.
PyResult float_pow(double x, double y);
// z ** w of complex numbers: integral powers up to 100 by repeated squaring, others in
// polar form.
Result<std::complex<double>> complex_pow(std::complex<double> z, std::complex<double> w);

}  // namespace py
