/*
 * Reads runtime values as the C++ number types and element vectors that operators work on.
 * Optional results let a caller try another form when a kind doesn't fit, while Result carries an
 * error. Conversions from big integers and rationals to double are done by hand so that they round
 * once, to nearest with ties to even. Containers are copied under a short read borrow, and a walk
 * over a List instead borrows anew at each step.
 */
#include "py/convert.h"

#include <cmath>
#include <limits>

#include "pympf/mpf.h"
#include "pysym/symbolic_values.h"
#include "text/utf8.h"

namespace py {

Result<int64_t> value_to_i64(const Value& v) {
  if (v.is_small_int()) return v.small_int();
  if (v.is_bigint()) return unsupported_error("an integer beyond 64 bits");
  return type_error("an integer is required");
}

// Zero needs its own case because mpz_sizeinbase returns 1 for it.
static size_t bit_length(const mpz_class& n) {
  return sgn(n) == 0 ? 0 : mpz_sizeinbase(n.get_mpz_t(), 2);
}

// Works on the magnitude and puts the sign back at the end. Up to 64 bits the lowest limb holds
// the whole number, and the cast to double does the rounding.
double bigint_to_double(const mpz_class& n) {
  mpz_class mag = abs(n);
  size_t bits = bit_length(mag);
  double d;
  if (bits <= 64) {
    d = double(uint64_t(mpz_getlimbn(mag.get_mpz_t(), 0)));
  } else {
    // The top 64 bits with a sticky bit for everything below: one rounding, to nearest.
    size_t shift = bits - 64;
    mpz_class top = mag >> shift;
    uint64_t word = uint64_t(mpz_getlimbn(top.get_mpz_t(), 0));
    // Bit 0 records whether any dropped bit was set, which matters only for near ties. For 2^100 +
    // 2^47 + 1 the shift is 37 and the word is 2^63 + 2^10; without the sticky bit that is a tie
    // and rounds down to 2^100, with it the result is 2^100 + 2^48.
    if (mpz_scan1(mag.get_mpz_t(), 0) < shift) word |= 1;
    // A huge shift goes straight to infinity, which also keeps the cast to int in range; smaller
    // overflows are left to ldexp.
    d = shift > 2000 ? std::numeric_limits<double>::infinity() : std::ldexp(double(word), int(shift));
  }
  return sgn(n) < 0 ? -d : d;
}

double rational_to_double(const mpz_class& num, const mpz_class& den) {
  const bool negative = sgn(num) < 0;
  const double zero = negative ? -0.0 : 0.0;
  if (sgn(num) == 0) return zero;
  mpz_class a = abs(num);
  // floor(log2(a/den))
  long lead = long(bit_length(a)) - long(bit_length(den));
  // The difference of bit lengths is either right or one too high. For 5/7 both lengths are 3, so
  // lead starts at 0, and 5 < 7 lowers it to -1.
  if (lead >= 0 ? a < (mpz_class(den) << lead) : (a << -lead) < den) --lead;
  // These two exits skip the big shifts below for quotients far outside the double range. Those
  // nearer the limits go on and are rounded normally.
  if (lead > 1024) return negative ? -HUGE_VAL : HUGE_VAL;
  if (lead < -1080) return zero;
  // Quotient in units of the last place the result keeps (53 bits, or fewer when subnormal).
  long lsb = std::max(lead - 52, -1074L);
  // For 1/3 lead is -2 and lsb is -54, so q is floor(2^54 / 3), which has 53 bits. The remainder 1
  // is less than half of 3, so q stays.
  mpz_class q, r, scaled_num = a, scaled_den = den;
  if (lsb >= 0)
    scaled_den <<= lsb;
  else
    scaled_num <<= -lsb;
  mpz_fdiv_qr(q.get_mpz_t(), r.get_mpz_t(), scaled_num.get_mpz_t(), scaled_den.get_mpz_t());
  int half = cmp(mpz_class(r << 1), scaled_den);
  // Rounds up above one half, and at exactly one half only when q is odd. A carry to 2^53 still
  // fits a double exactly.
  if (half > 0 || (half == 0 && mpz_odd_p(q.get_mpz_t()))) ++q;
  double d = std::ldexp(double(uint64_t(mpz_getlimbn(q.get_mpz_t(), 0))), int(lsb));
  return negative ? -d : d;
}

Result<double> value_to_float(const Value& v) {
  switch (v.kind()) {
    case Kind::Bool: return v.as_bool() ? 1.0 : 0.0;
    case Kind::Int: return double(v.as_int());
    case Kind::BigInt: {
      double d = bigint_to_double(v.bigint());
      // A BigInt too large for a double becomes an overflow error here, although bigint_to_double
      // itself returns infinity.
      if (std::isinf(d)) return overflow_error();
      return d;
    }
    case Kind::Float: return v.as_float();
    case Kind::Fraction: return rational_to_double(v.fraction());
    case Kind::Sym: {
      auto d = expr_to_f64(sym_expr(v));
      if (!d) return type_error("Cannot convert expression to float");
      return *d;
    }
    case Kind::Mpf: return mpf_to_f64(mpf_of(v));
    default: return type_error("a number is required");
  }
}

std::optional<std::complex<double>> value_to_complex(const Value& v) {
  switch (v.kind()) {
    case Kind::Complex: return v.as_complex();
    case Kind::Bool:
    case Kind::Int:
    case Kind::BigInt:
    case Kind::Float:
    case Kind::Fraction:
    case Kind::Mpf:
    case Kind::Sym: {
      auto d = value_to_float(v);
      // A real number that value_to_float can't convert, such as an oversized BigInt, gives no
      // value instead of an error.
      if (!d.ok()) return std::nullopt;
      return std::complex<double>(*d, 0.0);
    }
    default: return std::nullopt;
  }
}

std::optional<mpz_class> value_to_bigint(const Value& v) {
  if (v.is_small_int()) return mpz_class(long(v.small_int()));
  if (v.is_bigint()) return v.bigint();
  return std::nullopt;
}

std::optional<mpq_class> value_to_fraction(const Value& v) {
  if (v.is_small_int()) return mpq_class(mpz_class(long(v.small_int())));
  if (v.is_bigint()) return mpq_class(v.bigint());
  if (v.is_fraction()) return v.fraction();
  return std::nullopt;
}

namespace {

template <class T, class Read>
std::optional<OperandPair<T>> pair_on_rung(const Value& a, const Value& b, bool on_rung, Read read) {
  // Without this test two small integers would pass as a BigInt pair, since the readers accept
  // lower kinds too. A BigInt with a Fraction fails bigint_pair but is accepted by fraction_pair.
  if (!on_rung) return std::nullopt;
  auto x = read(a), y = read(b);
  if (!x || !y) return std::nullopt;
  return OperandPair<T>{std::move(*x), std::move(*y)};
}

}  // namespace

std::optional<OperandPair<mpz_class>> bigint_pair(const Value& a, const Value& b) {
  return pair_on_rung<mpz_class>(a, b, a.is_bigint() || b.is_bigint(), value_to_bigint);
}

std::optional<OperandPair<mpq_class>> fraction_pair(const Value& a, const Value& b) {
  return pair_on_rung<mpq_class>(a, b, a.is_fraction() || b.is_fraction(), value_to_fraction);
}

std::optional<OperandPair<std::complex<double>>> complex_pair(const Value& a, const Value& b) {
  return pair_on_rung<std::complex<double>>(a, b, a.is_complex() || b.is_complex(), value_to_complex);
}

std::optional<sym::Expr> value_to_rational(const Value& v) {
  if (auto q = value_to_fraction(v)) return rational_expr(std::move(*q));
  // The double's exact binary value is used, so 0.1 doesn't become 1/10.
  if (v.is_float()) {
    auto q = float_to_rational(v.as_float());
    if (!q.ok()) return std::nullopt;
    return rational_expr(std::move(q).value());
  }
  // The expression is cloned, so the caller owns its result and the Sym stays intact.
  if (v.is_sym()) return clone_expr(sym_expr(v));
  return std::nullopt;
}

Result<mpq_class> float_to_rational(double x) {
  if (std::isnan(x)) return value_error("cannot convert NaN to integer ratio");
  if (std::isinf(x)) return overflow_error();
  // mpq_set_d is exact for every finite double.
  mpq_class q;
  // Minus zero is replaced by plain zero. Other values convert exactly, for example 0.75 to 3/4.
  mpq_set_d(q.get_mpq_t(), x == 0 ? 0.0 : x);
  q.canonicalize();
  return q;
}

std::optional<int64_t> bigint_to_i64(const mpz_class& n) {
  if (mpz_fits_slong_p(n.get_mpz_t())) return int64_t(mpz_get_si(n.get_mpz_t()));
  return std::nullopt;
}

// The copies are complete before the borrow ends, so callers can hold the vector while they change
// the container.
Result<std::vector<Value>> value_to_vec(const Value& v) {
  switch (v.kind()) {
    case Kind::Str: {
      std::vector<Value> out;
      for (std::string_view ch : mk::text::split_chars(v.str())) out.push_back(new_str(ch));
      return out;
    }
    case Kind::List: {
      ReadBorrow r(v.list());
      return r.items();
    }
    case Kind::Set: {
      ReadBorrow r(v.set());
      return r.items();
    }
    case Kind::Tuple: return vec_copy(v.tuple());
    case Kind::Dict: {
      ReadBorrow r(v.dict());
      std::vector<Value> keys;
      keys.reserve(r->size());
      for (const auto& [k, _] : r.items()) keys.push_back(k);
      return keys;
    }
    default: return type_error("object is not iterable");
  }
}

Value Iteration::next() {
  // The borrow lasts for one step only, so a loop body may write to the list between steps, and
  // the size is checked afresh each time.
  if (list_.is_list()) {
    ReadBorrow r(list_.list());
    size_t at = pos_++;
    return at < r->size() ? r.items()[at] : Value::end();
  }
  // Each snapshot slot is visited once, so its value can be moved out.
  if (pos_ < snapshot_.size()) return std::move(snapshot_[pos_++]);
  return Value::end();
}

Result<Iteration> iter_value(const Value& v) {
  if (v.is_list()) return Iteration(v);
  MK_TRY(items, value_to_vec(v));
  return Iteration(std::move(items));
}

std::optional<Value> dict_pop_name(std::vector<DictItem>& pairs) {
  for (auto it = pairs.begin(); it != pairs.end(); ++it) {
    if (it->first.is_str() && it->first.str() == "name") {
      // The value is moved out before erase invalidates the iterator, and the function returns at
      // once. Without a match the pairs stay as they were.
      Value found = std::move(it->second);
      pairs.erase(it);
      return found;
    }
  }
  return std::nullopt;
}

}  // namespace py
