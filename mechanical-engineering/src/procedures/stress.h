// Stress analysis: the state of stress at a point and the normal stresses of a loaded
// rectangular section. Stresses arrive in Pa and leave in MPa; angles leave in degrees.
#pragma once

#include "procedures/runtime.h"

namespace me {

// Normal stresses at the four corners of a b x h rectangle under N, Mx and My.
PyResult combined_axial_and_bending_stress(Value b, Value h, Value N, Value Mx, Value My);

// The stresses on axes turned counterclockwise by theta (rad) from x.
PyResult plane_stress_transformation(Value sx, Value sy, Value txy, Value theta);

// Mohr's circle of a plane state: principal stresses, their direction, shear and von Mises.
PyResult principal_stresses_2d(Value sx, Value sy, Value txy);

// Principal, maximum shear, von Mises, hydrostatic and octahedral stresses of a 3D state.
PyResult principal_stresses_3d(Value sx, Value sy, Value sz, Value txy, Value tyz, Value tzx);

}  // namespace me
