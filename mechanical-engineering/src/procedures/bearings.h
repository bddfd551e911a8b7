// Rolling bearings: the life at a reliability from the catalogue rating, and the rating a
// design needs, both through the three-parameter Weibull life factor.
//
// Inputs are SI floats (N, rad/s, s); kind is "ball" or "roller"; x0, theta and b may be
// None, which takes the catalogue defaults. Lives come out in revolutions and hours.
#pragma once

#include "procedures/runtime.h"

namespace me {

// The Weibull parameters with each missing one taken from the defaults, checked, as the
// Tuple (x0, theta, b).
PyResult weibull_parameters(Value x0, Value theta, Value b);

PyResult bearing_life_reliability(Value C, Value F, Value n, Value R, Value kind, Value LR, Value x0,
                                  Value theta, Value b);
PyResult bearing_catalog_rating(Value FD, Value LD, Value n, Value R, Value kind, Value af, Value LR,
                                Value x0, Value theta, Value b);

}  // namespace me
