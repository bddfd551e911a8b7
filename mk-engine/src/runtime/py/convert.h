// Reading operands: to 64-bit integers, doubles, complex numbers, exact integers and
// rationals, symbolic expressions and vectors of elements; and iteration.
#pragma once

#include <gmpxx.h>

#include <complex>
#include <optional>
#include <span>
#include <vector>

#include "py/value.h"
#include "sym/expr.h"

namespace py {

Result<int64_t> value_to_i64(const Value& v);
Result<double> value_to_float(const Value& v);
// A Complex as is; a real number as (its double, 0); none otherwise.
std::optional<std::complex<double>> value_to_complex(const Value& v);
// Bool, Int, BigInt; nullopt for every other kind (not its case).
std::optional<mpz_class> value_to_bigint(const Value& v);
// Bool, Int, BigInt over 1, Fraction; nullopt for every other kind (not its case).
std::optional<mpq_class> value_to_fraction(const Value& v);
// Two operands read on one rung of the numeric tower: when either operand is of the rung's
// kind (BigInt, Fraction, Complex) and both read as it; none otherwise.
template <class T>
struct OperandPair {
  T x, y;
};
std::optional<OperandPair<mpz_class>> bigint_pair(const Value& a, const Value& b);
std::optional<OperandPair<mpq_class>> fraction_pair(const Value& a, const Value& b);
std::optional<OperandPair<std::complex<double>>> complex_pair(const Value& a, const Value& b);
// The exact rational expression of an exact number or a finite Float; a Sym's expression.
std::optional<sym::Expr> value_to_rational(const Value& v);
// The exact value of a double; Value error for NaN, Overflow for an infinity.
Result<mpq_class> float_to_rational(double x);
std::optional<int64_t> bigint_to_i64(const mpz_class& n);

// The nearest double, ties to even; beyond the double range an infinity of the right sign.
double bigint_to_double(const mpz_class& n);
// The double nearest to num/den (den > 0), ties to even, subnormals rounded once;
// beyond the double range an infinity, below it a zero, each with the quotient's sign.
double rational_to_double(const mpz_class& num, const mpz_class& den);
inline double rational_to_double(const mpq_class& q) {
  return rational_to_double(q.get_num(), q.get_den());
}

// The elements of an iterable value, copied: a Str's characters, a List's, Tuple's or
// Set's elements, a Dict's keys.
Result<std::vector<Value>> value_to_vec(const Value& v);

// One walk over an iterable: a List by position (sees elements appended meanwhile), any
// other container over a snapshot taken at the start.
class Iteration {
 public:
  explicit Iteration(Value list) : list_(std::move(list)) {}
  explicit Iteration(std::vector<Value> snapshot) : snapshot_(std::move(snapshot)) {}

  // The next element or the end marker.
  Value next();

  // for (Value x : iteration) — stops at the end marker.
  class Cursor {
   public:
    explicit Cursor(Iteration* it) : it_(it) { advance(); }
    Cursor() = default;
    const Value& operator*() const { return cur_; }
    Cursor& operator++() {
      advance();
      return *this;
    }
    bool operator==(const Cursor& o) const { return done() == o.done(); }

   private:
    void advance() { cur_ = it_->next(); }
    bool done() const { return !it_ || cur_.is_end(); }
    Iteration* it_ = nullptr;
    Value cur_ = Value::end();
  };
  Cursor begin() { return Cursor(this); }
  Cursor end() { return Cursor(); }

 private:
  Value list_;
  std::vector<Value> snapshot_;
  size_t pos_ = 0;
};

Result<Iteration> iter_value(const Value& v);
inline Value iter_next(Iteration& it) { return it.next(); }

// Removes the first pair whose key is the Str "name" and answers its value.
std::optional<Value> dict_pop_name(std::vector<DictItem>& pairs);

// Vector helpers for containers.
inline void vec_push(std::vector<Value>& v, Value x) { v.push_back(std::move(x)); }
inline std::vector<Value> vec_copy(std::span<const Value> run) {
  return std::vector<Value>(run.begin(), run.end());
}
inline void vec_extend(std::vector<Value>& v, std::span<const Value> run) {
  v.insert(v.end(), run.begin(), run.end());
}

}  // namespace py
