// Reading a procedure's result on runtime values against a table row: the outputs through
// the shared expect_outputs, a refusal by its sentence.
#pragma once

#include <gtest/gtest.h>

#include "model_support/direct_cases.h"
#include "model_support/runtime_values.h"

namespace me::test {

inline void expect_refused(const PyResult& result, const char* message) {
  EXPECT_EQ(err(result), py::value_error(message));
}

}  // namespace me::test
