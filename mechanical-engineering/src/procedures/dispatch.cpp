/*
 * Turns a key and named arguments into an outcome: the arguments become a positional list, compute
 * runs on it, and checked_call judges the result.
 */
#include "procedures/dispatch.h"

#include <vector>

#include "procedures/checked.h"
#include "procedures/procedure_table.h"

namespace me {

std::optional<std::vector<Value>> read_inputs(const ProcedureEntry& procedure,
                                              const mk::NativeArgs& args) {
  std::vector<Value> inputs;
  inputs.reserve(procedure.inputs().size());
  for (const InputDecl& input : procedure.inputs()) {
    // An absent optional input still fills its slot, since compute gets values by position,
    // without their symbols.
    if (const mk::CoercedValue* given = args.find(input.symbol))
      inputs.push_back(py::value_from_input(*given));
    else if (input.required())
      return std::nullopt;
    else
      inputs.push_back(input.default_value());
  }
  return inputs;
}

mk::NativeOutcome dispatch_native(std::string_view key, const mk::NativeArgs& args) {
  const ProcedureEntry* procedure = find_procedure_entry(key);
  if (!procedure || !procedure->compute) return mk::NativeOutcome::not_handled();
  std::optional<std::vector<Value>> inputs = read_inputs(*procedure, args);
  if (!inputs) return mk::NativeOutcome::not_handled();
  // An error from compute is passed on untested; checked_call sorts it, or reruns compute on
  // values rebuilt from args.
  return checked_call(*procedure, procedure->compute(*inputs), args);
}

}  // namespace me
