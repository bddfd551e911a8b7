// The worked examples and refusals of the torsion and pressure-vessel procedures, as
// tables called directly on runtime values.
#pragma once

#include <span>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "procedures/pressure_vessels.h"
#include "procedures/procedure_table.h"
#include "procedures/torsion.h"
#include "../procedures/values.h"

namespace me::test {

struct Procedure {
  const char* key;
  ComputeFn compute;
};
#define MK_PROCEDURE(key) \
  Procedure { #key, &compute_spread<&key> }

using Expected = std::vector<std::pair<const char*, double>>;

// Inputs in reading order; None stands for an optional input given as None.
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

}  // namespace me::test
