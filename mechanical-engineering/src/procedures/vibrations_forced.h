// Forced vibration: the steady-state response of a damped spring-mass system to a
// harmonic force, and of a machine on mounts to a rotating unbalance.
//
// Inputs are SI floats (kg, kg/s, N/m, N, m, rad/s).
#pragma once

#include "procedures/runtime.h"

namespace me {

PyResult forced_vibration_amplitude(Value m, Value c, Value k, Value F0, Value omega);
PyResult rotating_unbalance_response(Value M, Value mu, Value e, Value k, Value c, Value omega);

}  // namespace me
