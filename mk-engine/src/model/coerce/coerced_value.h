#pragma once
// An input after coercion by its declared type: what the solver hands to a procedure.
// Depends on nothing of the engine, so the runtime and the solver can both hold it.
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace mk {

struct Edge {
  std::string u;  // trimmed, not empty
  std::string v;  // trimmed, not empty
  std::optional<double> weight;
  bool operator==(const Edge&) const = default;
};

using Matrix = std::vector<std::vector<double>>;

class CoercedValue {
 public:
  enum class Kind : std::uint8_t { Number, Integer, Text, Boolean, Vector, Matrix, Edges };

  static CoercedValue number(double x) { return CoercedValue(std::in_place_index<0>, x); }
  static CoercedValue integer(std::int64_t n) { return CoercedValue(std::in_place_index<1>, n); }
  static CoercedValue text(std::string s) { return CoercedValue(std::in_place_index<2>, std::move(s)); }
  static CoercedValue boolean(bool b) { return CoercedValue(std::in_place_index<3>, b); }
  static CoercedValue vector(std::vector<double> v) { return CoercedValue(std::in_place_index<4>, std::move(v)); }
  static CoercedValue matrix(Matrix m) { return CoercedValue(std::in_place_index<5>, std::move(m)); }
  static CoercedValue edges(std::vector<Edge> e) { return CoercedValue(std::in_place_index<6>, std::move(e)); }

  Kind kind() const { return static_cast<Kind>(v_.index()); }
  // Each gives nullptr when the value is of another kind.
  const double* as_number() const { return std::get_if<0>(&v_); }
  const std::int64_t* as_integer() const { return std::get_if<1>(&v_); }
  const std::string* as_text() const { return std::get_if<2>(&v_); }
  const bool* as_boolean() const { return std::get_if<3>(&v_); }
  const std::vector<double>* as_vector() const { return std::get_if<4>(&v_); }
  const Matrix* as_matrix() const { return std::get_if<5>(&v_); }
  const std::vector<Edge>* as_edges() const { return std::get_if<6>(&v_); }

  bool operator==(const CoercedValue&) const = default;

 private:
  template <std::size_t I, class T>
  CoercedValue(std::in_place_index_t<I> tag, T&& x) : v_(tag, std::forward<T>(x)) {}
  std::variant<double, std::int64_t, std::string, bool, std::vector<double>, Matrix, std::vector<Edge>> v_;
};

}  // namespace mk
