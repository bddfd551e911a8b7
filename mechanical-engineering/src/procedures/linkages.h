// Planar mechanisms: the slider of an in-line slider-crank at one crank angle, and the
// position of a four-bar linkage on its open or crossed branch.
//
// Inputs are SI floats (m, rad, rad/s); the branch is "open" or "crossed". Angles come
// out in degrees.
#pragma once

#include "procedures/runtime.h"

namespace me {

PyResult slider_crank_kinematics(Value r, Value l, Value theta, Value omega);
PyResult four_bar_linkage_position(Value a, Value b, Value c, Value d, Value theta2, Value branch);

}  // namespace me
