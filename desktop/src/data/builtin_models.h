#pragma once
// The models built into this program, in a fixed order; a position here is a model index.
#include <string_view>

struct BuiltinModel {
  std::string_view id;
};

inline constexpr BuiltinModel BUILTIN_MODELS[] = {
    {"mechanical_engineering"},
};

inline bool is_builtin_model(std::string_view id) {
  for (const BuiltinModel& m : BUILTIN_MODELS) {
    if (m.id == id) return true;
  }
  return false;
}
