#pragma once
// Explanation templates: prose with placeholders such as "{out:A}" or "{in:L}", filled from a
// solve's inputs and outputs. A template is filled completely or not at all.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "json/value.h"

namespace mk::explain {

// A placeholder read from the text after its "{": "in", "out", "val" or "unit", the name, and
// the bytes it covers after the "{" up to and including its "}".
struct Placeholder {
  std::string_view prefix;
  std::string_view name;
  std::size_t length = 0;
};

std::optional<Placeholder> read_placeholder(std::string_view after_brace);

// A value as the explanation writes it; none for null, or a list or object that holds one.
std::optional<std::string> explain_value_text(const json::Value& v);

// The template with every placeholder filled from {"inputs": {...}, "outputs": {...}}, where each
// entry is {"value": ..., "unit": ...}; none when any placeholder cannot be filled.
std::optional<std::string> fill_explanation(std::string_view text, const json::Value& values);

}  // namespace mk::explain
