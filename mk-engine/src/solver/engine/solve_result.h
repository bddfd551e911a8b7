#pragma once
// The result of one solve: its outcome, message, inputs as read and outputs as computed.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "json/value.h"

namespace mk {

// How a solve or a reading ends. The engine and the window hold these; the code texts
// ("SOLVED", ...) appear only where a JSON answer is written or read.
enum class Outcome : std::uint8_t {
  Solved,
  InvalidInput,
  NeedsInput,
  InternalError,
  OutOfScope,        // solving a relation, and the question reader
  Ambiguous,         // solving a relation, and the question reader
  UnrecognizedFormat,  // the question reader, and a request that is not JSON
};

// The outcome's code as the answers write it.
constexpr std::string_view outcome_text(Outcome o) {
  switch (o) {
    case Outcome::Solved: return "SOLVED";
    case Outcome::InvalidInput: return "INVALID_INPUT";
    case Outcome::NeedsInput: return "NEEDS_INPUT";
    case Outcome::InternalError: return "INTERNAL_ERROR";
    case Outcome::OutOfScope: return "OUT_OF_SCOPE";
    case Outcome::Ambiguous: return "AMBIGUOUS";
    case Outcome::UnrecognizedFormat: return "UNRECOGNIZED_FORMAT";
  }
  return "INTERNAL_ERROR";
}

// The outcome a code names; none for a text that names none.
constexpr std::optional<Outcome> outcome_named(std::string_view text) {
  for (Outcome o : {Outcome::Solved, Outcome::InvalidInput, Outcome::NeedsInput, Outcome::InternalError,
                    Outcome::OutOfScope, Outcome::Ambiguous, Outcome::UnrecognizedFormat})
    if (outcome_text(o) == text) return o;
  return std::nullopt;
}

struct OutputValue {
  std::string name;   // the output key as the procedure returned it
  json::Value value;
  std::string unit;   // the SI unit text of the output's kind; empty for a plain number
  bool operator==(const OutputValue&) const = default;
};

struct InputRecord {
  std::string name;
  std::string unit;    // the SI unit text of the input's kind; empty for a plain number or a text
  double number = 0;   // the SI value; NaN for a text input
  std::string text;    // the text of a text input; empty for a number input
};

struct SolveResult {
  std::optional<double> value;  // only when solved
  Outcome outcome = Outcome::InternalError;
  std::string message;
  std::vector<std::pair<std::string, double>> si;
  std::vector<OutputValue> values;
  std::string phrase;
  std::vector<std::string> assumptions;
  std::string name;
  std::string equation;
  std::vector<InputRecord> input_records;  // not written to the response
  std::optional<std::string> unit;
  std::optional<std::string> solved_for;
  std::optional<std::string> target;
};

// Every field is held by value, so a copy shares nothing with its original.
inline SolveResult clone_solve_result(const SolveResult& r) { return r; }

}  // namespace mk
