// Bolted joints: the tightening torque and preload of one bolt by the nut-factor rule
// T = K F d, and the bolt forces of a group carrying an eccentric load.
//
// Inputs are SI floats (m, N, N*m); exactly one of F and T is given, the other is None.
// The bolt positions are rows "x y" in mm as typed; lengths inside the group are in mm.
#pragma once

#include "procedures/runtime.h"

namespace me {

PyResult bolt_preload_torque(Value K, Value d, Value F, Value T);
// A downward load P at the horizontal distance e (m) from the centroid of the bolts.
PyResult eccentric_bolt_group(Value bolts, Value P, Value e);

}  // namespace me
