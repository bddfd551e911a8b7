// The single-degree-of-freedom spring-mass system: its undamped natural frequency, and
// its damping ratio, damped frequency and regime under viscous damping, and its free
// response to an initial displacement and velocity.
//
// Inputs are SI floats (kg, kg/s, N/m); frequencies come out in rad/s and Hz.
#pragma once

#include "procedures/runtime.h"

namespace me {

PyResult sdof_natural_frequency(Value m, Value k);
PyResult damped_sdof_parameters(Value m, Value c, Value k);
// x0 in m, v0 in m/s, t in s.
PyResult sdof_free_response(Value m, Value c, Value k, Value x0, Value v0, Value t);

}  // namespace me
