// What the vibration procedures share: the two module constants, 2 pi formed where it is
// used, as the integer 2 times the float pi, and the static deflection under gravity.
#pragma once

#include "procedures/term.h"

namespace me {

// Standard gravity in m/s^2.
PyResult standard_gravity();
// Revolutions per minute in one rad/s.
PyResult rpm_per_rad_s();

// The static deflection of a mass m on a spring of stiffness k, in mm: m g / k * 1000.0.
Term static_deflection_mm(const Value& m, const Value& k);

// 2 * pi, the Int 2 times the Float pi.
inline Term two_pi() { return Term(2) * kPi; }

}  // namespace me
