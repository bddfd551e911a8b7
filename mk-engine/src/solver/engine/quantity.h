#pragma once
// Reading one quantity of a known kind: a number and a unit of the kind's dimension, to SI.
#include <string>
#include <string_view>
#include <variant>

#include "coerce/input_value.h"
#include "engine/solve_result.h"
#include "engine/solver.h"
#include "pack/model.h"
#include "units/unit.h"

namespace mk {

struct QuantityRead {
  double si = 0.0;
  double number = 0.0;     // as written, before conversion
  std::string unit;        // as written; empty for a bare number
};

// The quantity, or the INVALID_INPUT answer that names the input.
std::variant<QuantityRead, SolveResult> read_quantity(const Kind& kind, const InputValue& raw, std::string_view name);

}  // namespace mk
