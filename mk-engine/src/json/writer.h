#pragma once
// Writing JSON texts compactly (no white space between tokens).
#include <string>
#include <string_view>

#include "json/value.h"

namespace mk::json {

void write(std::string& out, const Value& v);
std::string to_text(const Value& v);

// A string with the standard escapes: quote, backslash, and control characters.
void write_string(std::string& out, std::string_view s);
// A double by the number texts; an infinity or NaN writes null.
void write_double(std::string& out, double x);

}  // namespace mk::json
