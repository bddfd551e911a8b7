#pragma once
// A unit stated once for a run of bare numbers: after them ("sx = 80, sy = -40, txy = 30 (all
// MPa)", "..., all in MPa", "both in mm") or before them, ending with a colon ("Stresses in MPa:
// sx = 80, sy = -40", "Lengths (mm): ..."). It is the unit of every number of its sentence on that
// side of it that has no unit of its own.
#include <cstddef>
#include <optional>
#include <vector>

#include "tokens/text_readers.h"
#include "tokens/token.h"

namespace mk::ask {

// The unit stated for the run that holds the number at `value`, which has no unit of its own; it
// takes no tokens after the number.
std::optional<UnitReading> unit_for_run(const std::vector<Token>& tokens, std::size_t value);

}  // namespace mk::ask
