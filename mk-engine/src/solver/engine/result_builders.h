#pragma once
// The builders of solve results: the bare answer of an early failure, a capability's refusal,
// the internal error, and the final answer of a procedure with its self-check decision.
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "coerce/input_value.h"
#include "engine/solve_result.h"
#include "engine/solver.h"
#include "engine/value_map.h"
#include "pack/model.h"

namespace mk {

using SiList = std::vector<std::pair<std::string, double>>;

// The largest self-check residual an answer may have and still be shown.
inline constexpr double kResidualTolerance = 1e-9;

// A whole number written without a fraction; beyond 64 bits it saturates.
std::string whole_number_text(double x);

SolveResult unreadable_quantity_result(const InputValue& raw, const Kind& kind, std::string_view name);
// A refusal of the procedure's inputs, said of the output the answer leads with.
SolveResult invalid_input_result(const Procedure& proc, std::string_view lead, const SiList& si,
                                 std::string_view sentence);
SolveResult internal_error_result();

std::vector<OutputValue> collect_outputs(std::vector<NativeOutput> outputs, const Procedure& proc, const Model& model);

// Number inputs (in the order first given) and text inputs, by name.
struct ReadInputs {
  SiList si;
  ValueMap numbers;
  std::vector<std::string_view> units;  // of the number inputs, in the same order
  std::vector<std::pair<std::string, std::string>> texts;
};

// The output an answer leads with: the one asked for when it is an output of the procedure (a
// question about the reaction at A is answered with that reaction first), else the primary.
std::string_view answered_output(const Procedure& proc, const std::optional<std::string>& asked);

// The final answer of a computed procedure: its outputs in their own order, the value, unit,
// "solved_for" and "target" those of the lead output.
SolveResult procedure_result(const Procedure& proc, std::string_view lead, std::vector<OutputValue> outputs,
                             ReadInputs inputs, double residual, const Model& model);

}  // namespace mk
