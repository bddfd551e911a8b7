#pragma once
// Angles of a turning part measured from the points it passes. An angle input whose meaning names
// one of the model's turning points ("top dead centre at 0") is measured from it; a question that
// measures the angle on past another point ("30 deg past bottom dead centre") or back to one ("45
// deg before top dead centre") gives the angle from that point, and the reading converts it by
// where the two points stand on the turn, saying so.
#include "placement/fit_stage.h"

namespace mk::ask {

// After every value is placed and before positions are read: each such angle converted.
void read_turning_points(FitState& state);

}  // namespace mk::ask
