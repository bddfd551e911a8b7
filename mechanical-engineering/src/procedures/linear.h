// Dense linear systems A x = b by Gaussian elimination with partial pivoting, computed
// with runtime values like the procedures that call it.
#pragma once

#include <cstdint>

#include "procedures/runtime.h"

namespace me {

// The solution list (Floats), or the Value error
// "the structure is unstable or not statically determinate (singular equilibrium equations)"
// when a pivot is at most 1e-12 times the largest coefficient of A. A and b are not changed.
PyResult solve_linear(Value A, Value b);

// The key by which the pivot row of column k is chosen: row index r -> |M[r][k]|.
// It shares the working matrix M, so it sees the rows as they stand.
Value pivot_key(Value M, int64_t k);

// start, start + step, ... stopping before stop; a zero step gives an empty list.
Value range_list(int64_t step, int64_t start, int64_t stop);

}  // namespace me
