/*
 * Dispatches a method call on the receiver's kind to the function holding that kind's methods, and
 * supplies the argument checks and the unknown-method error those functions can share. The name
 * itself is examined here only for index and count.
 */
#include "py/methods.h"

#include <string>

#include "py/method_sets.h"
#include "pyre/methods.h"
#include "pysym/methods.h"

namespace py {

PyError no_such_method(std::string_view prefix, std::string_view name) {
  return unsupported_error(std::string(prefix) + std::string(name));
}

PyResult method_arg(std::span<const Value> args, size_t i, std::string_view method) {
  if (i >= args.size()) return type_error(std::string(method) + "() missing an argument");
  return args[i];
}

// The view points into the argument's own text, so args must outlive its use.
Result<std::string_view> text_arg(std::span<const Value> args, size_t i) {
  if (i >= args.size()) return type_error("missing argument");
  if (!args[i].is_str()) return type_error("a str is required");
  return args[i].str();
}

PyResult call_method(const Value& receiver, std::string_view name, std::span<const Value> args) {
  // Taken before the switch, so list_method is not asked for these two names. Tuple has no case
  // below, so any other name on a tuple ends in the default error.
  if ((receiver.is_list() || receiver.is_tuple()) && (name == "index" || name == "count"))
    return sequence_method(receiver, name, args);
  switch (receiver.kind()) {
    case Kind::Str: return str_method(receiver, name, args);
    case Kind::List: return list_method(receiver, name, args);
    case Kind::Dict: return dict_method(receiver, name, args);
    case Kind::Set: return set_method(receiver, name, args);
    case Kind::Pattern: return call_pattern_method(receiver, name, args);
    case Kind::Match: return call_match_method(receiver, name, args);
    case Kind::Sym: return call_sym_method(receiver, name, args);
    case Kind::Poly: return call_poly_method(receiver, name, args);
    default: return no_such_method("method .", name);
  }
}

}  // namespace py
