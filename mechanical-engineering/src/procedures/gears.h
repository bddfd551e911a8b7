// Gears: the mesh geometry and contact ratio of a pair of standard spur gears, the Lewis
// bending stress of a tooth, and the speeds of a simple planetary train.
//
// Inputs are SI floats (m, rad, N, rad/s); tooth numbers are Ints. Lengths come out in
// mm, stresses in Pa and MPa, speeds in rpm.
#pragma once

#include "procedures/runtime.h"

namespace me {

PyResult spur_gear_contact_ratio(Value N1, Value N2, Value m, Value phi);
PyResult lewis_gear_bending_stress(Value Wt, Value F, Value m, Value Y, Value Kv);
// Exactly two of ws, wr and wc are given; the third is None.
PyResult planetary_gear_train(Value Ns, Value Nr, Value ws, Value wr, Value wc);

}  // namespace me
