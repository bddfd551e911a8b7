// Endurance and stress-life: the endurance limit corrected by the Marin factors, and the
// straight log-log S-N line through f Sut at 10^3 cycles and Se at 10^6 cycles, read for
// the strength at a life or for the life at an amplitude.
//
// Stresses arrive in Pa and diameters in m; results are in MPa where their keys say so.
#pragma once

#include "procedures/runtime.h"

namespace me {

// surface and load are choice texts; d may be None for axial loading.
PyResult marin_endurance_limit(Value Sut, Value surface, Value load, Value d, Value R, Value kd, Value kf);
PyResult sn_fatigue_strength(Value Sut, Value Se, Value f, Value N);
PyResult sn_fatigue_life(Value Sut, Value Se, Value f, Value sa);

}  // namespace me
