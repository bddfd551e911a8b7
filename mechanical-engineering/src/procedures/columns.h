// Columns: the effective length factor, Euler buckling, the Johnson parabola and the
// secant formula for an eccentric load.
#pragma once

#include "procedures/runtime.h"

namespace me {

// K of an end condition: "pinned-pinned" 1.0, "fixed-free" 2.0, "fixed-fixed" 0.5, and
// for "fixed-pinned" (or anything else) pi over the root of tan x = x in (pi, 1.5 pi).
PyResult buckling_length_factor(Value ends);

// A (the area) may be None: the outputs that need it are then left out.
PyResult euler_buckling(Value E, Value I, Value L, Value ends, Value A);
PyResult johnson_column(Value Sy, Value E, Value L, Value r, Value ends, Value A);
PyResult secant_column(Value P, Value e, Value L, Value A, Value I, Value c, Value E);

}  // namespace me
