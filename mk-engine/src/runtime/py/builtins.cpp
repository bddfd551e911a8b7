// call_value and the built-ins of one value: abs, int, float, len, normal_inv_cdf.
#include "py/builtins.h"

#include <cmath>
#include <string>

#include "json/decimal.h"
#include "py/convert.h"
#include "py/text.h"
#include "pymath/kernels.h"
#include "pymath/normal_quantile.h"
#include "pympf/mpf.h"
#include "pysym/symbolic_values.h"
#include "text/utf8.h"

namespace py {
namespace {

// Counted after underscores are dropped, with leading zeros included; a text of exactly this many
// digits is still accepted.
constexpr size_t max_int_text_digits = 4300;

PyResult abs_complex(double re, double im) {
  const double magnitudes[2] = {std::fabs(re), std::fabs(im)};
  const double norm = pymath::vector_norm(magnitudes, 2);
  // An infinite norm from two finite parts means the result overflowed. If a part was itself
  // infinite, infinity is the right answer and is returned.
  if (std::isinf(norm) && std::isfinite(re) && std::isfinite(im)) return overflow_error();
  return Value(norm);
}

// NaN and infinity must be turned away first, because float_to_int needs a finite value.
// Truncation goes toward zero: -2.7 gives -2.
PyResult int_of_double(double x) {
  if (std::isnan(x)) return value_error("cannot convert float NaN to integer");
  if (std::isinf(x)) return overflow_error();
  return float_to_int(std::trunc(x));
}

PyResult int_of_rational(const mpq_class& q) {
  mpz_class t;
  // The division also truncates toward zero, so -7/2 gives -3, in line with int_of_double.
  mpz_tdiv_q(t.get_mpz_t(), q.get_num_mpz_t(), q.get_den_mpz_t());
  return bigint_to_value(std::move(t));
}

// The digit part of an int() text: digits with single underscores between them.
bool is_decimal_digit_run(std::string_view s) {
  if (s.empty() || s.front() == '_' || s.back() == '_') return false;
  char prev = 0;
  for (char c : s) {
    // The ends were checked above, so only doubled underscores remain to be caught: "1_000" passes
    // and "1__0" does not.
    if (c == '_' && prev == '_') return false;
    if (c != '_' && (c < '0' || c > '9')) return false;
    prev = c;
  }
  return true;
}

PyResult int_of_text(const Value& arg) {
  std::string_view s = mk::text::trim(arg.str());
  const bool negative = mk::text::take_sign(s);
  if (!is_decimal_digit_run(s))
    return value_error("invalid literal for int() with base 10: " + value_repr(arg));
  std::string digits;
  digits.reserve(s.size());
  for (char c : s)
    if (c != '_') digits += c;
  // The length is checked before the conversion, whose cost grows faster than the number of
  // digits.
  if (digits.size() > max_int_text_digits)
    return value_error("Exceeds the limit (4300 digits) for integer string conversion: value has " +
                       std::to_string(digits.size()) +
                       " digits; use sys.set_int_max_str_digits() to increase the limit");
  // Base 10 is given outright, since GMP's default would take a leading zero as a sign of octal.
  mpz_class n(digits, 10);
  if (negative) n = -n;
  return bigint_to_value(std::move(n));
}

}  // namespace

Value float_to_int(double integral) {
  // The bound lies a little under 2^63, about 9.223e18, so the cast cannot overflow; doubles at or
  // beyond it go through GMP.
  if (std::fabs(integral) < 9.2e18) return Value(int64_t(integral));
  return bigint_to_value(mpz_class(integral));
}

PyResult call_value(const Value& callee, std::span<const Value> args) {
  if (!callee.is_function()) return type_error("object is not callable");
  return callee.function().call(args);
}

PyResult builtin_abs(const Value& x) {
  switch (x.kind()) {
    case Kind::Bool: return Value(int64_t(x.as_bool()));
    case Kind::Int:
      // The magnitude of INT64_MIN, 9223372036854775808, does not fit in an int64_t, so it is
      // negated as a big integer.
      if (x.as_int() == INT64_MIN) return bigint_to_value(-mpz_class(static_cast<signed long>(INT64_MIN)));
      return Value(x.as_int() < 0 ? -x.as_int() : x.as_int());
    case Kind::BigInt: return bigint_to_value(mpz_class(abs(x.bigint())));
    case Kind::Float: return Value(std::fabs(x.as_float()));
    case Kind::Complex: return abs_complex(x.re(), x.im());
    case Kind::Fraction: return new_fraction(abs(x.fraction()));
    // The result is a Float: the value is narrowed to a double before its sign is dropped.
    case Kind::Mpf: return Value(std::fabs(mpf_to_f64(mpf_of(x))));
    default: return unsupported_operand("abs");
  }
}

PyResult builtin_int(const Value& x) {
  switch (x.kind()) {
    case Kind::Bool: return Value(int64_t(x.as_bool()));
    case Kind::Int:
    case Kind::BigInt: return x;
    case Kind::Float: return int_of_double(x.as_float());
    case Kind::Fraction: return int_of_rational(x.fraction());
    case Kind::Sym: {
      const Expr& e = sym_expr(x);
      // A rational expression is truncated exactly. Going through a double could round a large
      // value, or one just below an integer, to a different result.
      if (e.is_rational()) return int_of_rational(e.rational());
      MK_TRY(d, value_to_float(x));
      return int_of_double(d);
    }
    case Kind::Mpf: {
      MK_TRY(d, value_to_float(x));
      return int_of_double(d);
    }
    case Kind::Str: return int_of_text(x);
    default: return unsupported_operand("int");
  }
}

PyResult builtin_float(const Value& x) {
  if (x.is_str()) {
    // Text is parsed here and does not reach value_to_float; the error quotes the argument as it
    // was given.
    if (auto d = mk::json::parse_float_text(x.str())) return Value(*d);
    return value_error("could not convert string to float: " + value_repr(x));
  }
  MK_TRY(d, value_to_float(x));
  return Value(d);
}

PyResult builtin_len(const Value& x) {
  switch (x.kind()) {
    // The length is in characters, not bytes: "σx" is three bytes of UTF-8 but has length 2.
    case Kind::Str: return Value(int64_t(mk::text::count_chars(x.str())));
    // The borrow is a temporary that lasts until the end of the statement, long enough to read the
    // size.
    case Kind::List: return Value(int64_t(ReadBorrow(x.list()).items().size()));
    case Kind::Tuple: return Value(int64_t(x.tuple().size()));
    case Kind::Dict: return Value(int64_t(ReadBorrow(x.dict()).items().size()));
    case Kind::Set: return Value(int64_t(ReadBorrow(x.set()).items().size()));
    default: return type_error("object has no len()");
  }
}

PyResult normal_inv_cdf(const Value& p, double mu, double sigma) {
  if (sigma < 0.0) return value_error("sigma must be non-negative");
  MK_TRY(prob, value_to_float(p));
  // Both ends are excluded because the quantile is infinite at 0 and at 1.
  if (prob <= 0.0 || prob >= 1.0) return value_error("p must be in the range 0.0 < p < 1.0");
  // The standard quantile is scaled and shifted: p = 0.975 has a quantile near 1.96, so mu = 10
  // and sigma = 2 give about 13.92. A sigma of 0 gives mu.
  return Value(mu + pymath::standard_normal_quantile(prob) * sigma);
}

}  // namespace py
