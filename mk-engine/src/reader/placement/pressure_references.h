#pragma once
// Pressures measured from different references: "1.5 MPa gauge inside and 1 atm outside" gives the
// outside pressure as the atmosphere itself, an absolute pressure, beside a gauge one.
#include "placement/fit_stage.h"

namespace mk::ask {

// The atmosphere's own pressure written as one ("1 atm") and placed on an input, where the question
// says another pressure is gauge, is taken off with the reason: the two are measured from
// different references, and the capability takes both from one.
void refuse_atmospheres_beside_gauge(FitState& s);

}  // namespace mk::ask
