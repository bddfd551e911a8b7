#pragma once
// One raw input of a solve, as a request or a question gave it.
#include <cstdint>
#include <string>
#include <variant>

#include "json/value.h"

namespace mk {

class InputValue {
 public:
  enum class Kind : std::uint8_t { Json, Text, Int, Float };

  static InputValue json(json::Value v) { return InputValue(std::in_place_index<0>, std::move(v)); }
  static InputValue text(std::string s) { return InputValue(std::in_place_index<1>, std::move(s)); }
  static InputValue integer(std::int64_t n) { return InputValue(std::in_place_index<2>, n); }
  static InputValue real(double x) { return InputValue(std::in_place_index<3>, x); }

  Kind kind() const { return static_cast<Kind>(v_.index()); }
  // Each gives nullptr when the input is of another kind.
  const json::Value* as_json() const { return std::get_if<0>(&v_); }
  const std::string* as_text() const { return std::get_if<1>(&v_); }
  const std::int64_t* as_int() const { return std::get_if<2>(&v_); }
  const double* as_float() const { return std::get_if<3>(&v_); }

  bool operator==(const InputValue& other) const = default;

 private:
  template <std::size_t I, class T>
  InputValue(std::in_place_index_t<I> tag, T&& x) : v_(tag, std::forward<T>(x)) {}
  std::variant<json::Value, std::string, std::int64_t, double> v_;
};

// A JSON number of digits only that fits 64 bits is Int; any other number is Float (NaN when it
// reads as an infinity); a string is Text; null, booleans, arrays and objects stay Json.
InputValue input_from_json(const json::Value& v);

}  // namespace mk
