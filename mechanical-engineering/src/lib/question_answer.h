// The question reader over the program's own model record, for the desktop's question box,
// its --ask option and the self-test.
#pragma once

#include <string>
#include <string_view>

#include "json/value.h"

namespace me {

// The reader's response object for a question typed in words; builds the model record first
// when it does not exist yet. Never fails: every refusal is an outcome in the response.
mk::json::Value answer_question(std::string_view question);

// The same response as a compact JSON text.
std::string answer_question_json(std::string_view question);

}  // namespace me
