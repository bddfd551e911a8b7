// Torsion of circular shafts: solid and hollow shafts, a shaft of segments in series,
// the torque and diameter of a power-transmission shaft, and a shaft built in at both
// ends with a torque between them.
//
// Inputs are SI floats (N*m, m, Pa, W, rad/s) except the segment lists of the stepped
// shaft, which are plain numbers in mm. Stresses come out in MPa, twists in rad and deg.
#pragma once

#include "procedures/runtime.h"

namespace me {

// The computation both circular shafts share; d is the outer and d_i the inner diameter
// (0.0 for a solid shaft).
PyResult shaft_torsion(Value T, Value d, Value L, Value G, Value d_i);

PyResult solid_shaft_torsion(Value T, Value d, Value L, Value G);
PyResult hollow_shaft_torsion(Value T, Value D, Value d, Value L, Value G);
// lengths and diameters: lists of the same length, in mm.
PyResult stepped_shaft_twist(Value T, Value lengths, Value diameters, Value G);
PyResult shaft_power_transmission(Value P, Value n, Value tau_allow);
PyResult statically_indeterminate_shaft(Value T0, Value a, Value b, Value d1, Value d2, Value G);

}  // namespace me
