// Tables of machine-element procedure calls on runtime values, and of solve requests
// through the engine's JSON entry with the built-in model.
#pragma once

#include "model_support/direct_cases.h"
#include "model_support/solve_client.h"
#include "model_support/solve_rows.h"

namespace me::test {

inline constexpr double k30deg = 0.5235987755982988;  // 30 degrees in radians

// A documented form: it solves, and each check (one input changed) solves to other outputs.
using Form = DocumentedForm<Inputs>;

}  // namespace me::test
