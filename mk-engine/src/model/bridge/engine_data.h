// The border between the runtime and the engine around it: coerced inputs become values
// before a procedure runs, and output values become JSON values afterwards.
#pragma once

#include "coerce/coerced_value.h"
#include "json/value.h"
#include "py/value.h"

namespace py {

Value value_from_input(const mk::CoercedValue& input);
// Never fails: what JSON cannot hold (NaN, infinities, functions, over-long integers)
// becomes null.
mk::json::Value value_to_json(const Value& v);

}  // namespace py
