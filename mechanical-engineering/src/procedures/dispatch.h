// The model's native entry point: the single door from the solver to the procedures.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "pack/native.h"
#include "procedures/procedure_table.h"

namespace me {

// Selects the procedure by its key, reads its declared inputs from `args` in reading
// order (an absent optional input takes its default), runs it and its checked-call
// wrapper. NotHandled for an unknown key, a procedure not built, or a missing required input.
// The procedure's input values in reading order, or nothing when a required one is absent.
std::optional<std::vector<Value>> read_inputs(const ProcedureEntry& procedure,
                                              const mk::NativeArgs& args);

mk::NativeOutcome dispatch_native(std::string_view key, const mk::NativeArgs& args);

}  // namespace me
