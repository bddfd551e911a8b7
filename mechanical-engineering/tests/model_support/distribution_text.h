#pragma once
// The embedded distribution text, and how many records of each sort it holds as the JSON
// reader alone counts them: what the model reader must have read, with no hand-kept total.
#include <cstddef>
#include <string_view>

#include "embed/embed.h"
#include "json/reader.h"
#include "pack/model.h"
#include "support/text_model.h"

MK_EMBEDDED(mk_distribution_text)

namespace me::test_support {

// The text read by the engine's model reader alone, without the native entry point.
inline const mk::Model& distribution_model() {
  static const mk::Model m = mk::test_support::load_text_model("distribution", mk_distribution_text());
  return m;
}

// The members or items of the text's top-level field `name`.
inline std::size_t distribution_count(std::string_view name) {
  static const mk::json::Value whole = mk::json::parse(mk_distribution_text()).value();
  const mk::json::Value* v = whole.find(name);
  if (v == nullptr) return 0;
  if (const auto* a = v->as_array()) return a->size();
  if (const auto* o = v->as_object()) return o->size();
  return 0;
}

}  // namespace me::test_support
