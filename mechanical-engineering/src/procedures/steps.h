// Small steps the procedures share: a labelled check over a group of inputs, the chained
// comparison, max() of two values, unpacking a sequence, and two lists read entry by entry.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "procedures/rounding.h"
#include "procedures/term.h"
#include "procedures/validators.h"

namespace me {

// require_positive over the inputs a label names: positive("L and w", {L, w}).
inline PyResult positive(std::string_view label, std::initializer_list<Value> values) {
  return require_positive(py::new_str(label), py::new_tuple(std::vector<Value>(values)));
}
// require_non_negative over the inputs a label names.
inline PyResult non_negative(std::string_view label, std::initializer_list<Value> values) {
  return require_non_negative(py::new_str(label), py::new_tuple(std::vector<Value>(values)));
}

// require_finite over the inputs a label names: finite("every stress", {sx, sy, txy}).
inline PyResult finite(std::string_view label, std::initializer_list<Value> values) {
  return require_finite(py::new_str(label), py::new_tuple(std::vector<Value>(values)));
}

// snap_zero on terms: 0.0 when |x| <= 1e-12 * |scale|, else x.
inline Term snap(const Term& x, const Term& scale) { return apply(x, scale, snap_zero); }

// The chained comparison `first and second`: second runs only when first holds, as in
// 0 < a <= L.
template <class Second>
py::Result<bool> and_then(py::Result<bool> first, Second second) {
  if (!first.ok() || !first.value()) return first;
  return second();
}

// max(a, b): b replaces a only when a < b, so the first of two equal values stays.
inline Term max_of(const Term& a, const Term& b) {
  return apply(a, b, [](const Value& x, const Value& y) {
    const Value pair[2] = {x, y};
    return py::builtin_min_max(pair, py::Extreme::Max);
  });
}

// The smallest normal double: below it a value keeps ever fewer digits.
inline constexpr double kSmallestNormal = std::numeric_limits<double>::min();

// x itself while it is a finite number; otherwise the runtime's Overflow error, which the
// checked call answers with "the inputs give a value beyond the range of numbers". For an
// intermediate result that, once beyond the doubles, would spoil the answer silently.
inline Term within_doubles(const Term& x) {
  return apply(x, [](const Value& v) -> PyResult {
    MK_TRY(finite, pymath::math_call("isfinite", v));
    if (!py::value_truth(finite)) return py::overflow_error();
    return v;
  });
}

// x itself while it is a finite number at least as large as the smallest normal double in
// magnitude; otherwise the same Overflow error. For a quantity that is never zero, whose
// digits would be lost below the doubles.
inline Term normal_within_doubles(const Term& x) {
  return apply(within_doubles(x), [](const Value& v) -> PyResult {
    MK_TRY(tiny, lt(abs(v), kSmallestNormal));
    if (tiny) return py::overflow_error();
    return v;
  });
}

// A power of two near |x|, 2 ** floor(log2 |x|), for a finite x other than 0; 1 otherwise.
// Dividing by it is exact, so terms of any size are brought near 1 with their digits kept.
inline Term power_of_two_near(const Term& x) {
  return apply(x, [](const Value& v) -> PyResult {
    MK_TRY(finite, pymath::math_call("isfinite", v));
    if (!py::value_truth(finite) || py::value_eq(v, Value(int64_t(0)))) return Value(1.0);
    MK_TRY(exponent, math_fn("floor", math_fn("log2", abs(v))));
    return pow(2.0, exponent).result();
  });
}

// The elements of a sequence, exactly `count` of them, else the Value error "unpack".
inline py::Result<std::vector<Value>> unpack(const Value& sequence, std::size_t count) {
  MK_TRY(items, py::value_to_vec(sequence));
  if (items.size() != count) return py::value_error("unpack");
  return items;
}

// len(a) == len(b), a's length read first.
inline py::Result<bool> same_length(const Value& a, const Value& b) {
  MK_TRY(n_a, py::builtin_len(a));
  MK_TRY(n_b, py::builtin_len(b));
  return py::value_eq(n_a, n_b);
}

// The check that two lists go entry by entry together, else the Value error
// "<label> must have the same number of entries": same_entries("x and P", x, P).
inline PyResult same_entries(std::string_view label, const Value& a, const Value& b) {
  MK_TRY(matching, same_length(a, b));
  if (!matching) return py::value_error(std::string(label) + " must have the same number of entries");
  return Value();
}

// step(first, second) for each pair of zip(a, b), in order; the first failed step ends
// the walk with its error.
template <class Step>
Status for_each_pair(const Value& a, const Value& b, Step step) {
  const Value lists[2] = {a, b};
  MK_TRY(pairs, py::builtin_zip(lists));
  for (const Value& pair : pairs.list().items) {
    MK_TRY(first, Term(pair)[0]);
    MK_TRY(second, Term(pair)[1]);
    MK_CHECK(step(first, second));
  }
  return {};
}

}  // namespace me
