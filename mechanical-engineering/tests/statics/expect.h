// Reading a procedure's result on runtime values against a table row: the outputs through
// the shared expect_outputs, a refusal by its sentence.
#pragma once

#include <gtest/gtest.h>

#include "../procedures/values.h"
#include "support/direct_cases.h"

namespace me::test {

inline void expect_refused(const PyResult& result, const char* message) {
  EXPECT_EQ(err(result), py::value_error(message));
}

}  // namespace me::test
