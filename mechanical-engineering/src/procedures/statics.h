// Statics of a particle and of a plane force: the resultant of forces through one point,
// two cables holding a weight, and the moment of a force about a point.
//
// The resultant takes its angles in degrees as written (plain numbers); the two-cable
// equilibrium takes radians, as the solver converts angles. Forces in N, lengths in m.
#pragma once

#include "procedures/runtime.h"

namespace me {

// The sine and cosine of an angle in degrees, exact at the multiples of 90 degrees so
// that a force along one axis adds nothing to the other component.
PyResult sin_deg_exact(Value degrees);
PyResult cos_deg_exact(Value degrees);

// F: magnitudes in N; theta: directions in degrees counterclockwise from +x.
PyResult resultant_of_concurrent_forces(Value F, Value theta);
PyResult two_cable_equilibrium(Value W, Value alpha, Value beta);
PyResult moment_of_a_force(Value Fx, Value Fy, Value x, Value y, Value x0, Value y0);

}  // namespace me
