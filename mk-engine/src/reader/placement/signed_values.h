#pragma once
// A value whose own words give it a sign ("an axial compression of 200 kN", "200 kN in
// compression") placed on an input whose meaning fixes which sign is which ("axial force (tension
// positive)"): a value said to be of the other sign than the input's positive one is taken
// negative, and the reading says so.
#include "placement/fit_stage.h"

namespace mk::ask {

// After every value is placed.
void read_signed_values(FitState& state);

}  // namespace mk::ask
