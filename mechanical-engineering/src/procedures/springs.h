// Round-wire helical springs: the stress-correction factors of the spring index, and the
// rate, deflection and wire stress of a compression spring.
//
// Inputs are SI floats (m, N, Pa); Na, the number of active coils, need not be whole.
// Stresses come out in MPa and the deflection in mm.
#pragma once

#include "procedures/runtime.h"

namespace me {

// F may be None: then the corrected stress is left out of the answer.
PyResult wahl_factor(Value d, Value D, Value F);
PyResult helical_compression_spring(Value d, Value D, Value Na, Value G, Value F);

}  // namespace me
