// Belt and rope friction on a drum (the capstan relation) and the power of a belt drive
// with centrifugal tension. A groove angle beta makes a V-belt; None is a flat belt.
//
// Inputs are SI floats (N, rad, kg/m, m/s); the power comes out in W and kW.
#pragma once

#include "procedures/runtime.h"

namespace me {

// The friction coefficient the tension ratio uses: mu for a flat belt, mu / sin(beta/2)
// for a V-belt, after checking mu, theta and beta and bounding mu' theta by 50.
PyResult effective_belt_friction(Value mu, Value theta, Value beta);

PyResult belt_friction_capstan(Value T2, Value mu, Value theta, Value beta);
PyResult belt_drive_power(Value T1, Value m, Value v, Value mu, Value theta, Value beta);

}  // namespace me
