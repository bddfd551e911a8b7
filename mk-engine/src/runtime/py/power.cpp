/*
 * Raises one value to another, exactly where the operands allow it and through doubles or complex
 * numbers otherwise. op_pow sends plain pairs with a Float straight to float_pow and the rest to
 * general_power, whose ordered cases pick the arithmetic. Exact results come from repeated
 * squaring in 64 bits, exact_int_pow or fraction_pow, the last two estimating the size before
 * computing. float_pow passes a negative base with a fractional exponent on to complex_pow.
 */
#include "py/power.h"

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

#include "py/convert.h"
#include "py/exact_arith.h"
#include "pymath/kernels.h"
#include "pympf/mpf_ops.h"
#include "pysym/symbolic_values.h"

namespace py {

namespace {

PyError unsupported_power() { return type_error("unsupported operand for **"); }

Value complex_value(std::complex<double> z) { return Value::complex(z.real(), z.imag()); }

// True for infinities and false for NaN, so callers that need a finite value test that separately.
bool is_integral(double x) { return std::floor(x) == x; }

// 1 or -1 by the parity of the exponent.
Value unit_power(bool odd) { return Value(odd ? int64_t{-1} : int64_t{1}); }

// Two 64-bit integers with e >= 0.
PyResult small_int_power(int64_t x, int64_t e) {
  // Powers of -1, 0 and 1 do not grow, so they are answered before the exponent limit; 0 ** 0 is
  // 1.
  if (x == -1) return unit_power(e % 2 != 0);
  if (x == 0) return Value(int64_t{e == 0 ? 1 : 0});
  if (x == 1) return Value(int64_t{1});
  if (e >= (int64_t{1} << 32)) return arith::integer_too_large();
  int64_t r = 1, base = x;
  uint64_t n = static_cast<uint64_t>(e);
  if (n == 0) return Value(r);
  // r * base^n stays equal to x^e. For 3 ** 5, r becomes 3, base goes to 9 and then 81 as n falls
  // to 1, and r ends as 243.
  while (true) {
    if (n & 1) {
      if (__builtin_mul_overflow(r, base, &r)) break;
      // Returns before the next squaring, whose overflow would not matter to the finished result.
      if (n == 1) return Value(r);
    }
    if (__builtin_mul_overflow(base, base, &base)) break;
    n >>= 1;
  }
  // The overflow has spoiled r or base, so the exact power starts again from x.
  return exact_int_pow(mpz_class(static_cast<long>(x)), static_cast<uint64_t>(e));
}

// Two exact integers, one a BigInt.
PyResult bigint_power(const mpz_class& x, const mpz_class& e, const Value& a, const Value& b) {
  if (sgn(e) < 0) {
    MK_TRY(xf, value_to_float(a));
    MK_TRY(ef, value_to_float(b));
    return float_pow(xf, ef);
  }
  // Answers 0 without looking at the exponent, so a zero base must not arrive here with a zero
  // exponent.
  if (sgn(x) == 0) return Value(int64_t{0});
  if (x == 1) return Value(int64_t{1});
  if (x == -1) return unit_power(mpz_odd_p(e.get_mpz_t()) != 0);
  const std::optional<int64_t> n = bigint_to_i64(e);
  // The base is at least 2 in magnitude by now, so an exponent beyond 64 bits is far over the
  // ceiling.
  if (!n) return arith::integer_too_large();
  return exact_int_pow(x, static_cast<uint64_t>(*n));
}

// Base and exponent both through doubles, the base first.
PyResult through_doubles(const Value& a, const Value& b) {
  MK_TRY(x, value_to_float(a));
  MK_TRY(y, value_to_float(b));
  return float_pow(x, y);
}

// The integer exponent of a pair with a Fraction: a Bool, an Int, or a Fraction over 1.
// None when the exponent has none.
std::optional<Result<int64_t>> integer_exponent(const Value& b) {
  // None sends the caller to doubles, whereas an error inside the Result means a whole exponent
  // that is too large. Fraction(4, 2) counts as 2.
  if (b.is_small_int()) return Result<int64_t>(b.small_int());
  if (b.is_fraction() && b.fraction().get_den() == 1) {
    const std::optional<int64_t> n = bigint_to_i64(b.fraction().get_num());
    if (!n) return Result<int64_t>(arith::integer_too_large());
    return Result<int64_t>(*n);
  }
  return std::nullopt;
}

bool may_go_through_doubles(const Value& a) {
  switch (a.kind()) {
    case Kind::Bool:
    case Kind::Int:
    case Kind::BigInt:
    case Kind::Float:
    case Kind::Fraction:
    case Kind::Mpf: return true;
    default: return false;
  }
}

// Either operand is a Fraction.
PyResult fraction_power(const Value& a, const Value& b) {
  const auto exponent = integer_exponent(b);
  // A fractional exponent has no exact route: 4 ** Fraction(1, 2) is computed as 4.0 ** 0.5.
  if (!exponent) return may_go_through_doubles(a) ? through_doubles(a, b) : unsupported_power();
  MK_TRY(e, *exponent);
  if (a.is_small_int() || a.is_bigint()) {
    // A whole Fraction as exponent keeps the result exact: 2 ** Fraction(-2) is 1/4 as a Fraction,
    // while 2 ** -2 is the Float 0.25.
    if (e < 0) {
      MK_TRY(r, fraction_pow(mpq_class(*value_to_bigint(a)), e));
      return new_fraction(std::move(r));
    }
    if (a.is_small_int()) return small_int_power(a.small_int(), e);
    return bigint_power(a.bigint(), mpz_class(static_cast<long>(e)), a, Value(e));
  }
  if (a.is_float()) return through_doubles(a, b);
  if (a.is_fraction()) {
    MK_TRY(r, fraction_pow(a.fraction(), e));
    return new_fraction(std::move(r));
  }
  return unsupported_power();
}

// Wider kinds come first; the later cases rely on Mpf, symbolic, complex and Fraction pairs having
// been taken already.
PyResult general_power(const Value& a, const Value& b) {
  if (auto r = mpf_binary_op(a, b, "**")) return std::move(*r);
  if (auto r = symbolic_binary_op(a, b, "**")) return std::move(*r);
  if (auto p = complex_pair(a, b)) {
    MK_TRY(r, complex_pow(p->x, p->y));
    return complex_value(r);
  }
  if (a.is_fraction() || b.is_fraction()) return fraction_power(a, b);
  if (a.is_small_int() && b.is_small_int()) {
    const int64_t x = a.small_int(), e = b.small_int();
    if (e >= 0) return small_int_power(x, e);
    if (x == 0) return zero_division_error();
    return float_pow(static_cast<double>(x), static_cast<double>(e));
  }
  if (auto p = bigint_pair(a, b)) return bigint_power(p->x, p->y, a, b);
  if (may_go_through_doubles(a) && !a.is_fraction() && may_go_through_doubles(b) &&
      !b.is_fraction()) {
    return through_doubles(a, b);
  }
  return unsupported_power();
}

}  // namespace

PyResult op_pow(const Value& a, const Value& b) {
  // Two small integers are left out so that their power can stay exact.
  if (a.is_plain_number() && b.is_plain_number() && !(a.is_small_int() && b.is_small_int())) {
    const double x = a.is_float() ? a.as_float() : static_cast<double>(a.small_int());
    const double y = b.is_float() ? b.as_float() : static_cast<double>(b.small_int());
    return float_pow(x, y);
  }
  return general_power(a, b);
}

PyResult exact_int_pow(const mpz_class& x, uint64_t e) {
  const std::size_t n = arith::bit_length(x);
  if (n > 1) {
    uint64_t bits;
    // An n-bit base is at least 2^(n-1), so (n - 1) * e is a lower bound on the result's size. 2
    // ** 4194304 just passes and 2 ** 4194305 is refused.
    if (__builtin_mul_overflow(static_cast<uint64_t>(n - 1), e, &bits) ||
        bits > arith::kExactBitCeiling) {
      return arith::integer_too_large();
    }
  }
  if (e == 0) return Value(int64_t{1});
  // A length of 0 or 1 means that x is 0, 1 or -1.
  if (n <= 1) return sgn(x) < 0 && (e & 1) ? Value(int64_t{-1}) : Value(int64_t{sgn(x) != 0});
  mpz_class r;
  mpz_pow_ui(r.get_mpz_t(), x.get_mpz_t(), static_cast<unsigned long>(e));
  return bigint_to_value(std::move(r));
}

Result<mpq_class> fraction_pow(const mpq_class& r, int64_t e) {
  // The bound also means that negating e below cannot overflow.
  if (e < -100000 || e > 100000) return unsupported_error("an exact power beyond 100000");
  if (e < 0 && sgn(r) == 0) return zero_division_error();
  // A negative exponent inverts the base first, which is why zero was refused above: (2/3) ** -2
  // becomes (3/2) ** 2 = 9/4.
  const mpq_class base = e < 0 ? mpq_class(1 / r) : r;
  const auto n = static_cast<unsigned long>(e < 0 ? -e : e);
  // Numerator and denominator are raised separately; keep each within the ceiling of
  // exact integers, so a huge power is refused rather than exhausting memory.
  for (const mpz_class* part : {&base.get_num(), &base.get_den()}) {
    const std::size_t bits = arith::bit_length(*part);
    if (bits > 1 && (bits - 1) * n > arith::kExactBitCeiling) return arith::fraction_too_large();
  }
  mpq_class out;
  mpz_pow_ui(out.get_num_mpz_t(), base.get_num_mpz_t(), n);
  mpz_pow_ui(out.get_den_mpz_t(), base.get_den_mpz_t(), n);
  return out;  // a power of a fraction in lowest terms stays in lowest terms
}

PyResult float_pow(double x, double y) {
  // Order matters: a zero exponent gives 1.0 even for a NaN base, and 1.0 to a NaN exponent is
  // 1.0.
  if (y == 0.0) return Value(1.0);
  if (std::isnan(x)) return Value(x);
  if (std::isnan(y)) return Value(x == 1.0 ? 1.0 : y);
  if (std::isfinite(y) && y < 0.0 && x == 0.0) return zero_division_error();
  // The real power does not exist here, so the answer is complex: (-8.0) ** (1/3) is about 1 +
  // 1.732i.
  if (std::isfinite(y) && x < 0.0 && !is_integral(y)) {
    MK_TRY(z, complex_pow({x, 0.0}, {y, 0.0}));
    return complex_value(z);
  }
  const double r = pymath::pow_f64(x, y);
  // An infinity is an error only when both operands were finite.
  if (std::isfinite(x) && std::isfinite(y) && std::isinf(r)) return overflow_error();
  return Value(r);
}

namespace {

// z ** n for an integral n, |n| <= 100, by repeated squaring.
Result<std::complex<double>> integral_complex_power(std::complex<double> z, int n) {
  std::complex<double> r(1.0, 0.0);
  const int m = n < 0 ? -n : n;
  // z holds the power of the base that matches bit: for n = 5, bits 1 and 4 are set and r is z
  // times z^4.
  for (int bit = 1; bit <= m; bit <<= 1) {
    if (m & bit) r = arith::complex_mul(r, z);
    z = arith::complex_mul(z, z);
  }
  // n = 0 falls through to 1 / 1, and a zero base with a negative n meets the zero divisor error.
  if (n > 0) return r;
  return arith::complex_div({1.0, 0.0}, r);
}

}  // namespace

Result<std::complex<double>> complex_pow(std::complex<double> z, std::complex<double> w) {
  const double a = z.real(), b = z.imag(), c = w.real(), d = w.imag();
  std::complex<double> r;
  // Multiplying avoids the rounding of the polar form: i ** 2 is exactly -1, with no stray
  // imaginary part.
  if (d == 0.0 && is_integral(c) && std::fabs(c) <= 100.0) {
    MK_TRY_SET(r, integral_complex_power(z, static_cast<int>(c)));
  } else if (a == 0.0 && b == 0.0) {
    if (d == 0.0 && c > 0.0) return std::complex<double>(0.0, 0.0);
    return zero_division_error();
  } else {
    // Polar form: the magnitude is v^c * exp(-at * d) and the angle is at * c + d * ln(v).
    const double v = std::hypot(a, b);
    double len = pymath::pow_f64(v, c);
    const double at = std::atan2(b, a);
    double phase = at * c;
    if (d != 0.0) {
      len = len / pymath::exp_f64(at * d);
      phase = phase + d * pymath::log_f64(v);
    }
    r = {len * std::cos(phase), len * std::sin(phase)};
  }
  const bool finite_operands =
      std::isfinite(a) && std::isfinite(b) && std::isfinite(c) && std::isfinite(d);
  if (finite_operands && !(std::isfinite(r.real()) && std::isfinite(r.imag()))) {
    return overflow_error();
  }
  return r;
}

}  // namespace py
