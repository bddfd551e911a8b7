// Reading a procedure's result on runtime values against a table row.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../procedures/values.h"

namespace me::test {

// An expected output: its name and a Float, or a List of Floats, bit for bit.
struct Want {
  Want(const char* n, double x) : name(n), value(F(x)) {}
  Want(const char* n, std::initializer_list<double> xs) : name(n), value(FL(xs)) {}
  const char* name;
  Value value;
};

inline void expect_outputs(const PyResult& result, const std::vector<Want>& want) {
  ASSERT_TRUE(result.ok()) << result.error().debug_text();
  ASSERT_TRUE(result.value().is_dict()) << show(result.value());
  const auto& items = result.value().dict().items;
  ASSERT_EQ(items.size(), want.size()) << show(result.value());
  for (std::size_t i = 0; i < want.size(); ++i) {
    SCOPED_TRACE(want[i].name);
    EXPECT_EQ(items[i].first.str(), want[i].name);
    EXPECT_IDENTICAL(items[i].second, want[i].value);
  }
}

inline void expect_refused(const PyResult& result, const char* message) {
  EXPECT_EQ(err(result), py::value_error(message));
}

}  // namespace me::test
