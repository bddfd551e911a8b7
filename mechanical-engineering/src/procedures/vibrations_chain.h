// Undamped chains of point masses joined by springs along one line, tied to a wall at the
// left end and, for "fixed-fixed", to a second wall at the right.
//
// masses in kg and springs in N/m are Lists of numbers, the wall spring first.
#pragma once

#include "procedures/runtime.h"

namespace me {

PyResult mdof_spring_mass_chain(Value masses, Value springs, Value ends);

// The n x n tridiagonal stiffness matrix of the chain as a new List of row Lists. Reads
// springs[0] to springs[n - 1], and springs[n] only for "fixed-fixed".
PyResult chain_stiffness_matrix(Value springs, Value n, Value ends);
// The shape scaled so that its first entry of largest magnitude (to a relative 1e-9)
// becomes +1.0; entries within 1e-12 of zero after scaling become 0.0.
PyResult normalize_mode(Value shape);

}  // namespace me
