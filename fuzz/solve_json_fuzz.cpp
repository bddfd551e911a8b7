// Any text given to solve_json must come back as exactly one well-formed response: a JSON
// object whose first keys are "outcome" and "message", both texts. The model exercises every
// road of a solve: quantities with units, plain and typed inputs, conditions, a formula
// procedure with equations, a native stub, and relations with defaults and several forms.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "json/reader.h"
#include "lib/solve_json.h"
#include "pack/model.h"

namespace {

constexpr const char* kModel = R"~({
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

mk::NativeOutcome stub(std::string_view key, const mk::NativeArgs& args) {
  if (key != "beam") return mk::NativeOutcome::not_handled();
  const mk::CoercedValue* L = args.find("L");
  if (!L || !L->as_number()) return mk::NativeOutcome::not_handled();
  double x = *L->as_number();
  if (x > 1e6) return mk::NativeOutcome::invalid("the length must not exceed 1000 km");
  std::vector<mk::NativeOutput> out;
  out.push_back({"w", mk::json::Value::real(x * 2)});
  out.push_back({"v", mk::json::Value::string("text")});
  return mk::NativeOutcome::solved(std::move(out), x > 100 ? 1.0 : 0.0);
}

const mk::Model& model() {
  static const mk::Model m = [] {
    auto loaded = mk::load_model(kModel);
    if (!loaded.ok()) {
      std::fprintf(stderr, "fuzz model: %s\n", loaded.error().c_str());
      std::abort();
    }
    mk::Model built = std::move(*loaded);
    built.native_fn = stub;
    return built;
  }();
  return m;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view request(reinterpret_cast<const char*>(data), size);
  std::string response = mk::solve_json(model(), request);
  auto parsed = mk::json::parse(response);
  const mk::json::Object* o = parsed.ok() ? parsed->as_object() : nullptr;
  bool well_formed = o && o->size() >= 2 && (*o)[0].key == "outcome" && (*o)[0].value.is_string() &&
                     (*o)[1].key == "message" && (*o)[1].value.is_string();
  if (!well_formed) {
    std::fprintf(stderr, "malformed response: %s\n", response.c_str());
    std::abort();
  }
  return 0;
}
