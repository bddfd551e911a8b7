// Mean-stress criteria: the fatigue factor of safety along a proportional load line by the
// Soderberg line (Se to Sy), the modified Goodman line (Se to Sut), the Gerber parabola and
// the ASME ellipse, with the equivalent fully reversed amplitude; and the life of a cycle
// with a mean stress. Stresses arrive in Pa.
#pragma once

#include "procedures/runtime.h"

namespace me {

PyResult soderberg_fatigue_safety_factor(Value sa, Value sm, Value Se, Value Sy);
// Sy may be None; with it the result also holds the first-cycle yield factor.
PyResult goodman_fatigue_safety_factor(Value sa, Value sm, Value Se, Value Sut, Value Sy);
// The Gerber parabola sa/Se + (sm/Sut)^2 = 1.
PyResult gerber_fatigue_safety_factor(Value sa, Value sm, Value Se, Value Sut);
// The ASME ellipse (sa/Se)^2 + (sm/Sy)^2 = 1.
PyResult asme_elliptic_fatigue_safety_factor(Value sa, Value sm, Value Se, Value Sy);
// Basquin's life of a cycle with a mean stress, by the Morrow (also called goodman), SWT or
// Walker correction; gamma (Walker only) may be None.
PyResult fatigue_life_mean_stress_correction(Value sa, Value sm, Value sf, Value b, Value method, Value gamma);

}  // namespace me
