// What the vibration procedures share: the two module constants and 2 pi formed where
// it is used, as the integer 2 times the float pi.
#pragma once

#include "procedures/term.h"

namespace me {

inline constexpr double kVibrationPi = 3.141592653589793;

// Standard gravity in m/s^2.
PyResult standard_gravity();
// Revolutions per minute in one rad/s.
PyResult rpm_per_rad_s();

// 2 * pi, the Int 2 times the Float pi.
inline Term two_pi() { return Term(2) * kVibrationPi; }

}  // namespace me
