#pragma once
// Reading a solve's answer as figures need it, and rebuilding the request's inputs with one
// value changed for a re-solve.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/solve_result.h"
#include "figures/records.h"
#include "pack/model.h"

namespace mk::figures {

std::vector<AnswerValue> answer_values(const Model& model, std::string_view key, const SolveResult& result);
// The number a series plots in one solve's answers: the first answer of its name, whole or the
// entry at its index, when that is a finite number.
std::optional<double> series_number(const std::vector<AnswerValue>& answers, const SeriesRef& ref);

// The inputs with the candidate's number set to x, written back into the input's text.
RequestInputs inputs_with_number(const RequestInputs& inputs, const SweepCandidate& candidate, double x);
// The inputs with every input of this name set to the text.
RequestInputs inputs_with_text(const RequestInputs& inputs, std::string_view name, std::string text);

}  // namespace mk::figures
