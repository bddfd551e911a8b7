// Torsional vibration of two rotors on an elastic shaft, both ends free.
//
// J1 and J2 in kg*m^2, kt in N*m/rad, L in m or None.
#pragma once

#include "procedures/runtime.h"

namespace me {

PyResult two_rotor_torsional_vibration(Value J1, Value J2, Value kt, Value L);

}  // namespace me
