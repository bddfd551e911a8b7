// What the fatigue procedures share: the Marin factor tables and the input checks of the
// mean-stress criteria and of the shaft procedures. Every check answers None or a Value
// error with a sentence for the user.
#pragma once

#include "procedures/runtime.h"

namespace me {

// finish -> (a, b) of the surface factor a Sut^b, Sut in MPa. One Dict per thread,
// built on first use.
PyResult marin_surface_table();
// loading -> load factor. One Dict per thread, built on first use.
PyResult marin_load_table();

// sa, Se and strength positive, sm zero or positive, sm below the strength.
PyResult check_mean_stress_inputs(Value sa, Value sm, Value Se, Value strength);

// Moments and torques non-negative with some alternating part, the concentration
// factors finite and at least 1, Se and Sut positive.
PyResult check_shaft_fatigue_inputs(Value Ma, Value Mm, Value Ta, Value Tm, Value Kf, Value Kfs, Value Se,
                                    Value Sut);

}  // namespace me
