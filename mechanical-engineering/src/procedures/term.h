// Term: a runtime value or the first error met on the way to it, so a procedure can
// write a formula as one expression:
//
//   Term tip = P * pow(a, 2) * (3 * L - a) / (6 * E * I) * 1000.0;
//
// Every operator is the runtime's own (counted against the thread's work budget where
// the runtime counts it). When an operand already holds an error, no operation runs and
// the left operand's error is passed on before the right one's. C++ leaves the order in
// which the two operands of one operator are evaluated open; the results do not depend
// on it, but where the order of two failing steps or of counted work matters, write the
// steps as separate statements.
//
// A Term works with MK_TRY: `MK_TRY(x, term);` gives the value or returns the error.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <utility>
#include <vector>

#include "procedures/runtime.h"

namespace me {

class Term {
 public:
  Term(Value v) : r_(std::move(v)) {}
  Term(PyResult r) : r_(std::move(r)) {}
  Term(PyError e) : r_(std::move(e)) {}
  Term(double x) : r_(Value(x)) {}
  Term(int x) : r_(Value(int64_t(x))) {}
  Term(int64_t x) : r_(Value(x)) {}

  bool ok() const { return r_.ok(); }
  const Value& value() const& { return r_.value(); }
  Value value() && { return std::move(r_).value(); }
  const PyError& error() const& { return r_.error(); }
  PyError error() && { return std::move(r_).error(); }
  PyResult result() && { return std::move(r_); }
  const PyResult& result() const& { return r_; }

  // Subscript: container[index].
  Term operator[](const Term& index) const;

  // Applies a runtime operation of one operand, or passes the error on.
  template <class Op>
  friend Term apply(const Term& a, Op op) {
    if (!a.ok()) return a.error();
    return op(a.value());
  }
  // Applies a runtime operation of two operands: the left error first, then the right.
  template <class Op>
  friend Term apply(const Term& a, const Term& b, Op op) {
    if (!a.ok()) return a.error();
    if (!b.ok()) return b.error();
    return op(a.value(), b.value());
  }

 private:
  PyResult r_;
};

Term operator+(const Term& a, const Term& b);
Term operator-(const Term& a, const Term& b);
Term operator*(const Term& a, const Term& b);
Term operator/(const Term& a, const Term& b);
Term operator-(const Term& a);
Term pow(const Term& base, const Term& exponent);
Term abs(const Term& x);
// math.<name>(x), such as math_fn("sqrt", x).
Term math_fn(std::string_view name, const Term& x);
Term sqrt(const Term& x);
Term degrees(const Term& x);
Term cos(const Term& x);
Term hypot(const Term& a, const Term& b);
Term atan2(const Term& y, const Term& x);
// The % and // operators.
Term mod(const Term& a, const Term& b);
Term floordiv(const Term& a, const Term& b);
// math.fsum of a list of values: the exactly rounded sum.
Term fsum(std::vector<Value> terms);

// A procedure's output Dict, keyed by the symbols in the order given; the first entry
// whose term holds an error gives that error instead.
PyResult output_dict(std::initializer_list<std::pair<std::string_view, Term>> entries);

// Comparisons answer a truth value or the first error.
py::Result<bool> lt(const Term& a, const Term& b);
py::Result<bool> le(const Term& a, const Term& b);

}  // namespace me
