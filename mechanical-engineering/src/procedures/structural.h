// Structural analysis: continuous beams over several spans by the three-moment equation,
// and plane pin-jointed trusses by the method of joints.
//
// Inputs are plain numbers as typed: spans and coordinates in m, loads in kN/m and kN;
// moments come out in kN*m and forces in kN.
#pragma once

#include "procedures/runtime.h"

namespace me {

// spans and w: one length and one uniform load per span, left to right.
PyResult continuous_beam_three_moment(Value spans, Value w);

// Reads and checks the five truss inputs: nodes (rows x y), members (pairs of 1-based node
// names as texts), pin and roller (1-based node numbers) and loads (rows node Fx Fy).
// Answers the Tuple (points, member index pairs, pin index, roller index, loads) with every
// node index 0-based, or a Value error for the first bad input.
PyResult parse_truss(Value nodes, Value members, Value pin, Value roller, Value loads);

PyResult truss_member_forces(Value nodes, Value members, Value pin, Value roller, Value loads);

}  // namespace me
