#pragma once
// JSON values and texts shown the way Python's repr shows them, for messages about a user's input.
#include <string>
#include <string_view>

#include "json/value.h"

namespace mk::json {

// A text quoted and escaped as a Python text literal: 'abc', "a'b", 'a\tb'.
std::string str_repr(std::string_view s);
void append_str_repr(std::string& out, std::string_view s);

// None, True, False, numbers, quoted texts, [lists] and {mappings}.
std::string input_value_repr(const Value& v);
void append_input_value_repr(std::string& out, const Value& v);

}  // namespace mk::json
