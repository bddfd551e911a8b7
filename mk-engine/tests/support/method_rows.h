#pragma once
// Rows of the tables of runtime method calls: the method, its arguments and the text a test
// expects of the result (a repr, or an error's debug text).
#include <vector>

#include "py/value.h"

namespace mk::test_support {

// A call on the receiver the table is about.
struct MethodCall {
  const char* name;
  std::vector<py::Value> args;
  const char* want;
};

// A call on a receiver of its own.
struct MethodRow {
  py::Value receiver;
  const char* name;
  std::vector<py::Value> args;
  const char* want;
};

}  // namespace mk::test_support
