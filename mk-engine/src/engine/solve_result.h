#pragma once
// The result of one solve: its outcome, message, inputs as read and outputs as computed.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "json/value.h"

namespace mk {

namespace outcome {
inline constexpr const char* kSolved = "SOLVED";
inline constexpr const char* kInvalidInput = "INVALID_INPUT";
inline constexpr const char* kNeedsInput = "NEEDS_INPUT";
inline constexpr const char* kInternalError = "INTERNAL_ERROR";
inline constexpr const char* kOutOfScope = "OUT_OF_SCOPE";
inline constexpr const char* kAmbiguous = "AMBIGUOUS";
inline constexpr const char* kUnrecognizedFormat = "UNRECOGNIZED_FORMAT";
}  // namespace outcome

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
  std::string outcome;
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
