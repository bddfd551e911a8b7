#pragma once
// One field of a JSON response as a test compares it: a text as it is, any other value as
// its JSON text, and "<absent>" for a field the response leaves out.
#include <string>
#include <string_view>

#include "json/value.h"
#include "json/writer.h"

namespace mk::test_support {

inline std::string response_field(const json::Value& v, std::string_view key) {
  const json::Value* f = v.find(key);
  if (!f) return "<absent>";
  if (const std::string* s = f->as_string()) return *s;
  return json::to_text(*f);
}

}  // namespace mk::test_support
