// The runtime operations the procedures compute with, gathered in one place so a
// procedure file includes one header.
#pragma once

#include "py/builtins.h"
#include "py/compare.h"
#include "py/convert.h"
#include "py/engine_data.h"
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

}  // namespace me
