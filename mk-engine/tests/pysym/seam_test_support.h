#pragma once
// Symbolic runtime values built and called the way the symbolic tests need them.
#include <vector>

#include "py/methods.h"
#include "pysym/seam.h"

namespace py::testing {

inline Value symbol(const char* name) { return expr_to_value(sym::Expr::symbol(name)); }

inline PyResult method(const Value& receiver, const char* name, std::vector<Value> args) {
  return call_method(receiver, name, args);
}

// One row of a table of method calls: the receiver, the method, its arguments and the text
// the test expects of the result.
struct MethodCase {
  Value receiver;
  const char* name;
  std::vector<Value> args;
  const char* want;
};

}  // namespace py::testing
