// The shared input checks. Each walks a group of values (normally a Tuple of inputs) and
// answers None, or a Value error whose message is the label followed by a fixed tail,
// for the first value that is not a finite number on the right side of zero.
#pragma once

#include "procedures/runtime.h"

namespace me {

// Every value a finite number above zero: " must be a positive number".
PyResult require_positive(Value label, Value values);
// Every value a finite number at or above zero: " must be zero or positive", or for an
// infinity or NaN " must be a finite number".
PyResult require_non_negative(Value label, Value values);
// Every value a finite number: " must be a finite number".
PyResult require_finite(Value label, Value values);

}  // namespace me
