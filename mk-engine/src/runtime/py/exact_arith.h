// Shared steps of the operators: which operands are real, complex products and quotients as
// the runtime computes them, and the size ceiling of exact integers.
#pragma once

#include <gmpxx.h>

#include <complex>
#include <cstddef>

#include "py/value.h"

namespace py::arith {

// A bool, an integer of any size, a float or a multiple-precision float (no fraction).
inline bool is_real(const Value& v) {
  switch (v.kind()) {
    case Kind::Bool:
    case Kind::Int:
    case Kind::BigInt:
    case Kind::Float:
    case Kind::Mpf: return true;
    default: return false;
  }
}

// A Fraction with a Float, in either order: the pair the operators work out in floats.
inline bool fraction_float_pair(const Value& a, const Value& b) {
  return (a.is_fraction() && b.is_float()) || (a.is_float() && b.is_fraction());
}

// The largest magnitude, in bits, of an exact integer a product or power may make.
inline constexpr std::size_t kExactBitCeiling = std::size_t{1} << 22;

inline std::size_t bit_length(const mpz_class& n) {
  return sgn(n) == 0 ? 0 : mpz_sizeinbase(n.get_mpz_t(), 2);
}

// Whether a product of integers of these bit lengths may have more than the ceiling.
inline bool product_may_exceed(std::size_t a_bits, std::size_t b_bits) {
  return a_bits != 0 && b_bits != 0 && a_bits + b_bits - 1 > kExactBitCeiling;
}

inline PyError integer_too_large() { return unsupported_error("an integer beyond 64 bits"); }
// The same ceiling met by the numerator or denominator of an exact fraction.
inline PyError fraction_too_large() { return unsupported_error("an exact fraction beyond 4194304 bits"); }

// (ar*br - ai*bi, ar*bi + ai*br), each product rounded.
inline std::complex<double> complex_mul(std::complex<double> a, std::complex<double> b) {
  return {a.real() * b.real() - a.imag() * b.imag(), a.real() * b.imag() + a.imag() * b.real()};
}

// a / b by Smith's method; ZeroDivision for a zero divisor.
Result<std::complex<double>> complex_div(std::complex<double> a, std::complex<double> b);

}  // namespace py::arith
