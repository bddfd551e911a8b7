// Power screws with a square or Acme-type thread and an optional thrust collar: the
// torques to raise and to lower a load, the efficiency and whether the thread self-locks.
//
// Inputs are SI floats (N, m, rad); dc may be None when there is no collar friction.
// Torques come out in N*m, self_locking as "yes" or "no".
#pragma once

#include "procedures/runtime.h"

namespace me {

PyResult power_screw_torque(Value F, Value dm, Value l, Value f, Value alpha, Value fc, Value dc);

}  // namespace me
