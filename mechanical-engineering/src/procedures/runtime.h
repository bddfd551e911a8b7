// The runtime operations the procedures compute with, gathered in one place so a
// procedure file includes one header.
#pragma once

#include <cstdint>
#include <limits>

#include "bridge/engine_data.h"
#include "num/constants.h"
#include "py/builtins.h"
#include "py/compare.h"
#include "py/convert.h"
#include "py/methods.h"
#include "py/operators.h"
#include "py/power.h"
#include "py/text.h"
#include "py/value.h"
#include "pyfmt/format_value.h"
#include "pymath/math_module.h"

namespace me {

using py::PyError;
using py::PyResult;
using py::Status;
using py::Value;

// An Int value, as an index or a count.
inline Value int_value(int64_t n) { return Value(n); }

// Constants the formulas share.
using num::kPi;
inline constexpr double kMega = 1000000.0;  // Pa per MPa
inline constexpr double kInf = std::numeric_limits<double>::infinity();

}  // namespace me
