#pragma once
// The engine's explanation filler, reached through one place. Until the engine carries its
// explanation module, a value is written as its JSON text and no template is filled, so
// answers come without prose.
#include <optional>
#include <string>
#include <string_view>

#include "json/value.h"
#include "json/writer.h"

#if __has_include("explain/explain.h")
#include "explain/explain.h"
#define MORKAT_HAS_EXPLANATIONS 1
#else
#define MORKAT_HAS_EXPLANATIONS 0
#endif

namespace bridge {

inline std::optional<std::string> explain_value_text(const mk::json::Value& v) {
#if MORKAT_HAS_EXPLANATIONS
  return mk::explain::explain_value_text(v);
#else
  if (const std::string* s = v.as_string()) return *s;
  return mk::json::to_text(v);
#endif
}

inline std::optional<std::string> fill_explanation(std::string_view text, const mk::json::Value& values) {
#if MORKAT_HAS_EXPLANATIONS
  return mk::explain::fill_explanation(text, values);
#else
  (void)text, (void)values;
  return std::nullopt;
#endif
}

}  // namespace bridge
