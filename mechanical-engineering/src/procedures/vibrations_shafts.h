// Critical (whirling) speeds of a uniform massless shaft on two simple bearings a span L
// apart: one disk in closed form, several disks by Dunkerley's lower bound, Rayleigh's
// upper bound, and all speeds from the eigenvalues of the mass-scaled flexibility matrix.
//
// m, masses in kg; L, a, positions in m (positions from the left bearing); E in Pa; I in m^4.
#pragma once

#include "procedures/runtime.h"

namespace me {

PyResult shaft_critical_speed_single_disk(Value m, Value E, Value I, Value L, Value a);
PyResult dunkerley_critical_speed(Value masses, Value positions, Value L, Value E, Value I);
PyResult rayleigh_critical_speed(Value masses, Value positions, Value L, Value E, Value I);
PyResult shaft_whirling_speeds(Value masses, Value positions, Value L, Value E, Value I);

// The disk layout every multi-disk procedure takes: None, or the first failing check's
// Value error.
PyResult check_disk_positions(Value masses, Value positions, Value L, Value E, Value I);
// E I times the deflection at station x under a unit load at a, on a span L.
PyResult influence_coefficient(Value x, Value a, Value L);
// The flexibility matrix in m/N: row i the station positions[i], column j the load at
// positions[j]. Every entry is computed; none is copied from its mirror.
PyResult influence_matrix(Value positions, Value L, Value EI);

}  // namespace me
