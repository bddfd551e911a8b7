// Procedure calls on runtime values as tables: worked examples with their outputs bit for
// bit, and refusals with their exact sentences.
#pragma once

#include <span>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "model_support/expected_output.h"
#include "model_support/runtime_values.h"
#include "procedures/procedure_table.h"
#include "procedures/procedures.h"

namespace me::test {

// Runs procedures from tables of positional inputs and compares either their whole output dict or
// their error. A test pairs a name with a function through MK_PROCEDURE and puts it in Solved or
// Refused rows; expect_solved and expect_refused then call run on each row and trace its name and
// inputs, so a failure identifies its row. Tests that need a single output use run and output
// themselves.
struct Procedure {
  const char* key;
  ComputeFn compute;
};
// Makes the label and the function pointer from one token, so they cannot disagree. The token must
// name a function visible where the macro is used.
#define MK_PROCEDURE(key) \
  Procedure { #key, &compute_spread<&key> }

struct Solved {
  Procedure procedure;
  std::vector<Value> inputs;
  Expected outputs;
};

struct Refused {
  Procedure procedure;
  std::vector<Value> inputs;
  const char* message;
};

// Takes the vector by value because compute wants a writable span; the caller's row keeps its own
// vector.
inline PyResult run(const Procedure& p, std::vector<Value> inputs) {
  return p.compute(std::span<Value>(inputs));
}

// Makes floats only, so a literal 10 becomes 10.0. Rows with an absent input list their values one
// by one.
inline std::vector<Value> Fs(std::initializer_list<double> xs) {
  std::vector<Value> v;
  for (double x : xs) v.emplace_back(x);
  return v;
}

// One output of a result, by name.
inline Value output(const PyResult& result, const char* name) {
  // A function that returns a value cannot use ASSERT, hence the check and the separate early
  // return.
  EXPECT_TRUE(result.ok()) << result.error().debug_text();
  if (!result.ok()) return Value();
  for (const auto& [key, value] : result.value().dict().items)
    if (key.str() == name) return value;
  ADD_FAILURE() << "no output " << name << " in " << show(result.value());
  return Value();
}

// The rounded outputs in order, each bit for bit equal to the expected one.
inline void expect_outputs(const PyResult& result, const Expected& expected) {
  ASSERT_TRUE(result.ok()) << result.error().debug_text();
  ASSERT_TRUE(result.value().is_dict()) << show(result.value());
  const auto& items = result.value().dict().items;
  // Must come before the loop, which indexes both sequences by the same i.
  ASSERT_EQ(items.size(), expected.size()) << show(result.value());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE(expected[i].name);
    EXPECT_EQ(items[i].first.str(), expected[i].name);
    // Text is tested first, then list, else number. Numbers are compared as floats, so an integer
    // output fails even when its value is equal.
    if (expected[i].text)
      EXPECT_IDENTICAL(items[i].second, S(expected[i].text));
    else if (expected[i].is_list)
      EXPECT_IDENTICAL(items[i].second, FL(expected[i].list));
    else
      EXPECT_IDENTICAL(items[i].second, F(expected[i].number));
  }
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
    // If the call succeeds, err supplies an Other error that shows the value, so the row fails
    // with a readable message.
    EXPECT_EQ(err(run(row.procedure, row.inputs)), py::value_error(row.message));
  }
}

}  // namespace me::test
