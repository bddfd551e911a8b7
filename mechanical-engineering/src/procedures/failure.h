// Failure theories: yield of ductile materials and fracture of brittle ones, as factors of
// safety. Stresses and strengths arrive in Pa.
#pragma once

#include "procedures/runtime.h"

namespace me {

// Von Mises and Tresca equivalent stresses (MPa) and the factors of safety Sy / each.
PyResult yield_criteria_safety_factor(Value Sy, Value sx, Value sy, Value sz, Value txy, Value tyz,
                                      Value tzx);

// Maximum normal stress, brittle Coulomb-Mohr and modified Mohr factors of safety of two
// in-plane principal stresses (the third zero); Suc is a positive magnitude.
PyResult brittle_failure_mohr(Value sA, Value sB, Value Sut, Value Suc);

}  // namespace me
