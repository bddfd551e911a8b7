// Small steps the procedures share: a labelled check over a group of inputs, the chained
// comparison, max() of two values and unpacking a sequence.
#pragma once

#include <cstddef>
#include <initializer_list>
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

// The elements of a sequence, exactly `count` of them, else the Value error "unpack".
inline py::Result<std::vector<Value>> unpack(const Value& sequence, std::size_t count) {
  MK_TRY(items, py::value_to_vec(sequence));
  if (items.size() != count) return py::value_error("unpack");
  return items;
}

}  // namespace me
