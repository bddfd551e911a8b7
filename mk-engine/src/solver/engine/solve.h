#pragma once
// Solving one capability: its inputs read and checked, quantities converted to SI, typed inputs
// coerced, conditions tested, and the procedure computed by the model's native entry point or
// from its formulas. Every failure is an outcome in the result; nothing is thrown.
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "coerce/input_value.h"
#include "engine/solve_result.h"
#include "pack/model.h"

namespace mk {

using InputList = std::vector<std::pair<std::string, InputValue>>;

// The target of a relation is the quantity solved for; the target of a procedure, when it is
// one of its outputs, is the output the answer leads with (its value, unit and "solved_for").
SolveResult solve(const Model& model, std::string_view key, const InputList& inputs,
                  const std::optional<std::string>& target);

// A plain number: a text such as "3/4" or "1 000", an integer, a double, or a JSON boolean.
std::optional<double> read_plain_number(const InputValue& raw);

}  // namespace mk
