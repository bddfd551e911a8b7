#pragma once
// JSON values and texts shown the way Python's repr shows them, for messages about a user's input.
#include <string>
#include <string_view>

#include "json/value.h"

namespace mk::json {

// A text quoted and escaped as a Python text literal: 'abc', "a'b", 'a\tb'.
std::string str_repr(std::string_view s);
void append_str_repr(std::string& out, std::string_view s);

// A user's text quoted for a message: the whole text up to 200 characters; a longer one
// by its first 200, with the cut marked: 'abc'... (the first 200 of 5000 characters).
std::string quoted_excerpt(std::string_view s);
// A repr (of a list, say) cut the same way when it is longer than 200 characters.
std::string repr_excerpt(std::string repr);

// None, True, False, numbers, quoted texts, [lists] and {mappings}.
std::string input_value_repr(const Value& v);
void append_input_value_repr(std::string& out, const Value& v);

}  // namespace mk::json
