#pragma once
// Reading the engine's JSON answers leniently: a member that is absent, or of another type,
// reads as nothing or as empty, never as an error.
#include <string>
#include <string_view>
#include <vector>

#include "json/value.h"

// The member when it is a string; nullptr otherwise (also when `object` is no object).
inline const std::string* string_field(const mk::json::Value& object, std::string_view key) {
  const mk::json::Value* v = object.find(key);
  return v ? v->as_string() : nullptr;
}

// The member's text, or empty.
inline std::string text_field(const mk::json::Value& object, std::string_view key) {
  const std::string* s = string_field(object, key);
  return s ? *s : std::string();
}

// The string elements of an array member, in order; other elements are passed over.
inline std::vector<std::string> text_items(const mk::json::Value& object, std::string_view key) {
  std::vector<std::string> out;
  const mk::json::Value* list = object.find(key);
  if (!list || !list->as_array()) return out;
  for (const mk::json::Value& v : *list->as_array()) {
    if (const std::string* s = v.as_string()) out.push_back(*s);
  }
  return out;
}
