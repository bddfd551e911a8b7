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

// INVALID_INPUT "{name}{mark}{value} {says}.": the value as written and what is wrong with it.
SolveResult value_refused(std::string_view name, std::string_view mark, const InputValue& raw, std::string_view says);

// INVALID_INPUT "{name}: {value} is not a finite number." for an infinity or a NaN.
inline SolveResult not_finite_result(std::string_view name, const InputValue& raw) {
  return value_refused(name, ": ", raw, "is not a finite number");
}

// The quantity, or the INVALID_INPUT answer that names the input. A number that is not finite,
// or whose SI value is not, is refused. A `periodic` angle (a direction) of more than one turn in
// a unit whose turn is an exact count (degrees, revolutions) is first taken within one turn.
std::variant<QuantityRead, SolveResult> read_quantity(const Kind& kind, const InputValue& raw, std::string_view name,
                                                      bool periodic = false);

}  // namespace mk
