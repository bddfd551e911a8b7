#pragma once
// What the question reader answers: the plain responses, the alternatives offered, and the
// answer built for one chosen reading, solved when it is complete.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "candidates/reading.h"
#include "json/value.h"
#include "pack/model.h"

namespace mk::ask {

// The outcome's code as a JSON text.
json::Value outcome_value(Outcome outcome);
// {"outcome", "capability": null, "inputs": {}, "target": null, "message"}.
json::Value reader_response(Outcome outcome, std::string_view message);

// (name, "formula") for a relation, (name, "procedure") for a procedure, empty texts otherwise.
std::pair<std::string, std::string> find_capability(const Model& model, std::string_view key);

// One {"capability", "name"} entry per key, in order.
json::Array alternatives_list(const Model& model, const std::vector<std::string>& keys);

InputValue clone_input_value(const InputValue& value);
InputList clone_named_inputs(const InputList& inputs);

// The reading response: what was read and its request, then either what it lacks
// ("NEEDS_INPUT") or the solver's answer to the request.
json::Value build_answer(const Model& model, const CandidateReading& reading, std::string_view reading_name,
                         json::Array alternatives);

// The solver's result as the "answer" object.
json::Value answer_object(const SolveResult& result);

// Turns a reading response into "AMBIGUOUS" with this message; the solver's answer goes.
void make_ambiguous(json::Value& response, std::string message);

}  // namespace mk::ask
