#pragma once
// Reading a JSON text into a Value. Only JSON white space may follow the value.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "json/value.h"
#include "util/or_error.h"

namespace mk::json {

// Deeper nesting than this is refused, so no text can exhaust the stack.
inline constexpr std::size_t kMaxDepth = 1000;

// How an object that writes a key more than once is read: by default the key keeps its first
// place and its last value; a reader that refuses repeated keys asks for every member as written.
enum class RepeatedKeys : std::uint8_t { LastValue, EveryMember };

// On failure the text is "{} at line {} column {}": what is wrong, and where it was found
// (lines and columns counted from 1, columns in characters).
OrError<Value> parse(std::string_view text, RepeatedKeys repeated = RepeatedKeys::LastValue);

// Reading a text that anyone may send: at most `most_values` values are built (every number,
// text, true, false, null, array and object counts one), and the reading stops at the first
// value beyond them, so the cost of a reading is bounded by the bound and not by the text.
struct BoundedRead {
  OrError<Value> value;
  bool beyond_bound = false;  // the failure is the bound, not a fault of the text
};
BoundedRead parse_bounded(std::string_view text, std::size_t most_values);

}  // namespace mk::json
