// Disc (plate) clutches and brakes with an annular friction face: the torque capacity and
// the largest contact pressure, worn-in ("uniform wear") or new ("uniform pressure").
//
// Inputs are SI floats (N, m); pairs is an integer. The torque is in N*m, the pressure
// in MPa.
#pragma once

#include "procedures/runtime.h"

namespace me {

PyResult disc_clutch_torque(Value F, Value f, Value D, Value d, Value model, Value pairs);

}  // namespace me
