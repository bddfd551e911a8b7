// The method sets of each receiver kind, reached through call_method.
#pragma once

#include <span>
#include <string_view>

#include "py/value.h"

namespace py {

PyResult str_method(const Value& s, std::string_view name, std::span<const Value> args);
PyResult list_method(const Value& list, std::string_view name, std::span<const Value> args);
// index and count of a List or a Tuple.
PyResult sequence_method(const Value& seq, std::string_view name, std::span<const Value> args);
PyResult dict_method(const Value& dict, std::string_view name, std::span<const Value> args);
PyResult set_method(const Value& set, std::string_view name, std::span<const Value> args);

// Unsupported "<prefix><name>": the error for a name the receiver's kind does not have.
PyError no_such_method(std::string_view prefix, std::string_view name);

}  // namespace py
