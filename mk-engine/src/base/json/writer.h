#pragma once
// Writing JSON texts compactly (no white space between tokens).
#include <string>
#include <string_view>

#include "json/styled_text.h"
#include "json/value.h"

namespace mk::json {

void write(std::string& out, const Value& v);
std::string to_text(const Value& v);

// A string with the standard escapes: quote, backslash, and control characters.
void write_string(std::string& out, std::string_view s);
// A double by the number texts; an infinity or NaN writes null.
void write_double(std::string& out, double x);
// A member's key and colon, after a comma unless it is the object's first member.
void write_key(std::string& out, std::string_view key, bool first = false);
// A member whose value is a string, after a comma unless it is the object's first member.
void write_text_member(std::string& out, std::string_view key, std::string_view text, bool first = false);
// An array of the items, each written by write_item(item).
template <class Items, class WriteItem>
void write_array(std::string& out, const Items& items, WriteItem write_item) {
  write_items(out, '[', ']', ",", items, write_item);
}

}  // namespace mk::json
