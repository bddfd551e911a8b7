// The math module as procedures call it: one-argument functions by their constant name,
// and the few functions of two arguments or of an iterable as operations of their own.
#pragma once

#include <string_view>

#include "py/value.h"

namespace pymath {

// math.<name>(x) for the 32 one-argument functions (sqrt, exp, log, sin, floor, isnan, ...).
// An unknown name is an Unsupported error "math.<name>".
py::PyResult math_call(std::string_view name, const py::Value& x);

py::PyResult math_atan2(const py::Value& y, const py::Value& x);
py::PyResult math_hypot(const py::Value& a, const py::Value& b);
py::PyResult math_copysign(const py::Value& magnitude, const py::Value& sign);
// The correctly rounded sum of an iterable's numbers.
py::PyResult math_fsum(const py::Value& iterable);

}  // namespace pymath
