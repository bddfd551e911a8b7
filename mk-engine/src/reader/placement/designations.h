#pragma once
// "AISI 1040 steel", "Class 30 cast iron": the number of a material's designation is part of its
// name, no value the question states.
#include "placement/fit_stage.h"

namespace mk::ask {

// Takes each plain number written right after a word the model lists as opening a designation, so
// that no reader places it and none quotes it as a value left unread.
void take_designation_numbers(FitState& s);

}  // namespace mk::ask
