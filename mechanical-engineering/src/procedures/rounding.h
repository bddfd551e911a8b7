// Output rounding and the small numeric steps the procedures share.
#pragma once

#include "procedures/runtime.h"

namespace me {

// A new Dict with the same keys in the same order, each value through round_significant.
PyResult round_outputs(Value outputs);
// Numbers to 12 significant digits (a zero of any sign becomes +0.0); lists at every
// depth; Bool, Int, BigInt and Str unchanged; NaN and infinities unchanged.
PyResult round_significant(Value x);
// 0.0 when |x| <= 1e-12 * |scale|, else x unchanged; a scale that is not finite snaps nothing.
PyResult snap_zero(Value x, Value scale);
// (x * pi) / 180.
PyResult to_radians(Value x);

}  // namespace me
