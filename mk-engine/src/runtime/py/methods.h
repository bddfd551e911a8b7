// Method calls: receiver.name(args...) compiled into one call that selects the method by
// the receiver's kind and the name, and runs it. Methods take positional arguments only;
// arguments beyond those a method reads are ignored.
#pragma once

#include <span>
#include <string_view>

#include "py/value.h"

namespace py {

PyResult call_method(const Value& receiver, std::string_view name, std::span<const Value> args);

// The argument at position i, or Type "<method>() missing an argument".
PyResult method_arg(std::span<const Value> args, size_t i, std::string_view method);
// The argument at position i as a text: Type "missing argument" when absent, Type
// "a str is required" when it is not a Str. The view lives as long as the argument.
Result<std::string_view> text_arg(std::span<const Value> args, size_t i);

}  // namespace py
