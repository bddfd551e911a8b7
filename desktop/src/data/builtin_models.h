#pragma once
// The models built into this program, in a fixed order; a position here is a model index.
#include <string_view>

#include "pack/model.h"

struct BuiltinModel {
  std::string_view id;
  // The engine's shared, read-only record of the model, built on first use.
  const mk::Model& (*model)();
  // The model pack text: what the window shows of each capability.
  std::string_view (*pack_json)();
};

// The built-in model pack text of the mechanical engineering model.
std::string_view mechanical_engineering_pack_text();

extern const BuiltinModel BUILTIN_MODELS[1];

// The built-in model with this id, or none.
inline const BuiltinModel* find_builtin_model(std::string_view id) {
  for (const BuiltinModel& m : BUILTIN_MODELS) {
    if (m.id == id) return &m;
  }
  return nullptr;
}

inline bool is_builtin_model(std::string_view id) { return find_builtin_model(id) != nullptr; }
