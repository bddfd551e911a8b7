/*
 * Binds formula operators and math functions to the runtime's own operations. Nearly all go
 * through apply, which runs an operation only when its operands hold values, so a long expression
 * needs one error check at its end.
 */
#include "procedures/term.h"

#include <vector>

namespace me {

Term Term::operator[](const Term& index) const { return apply(*this, index, py::op_getitem); }

Term operator+(const Term& a, const Term& b) { return apply(a, b, py::op_add); }
Term operator-(const Term& a, const Term& b) { return apply(a, b, py::op_sub); }
Term operator*(const Term& a, const Term& b) { return apply(a, b, py::op_mul); }
// True division even for two integers: Term(1) / 3 gives about 0.3333, not 0.
Term operator/(const Term& a, const Term& b) { return apply(a, b, py::op_truediv); }
Term operator-(const Term& a) { return apply(a, py::op_neg); }
Term pow(const Term& base, const Term& exponent) { return apply(base, exponent, py::op_pow); }
Term abs(const Term& x) { return apply(x, py::builtin_abs); }

Term math_fn(std::string_view name, const Term& x) {
  // The lambda holds only a view of the name, which suffices because apply calls it before
  // returning.
  return apply(x, [name](const Value& v) { return pymath::math_call(name, v); });
}
Term sqrt(const Term& x) { return math_fn("sqrt", x); }
Term degrees(const Term& x) { return math_fn("degrees", x); }
Term cos(const Term& x) { return math_fn("cos", x); }
Term hypot(const Term& a, const Term& b) { return apply(a, b, pymath::math_hypot); }
Term atan2(const Term& y, const Term& x) { return apply(y, x, pymath::math_atan2); }
Term mod(const Term& a, const Term& b) { return apply(a, b, py::op_mod); }
Term floordiv(const Term& a, const Term& b) { return apply(a, b, py::op_floordiv); }
// Takes plain values, so callers must have dealt with errors while collecting them.
Term fsum(std::vector<Value> terms) { return pymath::math_fsum(py::new_list(std::move(terms))); }

PyResult output_dict(std::initializer_list<std::pair<std::string_view, Term>> entries) {
  std::vector<py::DictItem> pairs;
  pairs.reserve(entries.size());
  for (const auto& [symbol, term] : entries) {
    // All terms were computed before this loop; an error here drops the pairs gathered so far,
    // never giving a partial Dict.
    if (!term.ok()) return term.error();
    pairs.emplace_back(py::new_str(symbol), term.value());
  }
  return py::new_dict(std::move(pairs));
}

// Repeats apply's left-then-right error check because callers branch on a C++ bool, not a Term.
template <class Cmp>
static py::Result<bool> compare(const Term& a, const Term& b, Cmp cmp) {
  if (!a.ok()) return a.error();
  if (!b.ok()) return b.error();
  return cmp(a.value(), b.value());
}

py::Result<bool> lt(const Term& a, const Term& b) { return compare(a, b, py::op_lt); }
py::Result<bool> le(const Term& a, const Term& b) { return compare(a, b, py::op_le); }

}  // namespace me
