#pragma once
// The output a request asks for: a target that names none is refused, and an asked output the
// given inputs cannot give is answered with the input it needs, never with a missing value.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/solve_result.h"
#include "pack/model.h"
#include "pack/native.h"

namespace mk {

// INVALID_INPUT listing the outputs when the target names no output of the procedure; nothing
// for an output, for no target and for the empty target.
std::optional<SolveResult> unknown_target(const Procedure& proc, const std::optional<std::string>& target);

// NEEDS_INPUT when the computed outputs lack the asked one, or hold it as no number, because an
// optional input was left out: the omitted optional inputs the output's meaning names ("critical
// stress P_cr/A (with A)"), else, for an output the procedure left out, every omitted optional
// input. Nothing otherwise.
// The computed value of an output, or none when the procedure left it out.
const OutputValue* find_value(const std::vector<OutputValue>& outputs, std::string_view name);

std::optional<SolveResult> asked_output_needs_input(const Procedure& proc, std::string_view asked,
                                                    const std::vector<OutputValue>& outputs, const NativeArgs& given);

}  // namespace mk
