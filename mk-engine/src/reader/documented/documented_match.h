#pragma once
// A question matched token for token against a documented question, its slots read back into
// input values.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "coerce/input_value.h"
#include "documented/documented_question.h"

namespace mk::ask {

using MatchedInputs = std::vector<std::pair<std::string, InputValue>>;

// `tokens` is the span of the question that trim_question kept.
std::optional<MatchedInputs> match_documented_question(const DocumentedQuestion& dq,
                                                       const std::vector<Token>& tokens);

// A word whose case matters: not a stop word, and at most two characters long or with an
// upper-case letter after its first character ("E", "kN", "MPa").
bool is_symbol_like(const Token& token);

json::Value input_value_to_json(const InputValue& value);

}  // namespace mk::ask
