/*
 * Carries data between the engine and the Python-like runtime: value_from_input turns a coerced
 * input into a runtime value, and value_to_json turns a runtime value into JSON. For containers
 * value_to_json calls itself through json_array and json_object, so nested items follow the same
 * rules as outer ones. A value with no JSON form here, such as an infinite float or a kind not
 * listed, becomes null.
 */
#include "bridge/engine_data.h"

#include <cmath>
#include <vector>

#include "num/number_text.h"
#include "py/convert.h"
#include "py/text.h"
#include "pympf/mpf.h"
#include "pysym/symbolic_values.h"

namespace py {
namespace {

using mk::json::Array;

mk::json::Value json_float(double x) {
  // JSON has no number for NaN or infinity.
  if (!std::isfinite(x)) return mk::json::Value::null();
  // Adding 0.0 turns -0.0 into 0.0 and leaves other values as they are.
  return mk::json::Value::real(x + 0.0);
}

mk::json::Value json_array(std::span<const Value> items) {
  Array out;
  out.reserve(items.size());
  for (const Value& item : items) out.push_back(value_to_json(item));
  return mk::json::Value::array(std::move(out));
}

mk::json::Value json_object(const Value& dict) {
  // The pairs are held in a vector of their own, so the borrow ends with this statement, before
  // the values are converted.
  const std::vector<DictItem> pairs = ReadBorrow(dict.dict()).items();
  mk::json::Value out = mk::json::Value::object();
  for (const auto& [k, v] : pairs) out.set(value_str(k), value_to_json(v));
  return out;
}

mk::json::Value json_sym(const Value& v) {
  const Expr& e = sym_expr(v);
  std::vector<std::string> names;
  free_symbols(e, names);
  // An expression without free symbols is a constant and is written as a number when it has a
  // double; otherwise it is written as its text.
  if (names.empty()) {
    if (std::optional<double> x = expr_to_f64(e)) return json_float(*x);
  }
  return mk::json::Value::string(format_expr(e));
}

}  // namespace

Value value_from_input(const mk::CoercedValue& input) {
  using K = mk::CoercedValue::Kind;
  switch (input.kind()) {
    case K::Number: return Value(*input.as_number());
    case K::Integer: return Value(*input.as_integer());
    case K::Text: return new_str(*input.as_text());
    case K::Boolean: return Value(*input.as_boolean());
    case K::Vector: return new_float_list(*input.as_vector());
    case K::Matrix: {
      std::vector<Value> rows;
      for (const std::vector<double>& row : *input.as_matrix()) rows.push_back(new_float_list(row));
      return new_list(std::move(rows));
    }
    case K::Edges: {
      std::vector<Value> edges;
      for (const mk::Edge& e : *input.as_edges()) {
        std::vector<Value> parts{new_str(e.u), new_str(e.v)};
        // An edge is a tuple of two items, or of three when it has a weight.
        if (e.weight) parts.emplace_back(*e.weight);
        edges.push_back(new_tuple(std::move(parts)));
      }
      return new_list(std::move(edges));
    }
  }
  return Value();
}

mk::json::Value value_to_json(const Value& v) {
  using mk::json::Value;
  // From here Value means the JSON type, which hides the runtime's Value that the parameter has.
  switch (v.kind()) {
    case Kind::Bool: return Value::boolean(v.as_bool());
    case Kind::Int: return Value::integer(v.as_int());
    case Kind::BigInt: {
      // Carried as decimal digits, because a double would lose the low digits of a large integer;
      // null when no text is given.
      auto text = num::bigint_decimal_text(v.bigint());
      if (!text) return Value::null();
      return Value::number(mk::json::Number::from_text(std::move(*text)));
    }
    case Kind::Float: return json_float(v.as_float());
    case Kind::Complex: {
      Value out = Value::object();
      out.set("re", json_float(v.re()));
      out.set("im", json_float(v.im()));
      return out;
    }
    // A fraction is written as a double, so 1/3 becomes 0.333... and is no longer exact.
    case Kind::Fraction: return json_float(rational_to_double(v.fraction()));
    case Kind::Str: return Value::string(std::string(v.str()));
    // The temporary borrow lasts until the return statement ends, so it is held while json_array
    // converts the items.
    case Kind::List: return json_array(ReadBorrow(v.list()).items());
    case Kind::Tuple: return json_array(v.tuple());
    case Kind::Set: return json_array(ReadBorrow(v.set()).items());
    case Kind::Dict: return json_object(v);
    case Kind::Sym: return json_sym(v);
    case Kind::Poly: return Value::string(format_expr(poly_as_expr(poly_of(v))));
    case Kind::Mpf: return json_float(mpf_to_f64(mpf_of(v)));
    default: return Value::null();
  }
}

}  // namespace py
