// Symmetric eigenproblems by cyclic Jacobi rotations, computed with runtime values.
#pragma once

#include "procedures/runtime.h"

namespace me {

// Both return their values in the runtime's stable ascending order; a NaN value (from a
// NaN entry, which spreads once rotated) is returned, not refused.
//
// All eigenvalues and eigenvectors of the symmetric matrix A (a List of n row Lists):
// the Tuple (values, vectors), values ascending (a stable sort), vectors[m] the column of
// the accumulated rotations that belongs to values[m]. A is not changed.
PyResult jacobi_eigen(Value A);

// The three principal values of a symmetric 3x3 tensor S, ascending. S is not changed.
PyResult principal_values_3x3(Value S);

}  // namespace me
