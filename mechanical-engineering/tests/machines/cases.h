// Tables of machine-element procedure calls on runtime values, and of solve requests
// through the engine's JSON entry with the built-in model.
#pragma once

#include "support/direct_cases.h"
#include "../stress/solve.h"

namespace me::test {

inline constexpr double k30deg = 0.5235987755982988;  // 30 degrees in radians

// One output of a result, by name.
inline Value output(const PyResult& result, const char* name) {
  EXPECT_TRUE(result.ok()) << result.error().debug_text();
  if (!result.ok()) return Value();
  for (const auto& [key, value] : result.value().dict().items)
    if (key.str() == name) return value;
  ADD_FAILURE() << "no output " << name << " in " << show(result.value());
  return Value();
}

// A documented form: it solves, and each check (one input changed) solves to other outputs.
using Form = DocumentedForm<Inputs>;

}  // namespace me::test
