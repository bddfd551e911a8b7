// Vibration isolation: the transmissibility of a damped isolator at a frequency ratio, and
// the stiffness an undamped isolator needs for a target transmissibility.
//
// zeta, r and TR are plain numbers; m in kg, omega in rad/s.
#pragma once

#include "procedures/runtime.h"

namespace me {

PyResult vibration_transmissibility(Value zeta, Value r);
PyResult vibration_isolator_design(Value m, Value omega, Value TR);

}  // namespace me
