// Tables of machine-element procedure calls on runtime values, and of solve requests
// through the engine's JSON entry with the built-in model.
#pragma once

#include <string>
#include <vector>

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
struct Form {
  const char* key;
  Inputs inputs;
  std::vector<Inputs> checks;
};

inline std::vector<double> numbers(const Response& r) {
  std::vector<double> xs;
  for (const auto& [name, value] : r.values)
    if (value.is_number()) xs.push_back(*value.as_number()->as_f64());
  return xs;
}

inline void expect_form(const Form& form) {
  SCOPED_TRACE(request(form.key, form.inputs));
  Response base = solve(form.key, form.inputs);
  ASSERT_EQ(base.outcome, "SOLVED") << base.message;
  for (const Inputs& check : form.checks) {
    SCOPED_TRACE(request(form.key, check));
    Response changed = solve(form.key, check);
    ASSERT_EQ(changed.outcome, "SOLVED") << changed.message;
    EXPECT_NE(numbers(changed), numbers(base));
  }
}

}  // namespace me::test
