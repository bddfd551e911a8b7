// Mean-stress criteria: the fatigue factor of safety along a proportional load line by the
// Soderberg line (Se to Sy) and the modified Goodman line (Se to Sut), with the
// equivalent fully reversed amplitude. Stresses arrive in Pa.
#pragma once

#include "procedures/runtime.h"

namespace me {

PyResult soderberg_fatigue_safety_factor(Value sa, Value sm, Value Se, Value Sy);
// Sy may be None; with it the result also holds the first-cycle yield factor.
PyResult goodman_fatigue_safety_factor(Value sa, Value sm, Value Se, Value Sut, Value Sy);

}  // namespace me
