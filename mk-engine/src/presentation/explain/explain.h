#pragma once
// Explanation templates: prose with placeholders such as "{out:A}" or "{in:L}", filled from a
// solve's inputs and outputs. A template is filled completely or not at all.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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
// entry is {"value": ..., "unit": ...}; none when any placeholder cannot be filled. A value is
// written with its unit, unless the template writes that unit right after the placeholder
// ("{out:f} Hz" gives "6.3 Hz", never "6.3 Hz Hz").
std::optional<std::string> fill_explanation(std::string_view text, const json::Value& values);

// The template without the sentences that hold a placeholder naming one of `names` (a
// sentence ends at a full stop and a blank, or at the end). The caller names the entries a
// solve leaves out on purpose, such as an optional input left blank, so that the rest of the
// template can still be filled.
std::string without_sentences_naming(std::string_view text, const std::vector<std::string>& names);

}  // namespace mk::explain
