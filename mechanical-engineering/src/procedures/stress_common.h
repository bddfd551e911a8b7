// What the stress-state procedures share: the scale a stress result is judged against,
// the microstrain conversion, and the few runtime steps their formulas need beyond the
// arithmetic operators of Term.
#pragma once

#include <initializer_list>
#include <string_view>

#include "procedures/steps.h"
#include "procedures/term.h"

namespace me {

// The largest magnitude among the components (any iterable of numbers), never less than
// 1e-300: max([abs(v) for v in components] + [1e-300]).
PyResult stress_scale(Value components);

// A function value holding the strain scale s (in microstrain): called with a strain x it
// answers snap_zero(x * 1e6, s).
Value make_to_microstrain(Value strain_scale);

// max(...) and min(...) of several values: a later value replaces the kept one only when
// strictly greater (smaller), so the first of equal values stays.
Term largest(std::initializer_list<Term> values);
Term smallest(std::initializer_list<Term> values);

// A Tuple of the values in order.
Value tuple_of(std::initializer_list<Value> values);

}  // namespace me
