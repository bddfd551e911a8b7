// A model's words decide how the reader reads a question: two models with the same capabilities,
// one bringing words and one without, read the same questions differently.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "candidates/fit_capability.h"
#include "index/question_index.h"
#include "support/text_model.h"

namespace mk::ask::model_words_reading_cases {

// The members of a JSON object without its braces, which model() adds. Dimensions list the
// exponents of mass, length and time, so Pa is 1, -1, -2. Torque and moment share a unit and
// dimension, as do spring_constant and force_per_length, so units alone cannot tell those apart.
// The chain and the isolator carry the words undamped, first and fundamental in their names and
// results, which is what makes spring_mass doubtful for a reader without the model's words.
constexpr const char* kCapabilities = R"~(
 "kinds": {
  "length": {"unit": "m", "dim": ["0", "1"]},
  "torque": {"unit": "N*m", "dim": ["1", "2", "-2"]},
  "shear_modulus": {"unit": "Pa", "dim": ["1", "-1", "-2"]},
  "mass": {"unit": "kg", "dim": ["1"]},
  "spring_constant": {"unit": "N/m", "dim": ["1", "0", "-2"]},
  "force_per_length": {"unit": "N/m", "dim": ["1", "0", "-2"]},
  "moment": {"unit": "N*m", "dim": ["1", "2", "-2"]},
  "frequency": {"unit": "Hz", "dim": ["0", "0", "-1"]},
  "stress": {"unit": "Pa", "dim": ["1", "-1", "-2"]}
 },
 "relations": [],
 "procedures": [
  {"key": "solid_shaft", "name": "Solid circular shaft in torsion", "primary": "tau", "native": true, "topic": "torsion / shafts",
   "inputs": [
    {"symbol": "T", "kind": "torque", "meaning": "torque", "type": "number"},
    {"symbol": "d", "kind": "length", "meaning": "diameter", "type": "number"},
    {"symbol": "L", "kind": "length", "meaning": "length", "type": "number"},
    {"symbol": "G", "kind": "shear_modulus", "meaning": "shear modulus", "type": "number"}],
   "outputs": [{"symbol": "tau", "kind": "stress", "meaning": "maximum shear stress", "expr": null}]},
  {"key": "hollow_shaft", "name": "Hollow circular shaft in torsion", "primary": "tau", "native": true, "topic": "torsion / shafts",
   "inputs": [
    {"symbol": "T", "kind": "torque", "meaning": "torque", "type": "number"},
    {"symbol": "D", "kind": "length", "meaning": "outer diameter", "type": "number"},
    {"symbol": "d", "kind": "length", "meaning": "inner diameter", "type": "number"},
    {"symbol": "L", "kind": "length", "meaning": "length", "type": "number"},
    {"symbol": "G", "kind": "shear_modulus", "meaning": "shear modulus", "type": "number"}],
   "outputs": [{"symbol": "tau", "kind": "stress", "meaning": "maximum shear stress", "expr": null}]},
  {"key": "spring_mass", "name": "Spring and mass", "primary": "f", "native": true, "topic": "vibrations",
   "inputs": [
    {"symbol": "m", "kind": "mass", "meaning": "mass", "type": "number"},
    {"symbol": "k", "kind": "spring_constant", "meaning": "stiffness", "type": "number"}],
   "outputs": [{"symbol": "f", "kind": "frequency", "meaning": "natural frequency", "expr": null}]},
  {"key": "fixed_beam", "name": "Fixed beam with a uniform load", "primary": "M_end", "native": true, "topic": "beams",
   "inputs": [
    {"symbol": "w", "kind": "force_per_length", "meaning": "load per unit length", "type": "number"},
    {"symbol": "L", "kind": "length", "meaning": "span", "type": "number"}],
   "outputs": [{"symbol": "M_end", "kind": "moment", "meaning": "maximum hogging moment", "expr": null},
               {"symbol": "M_mid", "kind": "moment", "meaning": "maximum sagging moment", "expr": null}]},
  {"key": "chain", "name": "Two-mass chain", "primary": "f", "native": true, "topic": "vibrations",
   "inputs": [
    {"symbol": "m", "kind": "mass", "meaning": "mass", "type": "number"},
    {"symbol": "c", "kind": "mass", "meaning": "damping", "type": "number"}],
   "outputs": [{"symbol": "f", "kind": "frequency", "meaning": "undamped natural frequencies, ascending", "expr": null},
               {"symbol": "shape", "kind": "frequency", "meaning": "first mode shape", "expr": null},
               {"symbol": "T0", "kind": "frequency", "meaning": "fundamental period", "expr": null}]},
  {"key": "isolator", "name": "Undamped isolator", "primary": "k", "native": true, "topic": "vibrations",
   "inputs": [{"symbol": "m", "kind": "mass", "meaning": "mass", "type": "number"}],
   "outputs": [{"symbol": "k", "kind": "spring_constant", "meaning": "stiffness", "expr": null}]}
 ])~";

// Ends with a comma because it is placed directly before kCapabilities inside one object. The
// words tie in with texts above: "hollow" with the name of hollow_shaft, "hogging" with the
// meaning of M_end, and "ascending" with the frequencies of the chain.
constexpr const char* kWords = R"~(
 "terms": {"words": {
  "abbreviations": [["tube", "hollow"]],
  "lead_fillers": ["fundamental"],
  "at_supports": {"places": ["support", "end"], "results": ["reaction", "moment"], "moment_word": "moment",
                  "moment_qualifier": "hogging"},
  "vibration": {"undamped_word": "undamped", "undamped_results": ["natural"], "damping_word": "damping",
                "frequency_stems": ["frequenc"], "every_mode": ["ascending"], "lowest_mode": ["first", "fundamental"]}
 }},)~";

// Both models are loaded once, on the first call, and live until the program ends, so the
// references stay valid. They differ only in the words, so any difference in the problems found
// comes from those.
const Model& model(bool with_words) {
  static const Model plain = test_support::load_text_model("plain", std::string("{") + kCapabilities + "}");
  static const Model worded = test_support::load_text_model("worded", std::string("{") + kWords + kCapabilities + "}");
  return with_words ? worded : plain;
}

// Each index is built from the model with the same flag. Pairing an index with the other model
// would mix the two readings.
const QuestionIndex& index(bool with_words) {
  static const QuestionIndex plain = build_question_index(model(false));
  static const QuestionIndex worded = build_question_index(model(true));
  return with_words ? worded : plain;
}

// An empty list means that the capability fits the question. The key must name a procedure in
// kCapabilities, because the result of find_procedure is dereferenced without a check.
std::vector<std::string> problems(bool with_words, std::string_view key, std::string_view question) {
  const Model& m = model(with_words);
  return fit_capability(index(with_words), m, *find_procedure(m.procedures, key), tokenize(question)).problems;
}

// Compares only the start of a message, so the tests do not depend on how the rest is worded.
bool has_problem_starting(const std::vector<std::string>& problems, std::string_view start) {
  return std::any_of(problems.begin(), problems.end(), [&](const std::string& p) { return p.starts_with(start); });
}

// "tube" stands for "hollow" only in the model that says so: there a tube is no solid shaft.
TEST(ModelWordsReading, AShortWordStandsForTheWordsTheModelSays) {
  const char* question = "A tube: T = 1 kN*m, d = 40 mm, L = 1 m, G = 80 GPa. Maximum shear stress?";
  // The name of solid_shaft says solid, so a tube read as hollow speaks against it. The second
  // line asks only that this one problem is absent without the words; others may still be listed.
  EXPECT_TRUE(has_problem_starting(problems(true, "solid_shaft", question), "the question says 'tube'"));
  EXPECT_FALSE(has_problem_starting(problems(false, "solid_shaft", question), "the question says 'tube'"));
}

// "undamped", "first" and "fundamental" are words of a capability that gives one natural frequency of a
// system it takes no damping for, when the model says so; otherwise they name results of another
// capability.
TEST(ModelWordsReading, TheWordsOfTheLowestUndampedFrequency) {
  // All three ask for the one result of spring_mass, which takes a mass and a stiffness but no
  // damping. With the words, no problem may remain; without them, at least one must, whatever its
  // text.
  for (const char* question : {"What is the undamped natural frequency of m = 2 kg on k = 800 N/m?",
                               "What is the first natural frequency of m = 2 kg on k = 800 N/m?",
                               "What is the fundamental natural frequency of m = 2 kg on k = 800 N/m?"}) {
    SCOPED_TRACE(question);
    EXPECT_TRUE(problems(true, "spring_mass", question).empty()) << ::testing::PrintToString(problems(true, "spring_mass", question));
    EXPECT_FALSE(problems(false, "spring_mass", question).empty());
  }
}

// A moment asked at a support is the hogging one, by the model's words for supports.
TEST(ModelWordsReading, AMomentAtASupport) {
  // The question says "end" and "moment" but never "hogging". The words list "end" as a place of
  // support and "hogging" as the qualifier of a moment there, which leads to M_end, the maximum
  // hogging moment. Without them the reader still reads M_end, but reports that the question did
  // not ask for the hogging one, since M_mid is a moment too.
  const char* question = "Fixed beam, w = 10 kN/m, L = 6 m: what is the fixed end moment?";
  EXPECT_TRUE(problems(true, "fixed_beam", question).empty()) << ::testing::PrintToString(problems(true, "fixed_beam", question));
  EXPECT_TRUE(has_problem_starting(problems(false, "fixed_beam", question), "the result read, M_end, is the 'hogging' one"));
}

}  // namespace mk::ask::model_words_reading_cases
