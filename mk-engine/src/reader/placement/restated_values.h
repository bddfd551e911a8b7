#pragma once
// "half a turn (180 degrees)", "2 m (2000 mm)": a value written again in brackets right after
// itself, in another unit of its kind, is one value, not two.
#include "placement/fit_stage.h"

namespace mk::ask {

// Takes the value in brackets that restates the one before it, so that no reader places it.
void take_restated_values(FitState& s);

}  // namespace mk::ask
