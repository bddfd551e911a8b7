// Any text asked of the question reader must come back as exactly one well-formed response: a
// JSON object holding the texts "outcome" and "message", with a known outcome. Each input is
// asked twice. The small model here exercises every road of a reading: documented forms with
// slots and checks, procedures with dimensioned, plain, integer, choice and list inputs,
// relations with situation terms, implied values, labels and defaults, and reader words of every
// kind, some of them malformed. The built-in model is what users ask: there the reader must also
// never reach an internal error, and a SOLVED answer holds only finite numbers.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string_view>

#include "ask/answer_question.h"
#include "engine/solve_result.h"
#include "lib/question_answer.h"
#include "finite_json.h"
#include "json/writer.h"
#include "pack/model.h"

namespace {

// Puts the same bytes as a question to two readers: one given the model built from kModel, one
// that takes no model argument. Both responses go through outcome_of, which checks their shape and
// yields the outcome; the second then meets stricter checks on internal errors and on its numbers.
// A broken rule ends in fail, which prints the response and aborts, so the fuzzer keeps the input
// as a crash. The JSON is parsed once, on the first call of model(), and its odd entries, such as
// a number for a phrase, must still pass load_model.
constexpr const char* kModel = R"~({
 "kinds": {
  "length": {"unit": "m", "dim": ["0", "1"]},
  "force": {"unit": "N", "dim": ["1", "1", "-2"]},
  "elastic_modulus": {"unit": "Pa", "dim": ["1", "-1", "-2"]},
  "speed": {"unit": "m/s", "dim": ["0", "1", "-1"]},
  "acceleration": {"unit": "m/s^2", "dim": ["0", "1", "-2"]},
  "time": {"unit": "s", "dim": ["0", "0", "1"]},
  "ratio": {"unit": "1", "dim": []}
 },
 "labels": {"final speed": ["speed", "final"], "speed": ["speed", "plain"], "how far": ["length", "distance"],
            "time": ["time", "plain"]},
 "terms": {
  "context": [{"phrase": "from rest", "tag": "accelerated"}, {"phrase": "from rest", "tag": "from_rest"},
              {"phrase": "moon", "tag": "non_earth"}, {"phrase": 7}],
  "implied": [{"phrase": "from rest", "kind": "speed", "role": "initial", "unit": "m/s", "value": 0},
              {"phrase": "dropped", "kind": "acceleration", "unit": "m/s^2", "value": 9.80665}],
  "kind_tags": {"force": "force_stated", "ratio": "plain_stated"},
  "sign": ["decelerat", "brakes at"],
  "refine": ["period", "climb"],
  "unsupported": ["spinning top"],
  "role_default_tags": ["accelerated", 3],
  "quantities": [{"name": "shear modulus", "symbol": "G", "kinds": ["elastic_modulus"], "phrases": ["modulus of rigidity"]},
                 {"name": "range", "symbol": "", "kinds": [], "phrases": ["range", "peak-to-peak", ""]},
                 {"name": "amplitude", "symbol": "", "kinds": [], "phrases": ["amplitude"]},
                 {"name": "mean", "symbol": "", "kinds": [], "phrases": ["mean"]},
                 {"name": 7, "phrases": 3}],
  "value_relations": [{"rule": "scale", "from": "range", "to": "amplitude", "factor": 0.5, "when": ["round"]},
                      {"rule": "twice_one_plus", "from": "shear modulus", "with": "mean", "to": "range"},
                      {"rule": "extremes", "to": ["amplitude", "mean"], "maximum": ["max"], "minimum": ["min"],
                       "cycling": ["varies"], "negative": ["compression"], "positive": ["tension"]},
                      {"rule": "shared", "words": ["shared"], "equally": ["equally"], "whole": ["total"], "between": ["by"],
                       "per_part": ["each"]},
                      {"rule": "part_size", "nouns": ["shaft"], "size": "diameter"},
                      {"rule": "scale", "from": "nothing", "to": "amplitude"}, {"rule": 5}],
  "words": {
   "same": [["max", "maximum"], [7], "max"],
   "abbreviations": [["udl", "uniform", "load"], ["x"], 4],
   "lead_fillers": ["fundamental", 2],
   "loads": {"uniform_words": ["uniform", "udl"], "spread_words": "distribution", "varying_words": [["linear"]]},
   "measures": {"measure_words": [["long", "length"], [], ["wide"]], "nouns": ["length"], "counts": [],
                "diameter_noun": 3, "radius_noun": "radius", "hollow_words": ["bore"], "wall_words": ["wall"]},
   "threads": {"prefix": "M", "unit": "mm", "largest_size": "many", "inputs": ["nominal"], "note": "{} {}"},
   "points": {"sides": {"near": ["near", "fixed"], "far": 5, "up": ["vertical"]}, "labels": ["near", "nowhere"],
              "opposite": [["near", "far"], ["near"], ["near", "up"]], "axes": ["up", "gone"],
              "lone_support": {"side_name": "near", "word": "support"}, "generic": ["end"], "heads": ["end"],
              "beside": ["left"], "span_input": {"kind": "length", "nouns": ["length"]},
              "middle_of_span": {"one_word": ["midspan"], "two_words": [["mid"], ["mid", "span"]],
                                 "centre_words": ["centre"], "centre_of": ["beam"]}},
   "member_ends": {"conditions": {"fixed": ["fixed"], "free": ["free"]}, "nouns": ["end"], "both_after": ["ends"],
                   "members": [["cantilever", "fixed", "free"], ["x", "fixed"]], "choices": [["a b", "free", "gone"]]},
   "held_members": {"held_words": ["held"], "speed_words": ["speed"], "unit": "no such unit"},
   "vibration": {"undamped_word": "undamped", "undamped_results": ["natural"], "damping_word": "",
                 "frequency_stems": ["frequenc"], "lowest_mode": ["first"]},
   "at_supports": {"places": ["end"], "results": ["moment"], "moment_word": "moment", "moment_qualifier": "hogging"},
   "segments": {"nouns": ["part"], "first_words": ["left"], "second_words": 2, "meaning_noun": "part"}
  }
 },
 "forms": [
  {"q": "Beam: L = 2 m, P = 5 kN, E = 200 GPa", "key": "beam", "outcome": "SOLVED",
   "inputs": {"L": "2 m", "P": "5 kN", "E": "200 GPa"},
   "checks": [{"q": "Beam: L = 3 m, P = 5 kN, E = 200 GPa", "inputs": {"L": "3 m", "P": "5 kN", "E": "200 GPa"}},
              {"q": "Beam: L = 2 m, P = 6 kN, E = 200 GPa", "inputs": {"L": "2 m", "P": "6 kN", "E": "200 GPa"}}]},
  {"q": "Beam: L = -2 m, P = 5 kN, E = 200 GPa", "outcome": "INVALID_INPUT"},
  {"q": "Loads: xs = [1, 2, 3], n = 4, mode = A", "key": "beam", "outcome": "SOLVED",
   "inputs": {"L": "1 m", "P": "1 N", "E": "1 Pa", "xs": [1, 2, 3], "n": 4, "mode": "A"}},
  {"q": "Final speed from rest at 2 m/s^2 for 5 s", "key": "motion", "outcome": "SOLVED", "target": "v",
   "inputs": {"a": {"si": 2}, "t": {"si": 5}}}
 ],
 "procedures": [
  {"key": "beam", "name": "Cantilever beam with a point load", "method": "m", "primary": "w", "native": false,
   "keywords": ["cantilever", "tip load"], "topic": "beams",
   "inputs": [{"symbol": "L", "kind": "length", "meaning": "length of the beam"},
              {"symbol": "P", "kind": "force", "meaning": "point load"},
              {"symbol": "E", "kind": "elastic_modulus", "meaning": "Young's modulus"},
              {"symbol": "a", "kind": "length", "meaning": "load position", "required": false},
              {"symbol": "n", "kind": "number", "meaning": "number of turns", "type": "integer", "required": false},
              {"symbol": "e", "kind": "ratio", "meaning": "efficiency", "required": false},
              {"symbol": "mode", "kind": "number", "meaning": "end condition", "type": "choice", "choices": ["A", "fixed-free"], "required": false},
              {"symbol": "xs", "kind": "number", "meaning": "values", "type": "vector", "required": false},
              {"symbol": "M", "kind": "number", "meaning": "grid points", "type": "matrix", "required": false},
              {"symbol": "s", "kind": "number", "meaning": "label", "type": "text", "required": false}],
   "conditions": [{"text": "L > 0", "diff": {"s": "L"}, "op": ">"}],
   "equations": [{"lhs": {"s": "w"}, "rhs": {"*": [{"s": "P"}, {"s": "L"}]}}],
   "outputs": [{"symbol": "w", "kind": "length", "meaning": "tip deflection of the free end",
                "expr": {"*": [{"s": "P"}, {"s": "L"}, {"^": [{"s": "E"}, {"n": -1}]}]}},
               {"symbol": "R_max", "kind": "force", "meaning": "maximum reaction", "expr": {"s": "P"}}]},
  {"key": "beam_udl", "name": "Cantilever beam with a uniform load", "method": "m", "primary": "w", "native": false,
   "inputs": [{"symbol": "L", "kind": "length", "meaning": "length of the beam"},
              {"symbol": "P", "kind": "force", "meaning": "total load"},
              {"symbol": "E", "kind": "elastic_modulus", "meaning": "Young's modulus"}],
   "outputs": [{"symbol": "w", "kind": "length", "meaning": "tip deflection",
                "expr": {"*": [{"s": "P"}, {"s": "L"}, {"^": [{"s": "E"}, {"n": -1}]}]}}]}
 ],
 "relations": [
  {"key": "motion", "name": "Speed after uniform acceleration", "equation": "v = u + a t", "lhs": "v",
   "dimensions_consistent": true, "order": ["v", "u", "a", "t"], "excludes": ["non_earth"],
   "symbols": {"v": {"kind": "speed", "role": "final", "desc": "final speed"},
               "u": {"kind": "speed", "role": "initial", "desc": "initial speed",
                     "default": {"value": 0, "unit": "m/s", "unless": ["accelerated"]}},
               "a": {"kind": "acceleration", "desc": "acceleration"},
               "t": {"kind": "time", "desc": "time"}},
   "forms": {"v": [{"form": {"+": [{"s": "u"}, {"*": [{"s": "a"}, {"s": "t"}]}]}, "terms": [], "bounded_terms": []}]},
   "residual_terms": [{"s": "v"}, {"*": [{"n": -1}, {"s": "u"}]}, {"*": [{"n": -1}, {"s": "a"}, {"s": "t"}]}],
   "residual_bounded": []},
  {"key": "cruise", "name": "Distance at constant speed", "equation": "d = w t", "lhs": "d", "requires": ["at_rest"],
   "dimensions_consistent": true, "order": ["d", "w", "t"],
   "symbols": {"d": {"kind": "length", "role": "distance", "desc": "distance travelled"},
               "w": {"kind": "speed", "desc": "constant speed"}, "t": {"kind": "time", "desc": "time"}},
   "forms": {"d": [{"form": {"*": [{"s": "w"}, {"s": "t"}]}, "terms": [], "bounded_terms": []}]},
   "residual_terms": [{"s": "d"}, {"*": [{"n": -1}, {"s": "w"}, {"s": "t"}]}], "residual_bounded": []}
 ]
})~";

// The static local is filled by the lambda on the first call and handed out by reference
// afterwards, so the cost of parsing is paid once per process rather than once per input.
const mk::Model& model() {
  static const mk::Model m = [] {
    auto loaded = mk::load_model(kModel);
    // A text that the loader rejects stops the process here whatever the input was. The "fuzz
    // model:" prefix tells such a failure, caused by an edit to kModel, from a finding about a
    // response.
    if (!loaded.ok()) {
      std::fprintf(stderr, "fuzz model: %s\n", loaded.error().c_str());
      std::abort();
    }
    // The returned expression is *loaded and not a local variable by name, so no move happens by
    // itself. Without std::move this would ask for a copy of the whole model.
    return std::move(*loaded);
  }();
  return m;
}

// Callers rely on noreturn: outcome_of reads *known right after its call to fail, so a version
// that came back would let it read an empty optional.
[[noreturn]] void fail(const char* what, const mk::json::Value& response) {
  // The temporary string from to_text lives until the end of this statement, so c_str() stays
  // valid while fprintf runs.
  std::fprintf(stderr, "%s: %s\n", what, mk::json::to_text(response).c_str());
  std::abort();
}

// Reads the two required members and turns the outcome text into the enum, so callers compare enum
// values instead of strings. Further members, such as "answer", are let through without a check
// here.
mk::Outcome outcome_of(const mk::json::Value& response) {
  const mk::json::Value* outcome = response.find("outcome");
  const mk::json::Value* message = response.find("message");
  // Three failures end as nullopt: no "outcome" member, one that is not text, and a text that
  // outcome_named does not know. For example, {"outcome": 3, "message": "x"} has the member but no
  // text, so outcome_named is not called and known stays empty.
  const std::optional<mk::Outcome> known =
      outcome && outcome->as_string() ? mk::outcome_named(*outcome->as_string()) : std::nullopt;
  // The null test on message must stand before message->as_string(). The last test looks at the
  // pointer and not at the text, so an empty message passes, while a known outcome without a
  // message fails.
  if (!response.is_object() || !known || !message || !message->as_string()) fail("malformed response", response);
  return *known;
}

}  // namespace

// libFuzzer calls this for each input in the same process, so the model built for the first one
// serves the rest. A malformed response from the small model aborts before the built-in model is
// asked.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The view borrows the fuzzer's buffer without copying. It has no closing zero byte to rely on,
  // may hold zero bytes or invalid UTF-8, is empty for size 0, and must not be kept after this
  // call returns. The outcome of the next call is dropped: for the small model each known outcome
  // is accepted, InternalError included.
  std::string_view question(reinterpret_cast<const char*>(data), size);
  (void)outcome_of(mk::ask::answer_question(model(), question));

  const mk::json::Value response = me::answer_question(question);
  const mk::Outcome outcome = outcome_of(response);
  if (outcome == mk::Outcome::InternalError) fail("internal error", response);
  // The member is optional: a response without "answer" passes on its shape and outer outcome
  // alone.
  if (const mk::json::Value* answer = response.find("answer")) {
    const mk::json::Value* inner = answer->find("outcome");
    // The nested answer has an outcome of its own, which the outer test does not see. An unknown
    // name gives an empty optional, which compares unequal to InternalError, so it does not fail
    // here; a missing or non-text inner outcome is passed over too.
    if (inner && inner->as_string() && mk::outcome_named(*inner->as_string()) == mk::Outcome::InternalError)
      fail("internal error", response);
    // The outer outcome decides whether the numbers are walked. InMemory fits because this
    // response was never written out and read back: an answer of {"w": null} passes, while an
    // infinite w is still held as a number and fails. ReadBack would reject the null as well.
    if (outcome == mk::Outcome::Solved && !all_finite(*answer, AnswerForm::InMemory))
      fail("SOLVED with a number that is not finite", response);
  }
  // Zero tells libFuzzer that the input ran to its end; findings leave through abort and do not
  // reach this line.
  return 0;
}
