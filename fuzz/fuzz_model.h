// The small model both fuzz targets solve against. It exercises every road of a solve:
// quantities with units, plain and typed inputs, conditions, a formula procedure with equations,
// a native stub, and relations with defaults and several forms. The stub also echoes its typed
// inputs back as lists, tables, edges and a complex number, so that every figure kind has
// answers to draw.
#pragma once

#include <string_view>
#include <vector>

#include "pack/model.h"
#include "support/text_model.h"

namespace fuzz_model {

// Turns the JSON text kModel into one mk::Model, attaches a native function to it and hands out
// that same instance from model(). The beam procedure is marked native and its outputs have no
// expressions, so stub computes them from the length and then lets echoes append the typed inputs.
// The formula procedure and the relations carry their expressions as data instead. The raw string
// needs its ~ delimiter: the text holds a closing bracket followed by a quote, as after log(b),
// which would end a plain raw string early.
inline constexpr const char* kModel = R"~({
 "kinds": {
  "length": {"unit": "m", "dim": ["0", "1"]},
  "force": {"unit": "N", "dim": ["1", "1", "-2"]},
  "area": {"unit": "m^2", "dim": ["0", "2"]},
  "stress": {"unit": "Pa", "dim": ["1", "-1", "-2"]},
  "temperature": {"unit": "K", "dim": ["0", "0", "0", "0", "1"]},
  "temperature_difference": {"unit": "K", "dim": ["0", "0", "0", "0", "1"], "difference": true},
  "ratio": {"unit": "1", "dim": []}
 },
 "labels": {"applied load": ["force", "plain"], "gap": ["length", "gap"]},
 "procedures": [
  {"key": "beam", "name": "Beam", "method": "m", "primary": "w", "native": true,
   "structured_example": "solve('beam', L='2 m', P='5 kN')",
   "inputs": [{"symbol": "L", "kind": "length", "meaning": "length"},
              {"symbol": "P", "kind": "force", "meaning": "load"},
              {"symbol": "n", "kind": "integer", "meaning": "count", "required": false},
              {"symbol": "T", "kind": "temperature", "meaning": "temperature", "required": false},
              {"symbol": "dT", "kind": "temperature_difference", "meaning": "rise", "required": false},
              {"symbol": "mode", "kind": "number", "meaning": "mode", "type": "choice", "choices": ["A", "B"], "required": false},
              {"symbol": "xs", "kind": "number", "meaning": "values", "type": "vector", "required": false, "min_length": 1, "max_length": 6},
              {"symbol": "M", "kind": "number", "meaning": "matrix", "type": "matrix", "required": false},
              {"symbol": "g", "kind": "number", "meaning": "graph", "type": "edges", "required": false},
              {"symbol": "k", "kind": "number", "meaning": "k", "type": "integer", "required": false, "min": 1, "max": 40},
              {"symbol": "on", "kind": "number", "meaning": "flag", "type": "boolean", "required": false},
              {"symbol": "s", "kind": "number", "meaning": "label", "type": "text", "required": false, "max_length": 10}],
   "conditions": [{"text": "L > 0", "diff": {"s": "L"}, "op": ">"}],
   "outputs": [{"symbol": "w", "kind": "length", "meaning": "deflection"}, {"symbol": "v", "kind": "number", "meaning": "v"}]},
  {"key": "formula", "name": "Formula", "method": "c = sqrt(a) + log(b)", "primary": "c", "native": false,
   "inputs": [{"symbol": "a", "kind": "length", "meaning": "a"}, {"symbol": "b", "kind": "ratio", "meaning": "b"},
              {"symbol": "v", "kind": "number", "meaning": "v", "type": "vector", "required": false}],
   "conditions": [{"text": "b != 0", "diff": {"s": "b"}, "op": "!="}],
   "equations": [{"lhs": {"s": "c"}, "rhs": {"+": [{"^": [{"s": "a"}, {"n": 0.5}]}, {"f": "log", "a": [{"s": "b"}]}]}}],
   "outputs": [{"symbol": "c", "kind": "length", "meaning": "c",
                "expr": {"+": [{"^": [{"s": "a"}, {"n": 0.5}]}, {"f": "log", "a": [{"s": "b"}]}]}},
               {"symbol": "t", "kind": "ratio", "meaning": "t", "expr": {"f": "LambertW", "a": [{"s": "b"}, {"n": -1}]}}]}
 ],
 "relations": [
  {"key": "pressure", "name": "Pressure", "equation": "p = F / A", "lhs": "p", "dimensions_consistent": true,
   "order": ["p", "F", "A"],
   "symbols": {"p": {"kind": "stress", "sign": "positive", "desc": "pressure"}, "F": {"kind": "force"},
               "A": {"kind": "area", "sign": "positive", "default": {"value": 1, "unit": "m^2", "assumption": "unit area"}}},
   "forms": {"p": [{"form": {"*": [{"s": "F"}, {"^": [{"s": "A"}, {"n": -1}]}]}, "terms": [], "bounded_terms": []}],
             "F": [{"form": {"*": [{"s": "p"}, {"s": "A"}]}, "terms": [], "bounded_terms": []}],
             "A": [{"form": {"*": [{"s": "F"}, {"^": [{"s": "p"}, {"n": -1}]}]}, "terms": [], "bounded_terms": []}]},
   "residual_terms": [{"s": "p"}, {"*": [{"n": -1}, {"s": "F"}, {"^": [{"s": "A"}, {"n": -1}]}]}], "residual_bounded": []},
  {"key": "root", "name": "Root", "equation": "y = x^2", "lhs": "y", "dimensions_consistent": true, "requires": ["at_rest"],
   "order": ["x", "y", "d"],
   "symbols": {"x": {"kind": "length"}, "y": {"kind": "area"}, "d": {"kind": "length", "role": "gap"}},
   "forms": {"x": [{"form": {"^": [{"s": "y"}, {"n": 0.5}]}, "variants": [{"f": "exp", "a": [{"*": [{"q": [1, 2]}, {"f": "log", "a": [{"s": "y"}]}]}]}],
                    "alt": {"f": "Abs", "a": [{"^": [{"s": "y"}, {"n": 0.5}]}]}, "terms": [], "bounded_terms": []},
                   {"form": {"*": [{"n": -1}, {"^": [{"s": "y"}, {"n": 0.5}]}]}, "terms": [], "bounded_terms": []}],
             "y": [{"form": {"+": [{"^": [{"s": "x"}, {"n": 2}]}, {"f": "log1p", "a": [{"s": "d"}]}]}, "terms": [], "bounded_terms": []}],
             "d": [{"form": {"f": "expm1", "a": [{"+": [{"s": "y"}, {"*": [{"n": -1}, {"^": [{"s": "x"}, {"n": 2}]}]}]}]}, "terms": [], "bounded_terms": []}]},
   "residual_terms": [{"s": "y"}, {"*": [{"n": -1}, {"^": [{"s": "x"}, {"n": 2}]}]}, {"*": [{"n": -1}, {"f": "log1p", "a": [{"s": "d"}]}]}],
   "residual_bounded": [{"s": "y"}]}
 ]
})~";

// Keeps order and length, so an empty input becomes an empty array. It serves both the vector echo
// and each row of the matrix echo.
inline mk::json::Value numbers(const std::vector<double>& xs) {
  mk::json::Array a;
  for (double x : xs) a.push_back(mk::json::Value::real(x));
  return mk::json::Value::array(std::move(a));
}

// Each typed input the request gives comes back in the answer's own shape.
inline void echoes(const mk::NativeArgs& args, std::vector<mk::NativeOutput>& out) {
  // An input that is absent or not held as a vector adds no entry at all, rather than an empty
  // one. The matrix and the edges below follow the same rule.
  if (const mk::CoercedValue* xs = args.find("xs"); xs && xs->as_vector()) out.push_back({"xs_out", numbers(*xs->as_vector())});
  if (const mk::CoercedValue* m = args.find("M"); m && m->as_matrix()) {
    mk::json::Array rows;
    for (const auto& row : *m->as_matrix()) rows.push_back(numbers(row));
    out.push_back({"M_out", mk::json::Value::array(std::move(rows))});
  }
  if (const mk::CoercedValue* g = args.find("g"); g && g->as_edges()) {
    mk::json::Array edges;
    for (const mk::Edge& e : *g->as_edges())
      edges.push_back(mk::json::Value::array({mk::json::Value::string(e.u), mk::json::Value::string(e.v)}));
    out.push_back({"edges", mk::json::Value::array(std::move(edges))});
    // Calling front() on an empty list is undefined, so an empty g yields "edges" as [] and no
    // "nearest". Otherwise the value is the second end of the first edge: edges a-b and b-c give
    // "b". The move above emptied the JSON array, not g.
    if (!g->as_edges()->empty()) out.push_back({"nearest", mk::json::Value::string(g->as_edges()->front().v)});
  }
}

// Keeps no state and has three ways out: not handled for another key or when L is missing or not a
// number, invalid for a length over the limit, and solved with the collected outputs.
inline mk::NativeOutcome stub(std::string_view key, const mk::NativeArgs& args) {
  if (key != "beam") return mk::NativeOutcome::not_handled();
  const mk::CoercedValue* L = args.find("L");
  if (!L || !L->as_number()) return mk::NativeOutcome::not_handled();
  double x = *L->as_number();
  // The limit is in metres, 1e6 m being the 1000 km of the message, and a length of exactly 1e6
  // still passes. The lower bound is stated in the model, as the condition L > 0.
  if (x > 1e6) return mk::NativeOutcome::invalid("the length must not exceed 1000 km");
  std::vector<mk::NativeOutput> out;
  out.push_back({"w", mk::json::Value::real(x * 2)});
  // The model declares v with kind "number", yet the value here is text: a length of 3 gives
  // "text" and 3.5 gives "long".
  out.push_back({"v", mk::json::Value::string(x > 3 ? "long" : "text")});
  // Unlike w and v, z is not among the outputs the model declares for beam, and neither are the
  // echoed entries. A length of 2 gives re 2 and im -1.
  out.push_back({"z", mk::json::Value::object({{"re", mk::json::Value::real(x)}, {"im", mk::json::Value::real(1 - x)}})});
  echoes(args, out);
  // The second argument changes above 100: a length of 100 passes 0.0 and 101 passes 1.0, so
  // inputs can reach both values.
  return mk::NativeOutcome::solved(std::move(out), x > 100 ? 1.0 : 0.0);
}

inline const mk::Model& model() {
  static const mk::Model m = [] {
    mk::Model built = mk::test_support::load_text_model("fuzz model", kModel);
    // The JSON can mark beam as native but cannot carry the function itself, so it is attached
    // after loading. This has to happen before the lambda returns, since m is const from then on.
    built.native_fn = stub;
    return built;
  }();
  return m;
}

}  // namespace fuzz_model
