#include "data/record_reader.h"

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
  return "value";
}
