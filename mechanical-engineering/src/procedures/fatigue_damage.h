// Cycle counting and cumulative damage: rainflow counting of a load history, the
// Palmgren-Miner damage of a counted history and of a given spectrum on a single-slope
// S-N curve N = Nc (Sc/S)^m. Histories, ranges and Sc are plain numbers in one unit.
#pragma once

#include "procedures/runtime.h"

namespace me {

// At least 3 finite points, not all equal.
PyResult check_history(Value history);
// The cycles of a checked history as Tuples (range, mean, count), count 1.0 or 0.5, in the
// order found: three-point cycles first, then the residue from the bottom up.
PyResult rainflow(Value points);
// Equal lengths, every range positive, then every count positive.
PyResult check_spectrum(Value ranges, Value counts);

PyResult rainflow_counting(Value history);
PyResult rainflow_fatigue_damage(Value history, Value Sc, Value m, Value Nc);
PyResult miner_damage_sn_curve(Value ranges, Value counts, Value Sc, Value m, Value Nc);
// Miner damage on the trilinear detail-category curve: slope 3 to 5e6 cycles, slope 5 to
// 1e8, no damage below; ranges and dsc in MPa.
PyResult eurocode_fatigue_damage(Value ranges, Value counts, Value dsc);

}  // namespace me
