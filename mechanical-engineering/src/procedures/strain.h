// Stress and strain: strains of a three-dimensional stress state and of a strain-gauge
// rosette (in microstrain), and axially loaded bars.
#pragma once

#include "procedures/runtime.h"

namespace me {

// Strains in microstrain from stresses and E in Pa and Poisson's ratio nu.
PyResult generalized_hookes_law(Value sx, Value sy, Value sz, Value txy, Value tyz, Value tzx,
                                Value E, Value nu);

// Readings in microstrain of a "rectangular" (0/45/90) or "delta" (0/60/120) rosette.
PyResult strain_rosette(Value ea, Value eb, Value ec, Value E, Value nu, Value layout);

// Two parts in series between rigid supports, loaded by P at their joint.
PyResult bar_fixed_at_both_ends(Value P, Value L1, Value A1, Value E1, Value L2, Value A2, Value E2);

// Segments fixed at the left end: lengths in mm, areas in mm^2, loads in kN at each far end.
PyResult axial_bar_segments(Value lengths, Value areas, Value loads, Value E);

}  // namespace me
