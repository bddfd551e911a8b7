#pragma once
// The engine's explanation filler, reached through one place.
#include <optional>
#include <string>
#include <string_view>

#include "explain/explain.h"
#include "json/value.h"

namespace bridge {

inline std::optional<std::string> explain_value_text(const mk::json::Value& v) {
  return mk::explain::explain_value_text(v);
}

inline std::optional<std::string> fill_explanation(std::string_view text, const mk::json::Value& values) {
  return mk::explain::fill_explanation(text, values);
}

}  // namespace bridge
