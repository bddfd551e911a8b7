/*
 * Turns one JSON text into a shared Model and attaches a C++ function that answers for its native
 * procedures. test_model() does this on its first call, and later calls return the same object.
 * The stub picks its branch by procedure key and looks inputs up by symbol, so keys and symbols in
 * the JSON and strings in the stub must change together. Only stub_answer varies between tests,
 * and it is read at the moment the stub runs, so a test sets it before solving.
 */
#pragma once
// A small model for the solver's tests: a few kinds, procedures that exercise every step of a
// solve, and a stub native entry point whose answers the tests choose.
#include <cmath>
#include <string>

#include "json/value.h"
#include "pack/model.h"
#include "support/text_model.h"

namespace mk::testing {

// The ~ in the raw string delimiter is needed because the JSON itself contains a parenthesis
// followed by a quote, as in "(3 E I)", which would end a plain raw string. Some kinds share a
// dimension on purpose: stress and elastic_modulus match fully, and temperature differs from
// temperature_difference only by the difference flag. In "rooted", a = 1 m and b = 2 m put -1
// under the root, while t = exp(-1000) is too small for a double and becomes 0. "no_expr" is
// neither native nor given an expression for y.
inline constexpr const char* kTestDistribution = R"~({
 "kinds": {
  "length": {"unit": "m", "dim": ["0", "1", "0", "0", "0", "0", "0", "0"]},
  "force": {"unit": "N", "dim": ["1", "1", "-2", "0", "0", "0", "0", "0"]},
  "stress": {"unit": "Pa", "dim": ["1", "-1", "-2", "0", "0", "0", "0", "0"]},
  "elastic_modulus": {"unit": "Pa", "dim": ["1", "-1", "-2", "0", "0", "0", "0", "0"]},
  "second_moment_of_area": {"unit": "m^4", "dim": ["0", "4", "0", "0", "0", "0", "0", "0"]},
  "angle": {"unit": "rad", "dim": ["0", "0", "0", "0", "0", "0", "0", "1"]},
  "temperature": {"unit": "K", "dim": ["0", "0", "0", "0", "1", "0", "0", "0"]},
  "temperature_difference": {"unit": "K", "dim": ["0", "0", "0", "0", "1", "0", "0", "0"], "difference": true}
 },
 "relations": [],
 "procedures": [
  {"key": "beam", "name": "Cantilever stub", "method": "w = P L^3 / (3 E I)", "primary": "stress_MPa",
   "native": true, "assumptions": ["linear elastic"],
   "structured_example": "solve('beam', L='2 m', P='5 kN', E='200 GPa', I='8e-6 m^4')",
   "inputs": [
    {"symbol": "L", "kind": "length", "meaning": "length", "type": "number"},
    {"symbol": "P", "kind": "force", "meaning": "end load", "type": "number"},
    {"symbol": "E", "kind": "elastic_modulus", "meaning": "Young's modulus", "type": "number"},
    {"symbol": "I", "kind": "second_moment_of_area", "meaning": "second moment of area", "type": "number"}],
   "outputs": [
    {"symbol": "deflection_mm", "kind": "length", "meaning": "tip deflection", "expr": null},
    {"symbol": "stress_MPa", "kind": "stress", "meaning": "bending stress", "expr": null}]},
  {"key": "plain", "name": "Plain inputs", "method": "count", "primary": "count", "native": true,
   "structured_example": "solve('plain', n=3)",
   "inputs": [
    {"symbol": "n", "kind": "integer", "meaning": "number of turns", "type": "number"},
    {"symbol": "ratio", "kind": "number", "meaning": "a ratio", "type": "number", "required": false},
    {"symbol": "e", "kind": "number", "meaning": "small e", "type": "number", "required": false},
    {"symbol": "mode", "kind": "number", "meaning": "support", "type": "choice", "choices": ["Fixed", "Free"], "required": false},
    {"symbol": "loads", "kind": "number", "meaning": "loads in N", "type": "vector", "required": false},
    {"symbol": "T", "kind": "temperature", "meaning": "temperature", "type": "number", "required": false},
    {"symbol": "dT", "kind": "temperature_difference", "meaning": "temperature rise", "type": "number", "required": false}],
   "outputs": [{"symbol": "count", "kind": "number", "meaning": "the count", "expr": null},
               {"symbol": "scaled", "kind": "number", "meaning": "n times the ratio (with ratio)", "expr": null},
               {"symbol": "sum", "kind": "number", "meaning": "sum of the forces", "expr": null}]},
  {"key": "turning", "name": "Turning", "method": "", "primary": "theta_out", "native": true,
   "structured_example": "solve('turning', theta='30 deg', wrap='540 deg')",
   "inputs": [
    {"symbol": "theta", "kind": "angle", "meaning": "direction", "type": "number", "periodic": true},
    {"symbol": "wrap", "kind": "angle", "meaning": "angle of wrap", "type": "number"}],
   "outputs": [{"symbol": "theta_out", "kind": "angle", "meaning": "the direction", "expr": null},
               {"symbol": "wrap_out", "kind": "angle", "meaning": "the wrap", "expr": null}]},
  {"key": "formula", "name": "Sum of lengths", "method": "c = a + b", "primary": "c", "native": false,
   "structured_example": "solve('formula', a='1 m', b='2 m')",
   "inputs": [
    {"symbol": "a", "kind": "length", "meaning": "first", "type": "number"},
    {"symbol": "b", "kind": "length", "meaning": "second", "type": "number"},
    {"symbol": "mode", "kind": "number", "meaning": "support", "type": "choice", "choices": ["Fixed", "Free"], "required": false},
    {"symbol": "v", "kind": "number", "meaning": "values", "type": "vector", "required": false}],
   "conditions": [{"text": "a > 0", "diff": {"s": "a"}, "op": ">"},
                  {"text": "a != b", "diff": {"+": [{"s": "a"}, {"*": [{"n": -1}, {"s": "b"}]}]}, "op": "!="}],
   "equations": [{"lhs": {"s": "c"}, "rhs": {"+": [{"s": "a"}, {"s": "b"}]}}],
   "outputs": [{"symbol": "c", "kind": "length", "meaning": "total", "expr": {"+": [{"s": "a"}, {"s": "b"}]}}]},
  {"key": "rooted", "name": "Root of a difference", "method": "r = sqrt(a - b)", "primary": "r", "native": false,
   "inputs": [
    {"symbol": "a", "kind": "length", "meaning": "first", "type": "number"},
    {"symbol": "b", "kind": "length", "meaning": "second", "type": "number"}],
   "conditions": [{"text": "a is real", "diff": {"^": [{"s": "a"}, {"n": 0.5}]}, "op": ">="}],
   "outputs": [{"symbol": "r", "kind": "number", "meaning": "root",
                "expr": {"^": [{"+": [{"s": "a"}, {"*": [{"n": -1}, {"s": "b"}]}]}, {"n": 0.5}]}},
               {"symbol": "t", "kind": "number", "meaning": "tiny", "expr": {"f": "exp", "a": [{"*": [{"n": -1000}, {"s": "a"}]}]}}]},
  {"key": "no_expr", "name": "Missing formula", "method": "", "primary": "y", "native": false,
   "inputs": [], "outputs": [{"symbol": "y", "kind": "number", "meaning": "y", "expr": null}]}
 ]
})~";

// What the stub entry point answers for "beam"; the tests set it.
struct StubAnswer {
  // Handed to the outcome unchanged beside the outputs; the other solved branches report a fixed
  // 0.0.
  double residual = 0.0;
  // Goes out as stress_MPa, the primary output of "beam", whatever the inputs are.
  double stress = 42.0;
};
// Each thread has its own copy, starting from the defaults above. A value set by one test stays
// for later tests on the same thread until it is put back, and a solve run on another thread would
// not see it.
inline thread_local StubAnswer stub_answer;

inline NativeOutcome stub_native(std::string_view key, const NativeArgs& args) {
  // The inputs are not read and the deflection is fixed. The table's own example would give 5000 *
  // 2^3 / (3 * 200e9 * 8e-6) = 0.00833 m, or 8.33 mm, not 1.5, so don't expect the written formula
  // to hold here.
  if (key == "beam") {
    std::vector<NativeOutput> out;
    out.push_back({"deflection_mm", json::Value::real(1.5)});
    out.push_back({"stress_MPa", json::Value::real(stub_answer.stress)});
    return NativeOutcome::solved(std::move(out), stub_answer.residual);
  }
  if (key == "plain") {
    const CoercedValue* n = args.find("n");
    // This check must come before the lines below, which dereference n.
    if (!n) return NativeOutcome::not_handled();
    // A count of exactly 13 is the way for a test to get a refusal with a message from native
    // code; 12 or 14 is solved.
    if (*n->as_number() == 13) return NativeOutcome::invalid("the count must not be 13");
    std::vector<NativeOutput> out;
    out.push_back({"count", json::Value::real(*n->as_number())});
    // The output exists only when ratio was given: n = 3 with ratio = 0.5 yields count 3 and
    // scaled 1.5, while n = 3 alone yields count only. The declared output sum is not produced in
    // either case, even when loads are passed.
    if (const CoercedValue* ratio = args.find("ratio")) out.push_back({"scaled", json::Value::real(*n->as_number() * *ratio->as_number())});
    return NativeOutcome::solved(std::move(out), 0.0);
  }
  if (key == "turning") {
    std::vector<NativeOutput> out;
    // Both angles come back exactly as received, so any folding into one turn seen in a result
    // happened outside this stub. Only theta is marked periodic in the table; wrap, with its 540
    // deg example, is not. Both inputs must be present, as neither is marked optional.
    out.push_back({"theta_out", json::Value::real(*args.find("theta")->as_number())});
    out.push_back({"wrap_out", json::Value::real(*args.find("wrap")->as_number())});
    return NativeOutcome::solved(std::move(out), 0.0);
  }
  // Reached for any key without a branch above, including the procedures marked as not native.
  return NativeOutcome::not_handled();
}

inline const Model& test_model() {
  // A function-local static is built once, even if several threads call at the same time, and the
  // returned reference stays valid for the rest of the tests.
  static const Model model = [] {
    Model built = test_support::load_text_model("test model", kTestDistribution);
    // The JSON can't carry a function pointer, so it is set here, before the model becomes const.
    built.native_fn = stub_native;
    return built;
  }();
  return model;
}

// A response that carries only an outcome and its message.
inline std::string bare(const std::string& outcome, const std::string& message) {
  // The pieces are joined without escaping, so a quote or backslash in the message must already be
  // escaped by the caller. Key order and the lack of blanks matter wherever the result is compared
  // as text: bare("invalid", "x") gives
  // {"outcome":"invalid","message":"x","value":null,"unit":null}.
  return R"~({"outcome":")~" + outcome + R"~(","message":")~" + message + R"~(","value":null,"unit":null})~";
}

}  // namespace mk::testing
