#pragma once
// Reading a JSON text into a Value. Only JSON white space may follow the value.
#include <string_view>

#include "json/value.h"
#include "util/or_error.h"

namespace mk::json {

// Deeper nesting than this is refused, so no text can exhaust the stack.
inline constexpr std::size_t kMaxDepth = 1000;

// On failure the text is "{} at line {} column {}": what is wrong, and where it was found
// (lines and columns counted from 1, columns in characters).
OrError<Value> parse(std::string_view text);

}  // namespace mk::json
