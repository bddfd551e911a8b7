#pragma once
// Symbolic runtime values built and called the way the symbolic tests need them.
#include <vector>

#include "py/methods.h"
#include "pysym/symbolic_values.h"
#include "support/method_rows.h"

namespace py::testing {

using mk::test_support::MethodCall;
using mk::test_support::MethodRow;

inline Value symbol(const char* name) { return expr_to_value(sym::Expr::symbol(name)); }

// The symbolic module's S() of a text: the expression the text reads as.
inline Value S(const char* text) { return sympy_call("S", std::vector<Value>{new_str(text)}).value(); }

inline PyResult method(const Value& receiver, const char* name, std::vector<Value> args) {
  return call_method(receiver, name, args);
}

}  // namespace py::testing
