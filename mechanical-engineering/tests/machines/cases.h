// Tables of machine-element procedure calls on runtime values, and of solve requests
// through the engine's JSON entry with the built-in model.
#pragma once

#include <span>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "procedures/procedure_table.h"
#include "procedures/procedures.h"
#include "../procedures/values.h"
#include "../stress/solve.h"

namespace me::test {

struct Procedure {
  const char* key;
  ComputeFn compute;
};
#define MK_PROCEDURE(key) \
  Procedure { #key, &compute_spread<&key> }

using Expected = std::vector<std::pair<const char*, double>>;

// Inputs in reading order; Value() stands for an optional input given as None.
struct Solved {
  Procedure procedure;
  std::vector<Value> inputs;
  Expected outputs;  // every output, in order
};

struct Refused {
  Procedure procedure;
  std::vector<Value> inputs;
  const char* message;
};

inline PyResult run(const Procedure& p, std::vector<Value> inputs) {
  return p.compute(std::span<Value>(inputs));
}

inline std::vector<Value> Fs(std::initializer_list<double> xs) {
  std::vector<Value> v;
  for (double x : xs) v.emplace_back(x);
  return v;
}

// The rounded outputs in order, each a Float bit for bit equal to the expected one.
inline void expect_outputs(const PyResult& result, const Expected& expected) {
  ASSERT_TRUE(result.ok()) << result.error().debug_text();
  ASSERT_TRUE(result.value().is_dict()) << show(result.value());
  const auto& items = result.value().dict().items;
  ASSERT_EQ(items.size(), expected.size()) << show(result.value());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE(expected[i].first);
    EXPECT_EQ(items[i].first.str(), expected[i].first);
    EXPECT_IDENTICAL(items[i].second, F(expected[i].second));
  }
}

// One output of a result, by name.
inline Value output(const PyResult& result, const char* name) {
  EXPECT_TRUE(result.ok()) << result.error().debug_text();
  if (!result.ok()) return Value();
  for (const auto& [key, value] : result.value().dict().items)
    if (key.str() == name) return value;
  ADD_FAILURE() << "no output " << name << " in " << show(result.value());
  return Value();
}

inline void expect_solved(const std::vector<Solved>& rows) {
  for (const Solved& row : rows) {
    SCOPED_TRACE(std::string(row.procedure.key) + " " + show(py::new_list(row.inputs)));
    expect_outputs(run(row.procedure, row.inputs), row.outputs);
  }
}

inline void expect_refused(const std::vector<Refused>& rows) {
  for (const Refused& row : rows) {
    SCOPED_TRACE(std::string(row.procedure.key) + " " + show(py::new_list(row.inputs)));
    EXPECT_EQ(err(run(row.procedure, row.inputs)), py::value_error(row.message));
  }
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
