// Floor division and modulo: the quotient rounded toward minus infinity and the remainder
// with the sign of the divisor, for every pair of real numbers.
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

#include "py/convert.h"
#include "py/exact_arith.h"
#include "py/operators.h"

namespace py {

// fmod leaves a remainder with the sign of x, so when y has the other sign the remainder moves by
// one y and the quotient drops by one. For -7.0 and 2.0, fmod gives -1.0 and div -3.0; the
// adjustment makes them 1.0 and -4.0.
Result<std::pair<double, double>> float_divmod(double x, double y) {
  if (y == 0.0) return zero_division_error();
  double mod = std::fmod(x, y);
  double div = (x - mod) / y;
  if (mod != 0.0) {
    if ((y < 0.0) != (mod < 0.0)) {
      mod += y;
      div -= 1.0;
    }
  } else {
    // A zero remainder still carries the divisor's sign, so 4.0 % -2.0 is -0.0.
    mod = std::copysign(0.0, y);
  }
  double q;
  if (div != 0.0) {
    q = std::floor(div);
    // div stands for a whole number but may have been rounded to just below it, where floor lands
    // one too low; a gap above one half puts that back.
    if (div - q > 0.5) q += 1.0;
  } else {
    q = std::copysign(0.0, x / y);
  }
  return std::pair{q, mod};
}

namespace {

enum class Part : uint8_t { Quotient, Remainder };

PyResult small_int_divmod(int64_t a, int64_t b, Part part) {
  if (b == 0) return zero_division_error();
  // This one quotient, 2^63, does not fit in 64 bits, and C++ leaves both / and % undefined for
  // the pair, so it is answered before either runs.
  if (a == INT64_MIN && b == -1) {
    if (part == Part::Remainder) return Value(int64_t{0});
    return bigint_to_value(-mpz_class(static_cast<long>(INT64_MIN)));
  }
  int64_t q = a / b, r = a % b;
  // C++ division truncates toward zero: -7 / 2 gives -3 remainder -1, which becomes -4 remainder
  // 1.
  if (r != 0 && ((r < 0) != (b < 0))) {
    q -= 1;
    r += b;
  }
  return part == Part::Quotient ? Value(q) : Value(r);
}

// GMP's fdiv functions already round toward minus infinity, but they must not be given a zero
// divisor.
PyResult bigint_divmod(const mpz_class& a, const mpz_class& b, Part part) {
  if (sgn(b) == 0) return zero_division_error();
  mpz_class out;
  if (part == Part::Quotient) {
    mpz_fdiv_q(out.get_mpz_t(), a.get_mpz_t(), b.get_mpz_t());
  } else {
    mpz_fdiv_r(out.get_mpz_t(), a.get_mpz_t(), b.get_mpz_t());
  }
  return bigint_to_value(std::move(out));
}

PyResult fraction_divmod(const mpq_class& a, const mpq_class& b, Part part) {
  if (sgn(b) == 0) return zero_division_error();
  // floor(a / b) = floor((an * bd) / (ad * bn))
  mpz_class num = a.get_num() * b.get_den(), den = a.get_den() * b.get_num();
  // For -1/2 and 1/3 this is floor(-3 / 2) = -2, and the remainder below is -1/2 + 2/3 = 1/6. den
  // is negative when b is, which the floor division allows for.
  mpz_class floor_q;
  mpz_fdiv_q(floor_q.get_mpz_t(), num.get_mpz_t(), den.get_mpz_t());
  if (part == Part::Quotient) return bigint_to_value(std::move(floor_q));
  return new_fraction(mpq_class(a - b * mpq_class(floor_q)));
}

// Exact pairs are tried first, so that integers and fractions are not rounded to doubles by the
// last numeric case.
PyResult floor_step(const Value& a, const Value& b, Part part) {
  if (a.is_small_int() && b.is_small_int()) return small_int_divmod(a.small_int(), b.small_int(), part);
  if (auto p = bigint_pair(a, b)) return bigint_divmod(p->x, p->y, part);
  if (auto p = fraction_pair(a, b)) return fraction_divmod(p->x, p->y, part);
  if (arith::fraction_float_pair(a, b) || (arith::is_real(a) && arith::is_real(b))) {
    MK_TRY(x, value_to_float(a));
    MK_TRY(y, value_to_float(b));
    MK_TRY(qr, float_divmod(x, y));
    return Value(part == Part::Quotient ? qr.first : qr.second);
  }
  return unsupported_operand(part == Part::Quotient ? "//" : "%");
}

}  // namespace

PyResult op_floordiv(const Value& a, const Value& b) { return floor_step(a, b, Part::Quotient); }

PyResult op_mod(const Value& a, const Value& b) { return floor_step(a, b, Part::Remainder); }

}  // namespace py
