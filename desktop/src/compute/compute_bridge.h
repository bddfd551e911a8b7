#pragma once
// One filled form through the engine's JSON solve entry: the request text, the timed solve,
// and the answer read into the rows, phrase, assumptions and explanation the window shows.
// Runs on a worker thread and never fails: every problem is an outcome of the result.
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "compute/form.h"
#include "data/builtin_models.h"
#include "engine/solve_result.h"
#include "json/value.h"

struct ValueRow {
  std::string name;
  std::string meaning;
  std::string text;   // as the explanation writes it
  std::string exact;  // the value's own text
  std::string unit;   // "1" is kept as empty
};

struct ComputeResult {
  // The engine's outcome; an answer without one it writes is an internal error.
  mk::Outcome outcome = mk::Outcome::InternalError;
  std::string message;
  std::vector<ValueRow> rows;
  std::string phrase;
  std::vector<std::string> assumptions;
  std::optional<std::string> explanation;
  double ms = 0.0;  // the engine call alone

  bool solved() const { return outcome == mk::Outcome::Solved; }
};

struct ComputeAnswer {
  ComputeResult result;
  std::string request;  // the request text sent, for the figures of the same solve
};

// A form as the engine and the explanation filler read it: the request text holds every
// non-blank row but the target's, each value a string; the explanation's inputs object
// holds the same rows as {"value", "unit"} entries with booleans and numbers read, a number of
// a kind without a unit given the display unit its label names ("segment lengths in mm").
struct SolveRequest {
  std::string text;
  mk::json::Value explained_inputs;
};

SolveRequest build_solve_request(const CapabilityForm& form);

// An input value as the explanation reads it: a boolean, an integer, a finite number, or
// the text itself. `value` is already trimmed.
mk::json::Value explanation_input_value(std::string_view value, std::string_view input_type);

ComputeAnswer compute_request(const BuiltinModel& model, const CapabilityForm& form);

// The engine's answer text read against the form it was asked for (everything but `ms`);
// `model_id` chooses the pack whose output meanings and templates are used.
ComputeResult read_solve_answer(std::string_view model_id, const CapabilityForm& form,
                                const mk::json::Value& explained_inputs, std::string_view answer);
