// The methods that method calls reach on Pattern and Match receivers.
#pragma once

#include <span>
#include <string_view>

#include "py/value.h"

namespace py {

// match, search, split and sub; Unsupported "re.{}" for any other name.
PyResult call_pattern_method(const Value& pattern, std::string_view name, std::span<const Value> args);

// The Match methods (group, groups, start, end, span), receiving the call unchanged.
PyResult call_match_method(const Value& match, std::string_view name, std::span<const Value> args);

}  // namespace py
