#pragma once
// Coercion of a typed input (text, boolean, choice, integer, vector, matrix, edges) by its
// declared type, with the checks of choices, bounds and lengths.
#include <string>
#include <variant>

#include "coerce/coerced_value.h"
#include "coerce/input_value.h"
#include "pack/model.h"

namespace mk {

struct CoerceError {
  enum class Kind : std::uint8_t { Message, WrongShape };
  Kind kind = Kind::WrongShape;
  std::string message;  // Message: begins with the input's symbol, no final period

  static CoerceError wrong_shape() { return {}; }
  static CoerceError text(std::string m) { return {Kind::Message, std::move(m)}; }
};

class CoerceResult {
 public:
  CoerceResult(CoercedValue&& v) : v_(std::in_place_index<0>, std::move(v)) {}
  CoerceResult(CoerceError&& e) : v_(std::in_place_index<1>, std::move(e)) {}
  CoerceResult(const CoerceError& e) : v_(std::in_place_index<1>, e) {}
  bool ok() const { return v_.index() == 0; }
  const CoercedValue& value() const { return std::get<0>(v_); }
  CoercedValue& value() { return std::get<0>(v_); }
  const CoerceError& error() const { return std::get<1>(v_); }

 private:
  std::variant<CoercedValue, CoerceError> v_;
};

CoerceResult coerce_input(const InputSpec& spec, const InputValue& raw);

// The node names and weight texts of each edge of an edge-list text, or the message for the
// first piece that is no edge ("A-B 4", "A–B", "A B 4", separated by ";" or ",").
OrError<std::vector<std::vector<std::string_view>>> edge_texts(std::string_view text, std::string_view symbol);

}  // namespace mk
