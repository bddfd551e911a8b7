#pragma once
// What the strict readers of the bundled catalog and model pack share: the text read as a JSON
// value that keeps every member of an object as written (so that a field given twice can be
// refused), the names of the kinds of values in their messages, and the lookup of an object's
// listed keys.
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "json/reader.h"
#include "json/value.h"

// Reads a bundled text: its JSON value, then its records by `(reader.*read)(root, out)`.
// Either fault leaves `out` empty and its description in `error`.
template <class Reader, class Records>
bool read_json_records(std::string_view text, Reader& reader, bool (Reader::*read)(const mk::json::Value&, Records&),
                       Records& out, std::string& error) {
  auto root = mk::json::parse(text, mk::json::RepeatedKeys::EveryMember);
  if (!root.ok()) {
    error = root.error();
    return false;
  }
  if (!(reader.*read)(*root, out)) {
    out = Records{};
    error = reader.error();
    return false;
  }
  return true;
}

// The fault of a value of another kind than the record rule wants: "invalid type: number,
// expected a string".
std::string invalid_type(const mk::json::Value& value, std::string_view expected);

// The values of an object's listed keys, by position in `names` (nullptr where absent);
// keys not listed are passed over. A listed key that occurs twice is a fault: its member's
// index is given back.
template <std::size_t N>
std::optional<std::size_t> find_listed_keys(const mk::json::Object& object, const std::array<std::string_view, N>& names,
                                            std::array<const mk::json::Value*, N>& found) {
  found.fill(nullptr);
  for (std::size_t i = 0; i < object.size(); ++i) {
    for (std::size_t f = 0; f < N; ++f) {
      if (object[i].key != names[f]) continue;
      if (found[f]) return i;
      found[f] = &object[i].value;
    }
  }
  return std::nullopt;
}
