#pragma once
// "Shear stress at 10 mm radius?": a length said in the asked words right after "at" is the point
// of the member the result is asked at, not one of the member's sizes.
#include "placement/fit_stage.h"

namespace mk::ask {

// A length written right after "at" in the asked clause ("at 10 mm radius", "at a radius of 100 mm",
// "at r = 75 mm") and placed on an input is taken off again with the reason, unless the input's
// meaning names such a point ("radius at which to evaluate").
void refuse_sizes_at_the_asked_point(FitState& s);

}  // namespace mk::ask
