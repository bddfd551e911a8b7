// Shaft fatigue by the distortion-energy Goodman criterion: the factor of safety of a
// rotating solid round shaft at one section, and the diameter for a design factor.
// Moments and torques arrive in N*m, strengths in Pa, the diameter in m.
#pragma once

#include "procedures/runtime.h"

namespace me {

// Sy may be None; with it the result also holds the first-cycle yield factor.
PyResult shaft_fatigue_safety_factor(Value d, Value Ma, Value Mm, Value Ta, Value Tm, Value Kf, Value Kfs,
                                     Value Se, Value Sut, Value Sy);
PyResult shaft_diameter_de_goodman(Value n, Value Ma, Value Mm, Value Ta, Value Tm, Value Kf, Value Kfs,
                                   Value Se, Value Sut);

}  // namespace me
