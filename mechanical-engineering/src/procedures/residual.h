// The comparison of two runs' outputs and the texts of the wrappers' diagnostic lines.
#pragma once

#include <string>

#include "procedures/runtime.h"

namespace me {

// How far b (the second run's value) lies from a (the first run's): 0.0 when equal, the
// difference relative to the larger magnitude, +inf when they cannot be compared, NaN
// when an infinity is involved. Errors other than failed conversions pass on.
PyResult value_residual(const Value& a, const Value& b);

// An error's diagnostic text: Kind, or Kind("message") for the kinds with a message.
std::string error_debug_fmt(const PyError& e);

}  // namespace me
