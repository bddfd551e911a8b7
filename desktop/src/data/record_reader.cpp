/*
 * Words the type faults of the strict readers, naming the kind that was found and then what the
 * record rule wanted.
 */
#include "data/record_reader.h"

namespace {

// What a value is, as the readers' error messages name it.
std::string_view json_kind_name(const mk::json::Value& value) {
  using Type = mk::json::Value::Type;
  switch (value.type()) {
    case Type::Null: return "null";
    case Type::Bool: return "boolean";
    case Type::Number: return "number";
    case Type::String: return "string";
    case Type::Array: return "sequence";
    case Type::Object: return "map";
  }
  // Reached only by a type outside the enumerators above; each of those returns from its case.
  return "value";
}

}  // namespace

std::string invalid_type(const mk::json::Value& value, std::string_view expected) {
  std::string message = "invalid type: ";
  message += json_kind_name(value);
  message += ", expected ";
  message += expected;
  return message;
}
