// Beams: cantilevers, simply supported, propped cantilever and fixed-fixed beams.
//
// Inputs are SI floats in the order of each record: the span L, the load (w in N/m or P
// in N), the load position a where there is one, then E and I. Reactions and moments are
// positive magnitudes; deflections are downward in mm and slopes in degrees.
#pragma once

#include "procedures/runtime.h"

namespace me {

// E and I finite and positive, else "E and I must be a positive number".
PyResult check_beam_inputs(Value E, Value I);

PyResult cantilever_udl(Value L, Value w, Value E, Value I);
PyResult cantilever_triangular_load(Value L, Value w, Value E, Value I);
// a from the fixed end; None puts the load at the free end.
PyResult cantilever_point_load(Value L, Value P, Value E, Value I, Value a);

PyResult simply_supported_beam_udl(Value L, Value w, Value E, Value I);
PyResult simply_supported_beam_point_load(Value L, Value P, Value a, Value E, Value I);
// Positions x in m and loads P in kN, two lists of the same length; answers in kN and kN*m.
PyResult simply_supported_beam_point_loads(Value L, Value x, Value P);

PyResult propped_cantilever_udl(Value L, Value w, Value E, Value I);
PyResult propped_cantilever_point_load(Value L, Value P, Value a, Value E, Value I);

PyResult fixed_fixed_beam_udl(Value L, Value w, Value E, Value I);
PyResult fixed_fixed_beam_point_load(Value L, Value P, Value a, Value E, Value I);

}  // namespace me
