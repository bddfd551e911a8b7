#pragma once
// Values given by a magnitude and a direction in a plane ("250 N acting vertically downward", "300 N
// along +x", "80 N at 30 deg to the horizontal"), and points given as a pair of coordinates ("at
// (0.5, 0.2) m"). The directions and the words of the inputs they go to are the model's
// (PlaneWords); a direction the model holds no angle of leaves its value unread.
#include "placement/fit_stage.h"

namespace mk::ask {

// Whether the capability has inputs a direction goes to: a list of angles, or a value's components,
// by the words of its inputs (input order).
bool takes_directions(const PlaneWords& plane, const Procedure& procedure, const std::vector<InputTexts>& inputs);

// Each value with its direction, on a list of magnitudes and a list of their angles, or on the two
// components of one value, with a note that says how. Nothing when a value of the same unit is
// stated without a direction: the reading then refuses with both unplaced.
void read_directed_values(FitState& state);

// "(3, 2) m": a point's two coordinates, on the inputs of the point the words before it name (the
// point a result is taken "about", or the other).
void read_coordinate_pairs(FitState& state);

}  // namespace mk::ask
