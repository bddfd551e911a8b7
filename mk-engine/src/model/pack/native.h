#pragma once
// The seam between the solver and the model's compiled procedures.
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "coerce/coerced_value.h"
#include "json/value.h"
#include "util/named_values.h"

namespace mk {

// The inputs a caller supplied, by symbol, in the order they were first set; a symbol set
// again keeps its place and takes the new value.
using NativeArgs = NamedValues<CoercedValue>;

struct NativeOutput {
  std::string name;
  json::Value value;
};

struct NativeOutcome {
  enum class Kind : std::uint8_t { NotHandled, Invalid, Solved };

  Kind kind = Kind::NotHandled;
  std::string message;               // Invalid: the procedure's sentence
  std::vector<NativeOutput> outputs; // Solved: in the procedure's order
  double residual = 0.0;             // Solved: the self-check residual

  static NativeOutcome not_handled() { return {}; }
  static NativeOutcome invalid(std::string sentence) { return {Kind::Invalid, std::move(sentence), {}, 0.0}; }
  static NativeOutcome solved(std::vector<NativeOutput> outputs, double residual) {
    return {Kind::Solved, {}, std::move(outputs), residual};
  }
};

// The model's native entry point: a procedure key and its arguments in, an outcome out.
using NativeFn = std::function<NativeOutcome(std::string_view key, const NativeArgs& args)>;

}  // namespace mk
