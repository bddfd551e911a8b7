// Bolted joints: the tightening torque and preload of one bolt by the nut-factor rule
// T = K F d.
//
// Inputs are SI floats (m, N, N*m); exactly one of F and T is given, the other is None.
#pragma once

#include "procedures/runtime.h"

namespace me {

PyResult bolt_preload_torque(Value K, Value d, Value F, Value T);

}  // namespace me
