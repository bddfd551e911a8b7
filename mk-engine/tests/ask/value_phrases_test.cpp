// Each stated value read with its own phrase: which words are bound to a value, the quantity they
// name, and how that decides the input it goes to, through a relation the model states or not at
// all. The model here brings its own words for quantities, as any model may.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "index/question_index.h"
#include "phrases/value_phrases.h"
#include "support/reading_model.h"

namespace mk::ask::value_phrases_cases {

constexpr const char* kPhraseModel = R"~({
 "kinds": {
  "length": {"unit": "m", "dim": ["0", "1"]},
  "force": {"unit": "N", "dim": ["1", "1", "-2"]},
  "elastic_modulus": {"unit": "Pa", "dim": ["1", "-1", "-2"]},
  "shear_modulus": {"unit": "Pa", "dim": ["1", "-1", "-2"]},
  "second_moment_of_area": {"unit": "m^4", "dim": ["0", "4"]},
  "load_per_length": {"unit": "N/m", "dim": ["1", "0", "-2"]}
 },
 "relations": [],
 "terms": {
  "quantities": [
   {"name": "Young's modulus", "symbol": "E", "kinds": ["elastic_modulus"], "phrases": ["Young's modulus", "modulus of elasticity"]},
   {"name": "shear modulus", "symbol": "G", "kinds": ["shear_modulus"], "phrases": ["shear modulus", "modulus of rigidity"]},
   {"name": "second moment of area", "symbol": "I", "kinds": ["second_moment_of_area"], "phrases": ["second moment of area"]},
   {"name": "polar moment of inertia", "symbol": "J", "kinds": [], "phrases": ["polar moment of inertia", "polar moment"]},
   {"name": "range", "symbol": "", "kinds": [], "phrases": ["range", "peak-to-peak"]},
   {"name": "amplitude", "symbol": "", "kinds": [], "phrases": ["amplitude"]},
   {"name": "stroke", "symbol": "s", "kinds": [], "phrases": ["stroke"]},
   {"name": "crank radius", "symbol": "r", "kinds": [], "phrases": ["crank radius"]}
  ],
  "value_relations": [
   {"rule": "scale", "from": "range", "to": "amplitude", "factor": 0.5},
   {"rule": "scale", "from": "stroke", "to": "crank radius", "factor": 0.5},
   {"rule": "scale", "from": "polar moment of inertia", "to": "second moment of area", "factor": 0.5, "when": ["round"]},
   {"rule": "plain_phrases", "phrases": ["in the range of"]},
   {"rule": "phrase_forms", "fillers": ["measured"], "inverting": ["of"]},
   {"rule": "compound_nouns", "qualifying": ["amplitude"], "heads": ["ratio"]}
  ],
  "words": {"loads": {"uniform_words": ["even", "udl"], "spread_words": [], "varying_words": ["sloping", "ramped load"],
                      "point_words": ["point load"]},
            "neutral": ["round", "bar", "deck", "ramped", "long"]}
 },
 "procedures": [
  {"key": "beam", "name": "Cantilever with a point load", "primary": "d", "native": true,
   "inputs": [
    {"symbol": "L", "kind": "length", "meaning": "length of the cantilever", "type": "number"},
    {"symbol": "P", "kind": "force", "meaning": "point load", "type": "number"},
    {"symbol": "E", "kind": "elastic_modulus", "meaning": "modulus of the material", "type": "number"},
    {"symbol": "I", "kind": "second_moment_of_area", "meaning": "second moment of area", "type": "number"}],
   "outputs": [{"symbol": "d", "kind": "length", "meaning": "deflection of the free end", "expr": null}]},
  {"key": "shaker", "name": "Harmonic force on a mass", "primary": "X", "native": true,
   "inputs": [
    {"symbol": "F0", "kind": "force", "meaning": "force amplitude", "type": "number"},
    {"symbol": "W", "kind": "force", "meaning": "weight", "type": "number", "required": false}],
   "outputs": [{"symbol": "X", "kind": "length", "meaning": "amplitude of the motion", "expr": null}]},
  {"key": "crank", "name": "Slider-crank", "primary": "x", "native": true,
   "inputs": [
    {"symbol": "r", "kind": "length", "meaning": "crank radius", "type": "number"},
    {"symbol": "l", "kind": "length", "meaning": "connecting rod length", "type": "number"}],
   "outputs": [{"symbol": "x", "kind": "length", "meaning": "slider position", "expr": null}]},
  {"key": "even", "name": "Beam under an even load", "primary": "M", "native": true,
   "inputs": [
    {"symbol": "L", "kind": "length", "meaning": "span", "type": "number"},
    {"symbol": "w", "kind": "load_per_length", "meaning": "even load per unit length", "type": "number"}],
   "outputs": [{"symbol": "M", "kind": "force", "meaning": "bending moment", "expr": null}]},
  {"key": "ramp", "name": "Beam under a ramp", "primary": "M", "native": true,
   "inputs": [
    {"symbol": "L", "kind": "length", "meaning": "span", "type": "number"},
    {"symbol": "w", "kind": "load_per_length", "meaning": "sloping load's intensity at the wall", "type": "number"}],
   "outputs": [{"symbol": "M", "kind": "force", "meaning": "bending moment", "expr": null}]}
 ]
})~";

const test_support::ReadingModel& reading() {
  static const test_support::ReadingModel r("phrase model", kPhraseModel);
  return r;
}

const Model& model() { return reading().model(); }
const QuestionIndex& index() { return reading().index(); }

CandidateReading fit(std::string_view key, std::string_view question) { return reading().fit(key, question); }

std::string inputs(const CandidateReading& r) { return test_support::placed_inputs(r); }

// The quantity names a value's phrase gives it, joined by "+".
std::string named(std::string_view question, std::size_t value) {
  const std::vector<Token> tokens = tokenize(question);
  const ValuePhrases phrases = read_value_phrases(index().value_terms, index().words, index().number_symbols, index().quantity_words, tokens);
  std::string out;
  for (std::size_t q : phrases.of(value).quantities)
    out += (out.empty() ? "" : "+") + index().value_terms.quantities[q].name;
  return out;
}

TEST(ValuePhrases, WordsAreBoundToTheirOwnValue) {
  struct Row {
    const char* question;
    std::size_t value;  // the value's token
    const char* named;
  };
  const std::vector<Row> rows = {
      {"modulus of rigidity 80 GPa", 3, "shear modulus"},
      {"a modulus of rigidity of 80 GPa", 5, "shear modulus"},
      {"modulus of rigidity E = 80 GPa", 5, "shear modulus"},
      // the words after a value up to a connector are its own; those that run into the next value are that one's
      {"600 N peak-to-peak at 30 rad/s", 0, "range"},
      {"600 N peak-to-peak at 30 rad/s", 4, ""},
      {"P = 5 kN shear modulus 80 GPa", 2, ""},
      {"P = 5 kN shear modulus 80 GPa", 6, "shear modulus"},
      {"a 120 mm stroke and a 300 mm rod", 1, "stroke"},
      {"a 120 mm stroke and a 300 mm rod", 6, ""},
      // written apart, after a comma, with the words of the next value after them
      {"600 N peak to peak at 30 rad/s", 0, "range"},
      {"600 N peak to peak at 30 rad/s", 6, ""},
      {"a force of 600 N, peak to peak", 3, "range"},
      {"a force of 600 N, measured peak to peak", 3, "range"},
      // turned about its joining word, with an article or a filler between its own words
      {"rigidity modulus 80 GPa", 2, "shear modulus"},
      {"radius of the crank 60 mm", 4, "crank radius"},
      {"second moment measured of area 5e-6 m^4", 5, "second moment of area"},
      // a complement of the phrase stands between it and its value; the value before it is not named
      {"E = 200 GPa, polar moment of inertia of the round bar 2e-6 m^4", 2, ""},
      {"E = 200 GPa, polar moment of inertia of the round bar 2e-6 m^4", 13, "polar moment of inertia"},
      {"600 N peak to peak about an amplitude of 200 N", 0, "range"},
      {"600 N peak to peak about an amplitude of 200 N", 9, "amplitude"},
      // a value that sizes the noun after it is that noun's
      {"Steady-state amplitude of a 30 kg mass, k = 90 kN/m", 4, ""},
      // a relation's word inside another quantity's name: the quantity still, its name the compound
      {"amplitude ratio 0.2", 2, "amplitude"},
      // a clause mark, "and" or a value before ends the words bound from before
      {"shear modulus, 80 GPa", 3, ""},
      {"shear modulus and 80 GPa", 3, ""},
      // words that ask for a result are not a stated value's
      {"What is the shear modulus of a 2 m bar?", 8, ""},
      {"Polar moment of a shaft with d = 40 mm", 8, ""},
      {"Polar moment 2e-6 m^4, L = 2 m", 2, "polar moment of inertia"},
      {"Peak-to-peak force F0 = 600 N", 4, "range"},
      // a phrase that holds a quantity's word but names none
      {"a force in the range of 600 N", 6, ""},
      {"Steady-state amplitude of m = 10 kg", 5, ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.question);
    EXPECT_EQ(named(row.question, row.value), row.named);
  }
}

TEST(ValuePhrases, AQuantityNamedGoesOnlyToItsInputOrThroughARelation) {
  struct Row {
    const char* key;
    const char* question;
    const char* inputs;
    const char* unplaced;  // the first unplaced value as the reading writes it, or ""
    const char* note;      // the first note, or ""
  };
  const std::vector<Row> rows = {
      {"beam", "L = 2 m, P = 5 kN, modulus of rigidity 80 GPa, I = 8e-6 m^4",
       R"(L="2 m" P="5 kN" I="8e-6 m^4")", "'modulus of rigidity 80 GPa' is the shear modulus G", ""},
      {"beam", "L = 2 m, P = 5 kN, modulus of rigidity E = 80 GPa", R"(L="2 m" P="5 kN")",
       "'modulus of rigidity E = 80 GPa' is the shear modulus G", ""},
      // the input's quantity by its kind when its meaning names none
      {"beam", "L = 2 m, P = 5 kN, modulus of elasticity 200 GPa", R"(L="2 m" P="5 kN" E="200 GPa")", "", ""},
      {"beam", "L = 2 m, P = 5 kN, E = 200 GPa", R"(L="2 m" P="5 kN" E="200 GPa")", "", ""},
      // J = 2 I only where the question says the section is round
      {"beam", "a round bar 2 m long, P = 5 kN, E = 200 GPa, polar moment of inertia 2e-6 m^4",
       R"(L="2 m" P="5 kN" E="200 GPa" I="1e-06 m^4")", "",
       "I = 2e-06 m^4 / 2 = 1e-06 m^4: the question gives 'polar moment of inertia 2e-6 m^4' and says 'round'"},
      {"beam", "a bar 2 m long, P = 5 kN, E = 200 GPa, polar moment of inertia 2e-6 m^4", R"(L="2 m" P="5 kN" E="200 GPa")",
       "'polar moment of inertia 2e-6 m^4' is the polar moment of inertia J", ""},
      {"shaker", "a force of 600 N peak-to-peak at the rim", R"(F0="300 N")", "",
       "F0 = 600 N / 2 = 300 N: the question gives '600 N peak-to-peak'"},
      {"shaker", "peak-to-peak force F0 = 600 N", R"(F0="300 N")", "",
       "F0 = 600 N / 2 = 300 N: the question gives 'peak-to-peak force F0 = 600 N'"},
      {"crank", "a 120 mm stroke and a 300 mm connecting rod", R"(r="60 mm" l="300 mm")", "",
       "r = 120 mm / 2 = 60 mm: the question gives '120 mm stroke'"},
      // the label a sentence is written under is said of its values, but "area" is no part it speaks of
      {"beam", "Cantilever: length 3 m, load 2 kN, E = 200 GPa, second moment of area 5e-6 m^4",
       R"(L="3 m" P="2 kN" E="200 GPa" I="5e-6 m^4")", "", ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.question);
    const CandidateReading r = fit(row.key, row.question);
    EXPECT_EQ(inputs(r), row.inputs);
    EXPECT_EQ(r.unplaced.empty() ? "" : r.unplaced[0].written, row.unplaced);
    EXPECT_EQ(r.notes.empty() ? "" : r.notes[0], row.note);
  }
}

// A load its words say varies along the span is never a load its input's meaning says is even, nor
// the other way round, however the words stand to the value; a load said neither way is either.
TEST(ValuePhrases, ALoadIsNeverOfAnotherKindThanItsInputs) {
  struct Row {
    const char* key;
    const char* question;
    const char* inputs;
    const char* unplaced;  // the first unplaced value as the reading writes it, or ""
  };
  const std::vector<Row> rows = {
      {"even", "L = 4 m, an even load of 6 kN/m", R"(L="4 m" w="6 kN/m")", ""},
      {"even", "L = 4 m, 6 kN/m", R"(L="4 m" w="6 kN/m")", ""},
      {"even", "L = 4 m, a sloping load of 6 kN/m", R"(L="4 m")",
       "'sloping load of 6 kN/m' says 'sloping', and w is the even load per unit length"},
      // the words after it, in parentheses or past a comma; an entry of several words
      {"even", "L = 4 m, w = 6 kN/m (sloping)", R"(L="4 m")",
       "'6 kN/m (sloping)' says 'sloping', and w is the even load per unit length"},
      {"even", "L = 4 m, load 6 kN/m, sloping", R"(L="4 m")",
       "'6 kN/m, sloping' says 'sloping', and w is the even load per unit length"},
      {"even", "L = 4 m, a ramped load of 6 kN/m", R"(L="4 m")",
       "'ramped load of 6 kN/m' says 'ramped', and w is the even load per unit length"},
      {"even", "L = 4 m, a ramped deck under 6 kN/m", R"(L="4 m" w="6 kN/m")", ""},
      // a word that says it varies outweighs one that says it is even
      {"even", "L = 4 m, an even sloping load of 6 kN/m", R"(L="4 m")",
       "'sloping load of 6 kN/m' says 'sloping', and w is the even load per unit length"},
      // the label it is written under, the range it ends, the parenthesis it follows
      {"even", "L = 4 m. Sloping load: w = 6 kN/m", R"(L="4 m")",
       "'Sloping load: w = 6 kN/m' says 'Sloping', and w is the even load per unit length"},
      {"even", "L = 4 m, a load sloping from 2 kN/m at the wall to 6 kN/m at the tip", R"(L="4 m")",
       "'sloping from 2 kN/m' says 'sloping', and w is the even load per unit length"},
      {"even", "L = 4 m, a sloping load (ramp) of 6 kN/m", R"(L="4 m")",
       "'sloping load (ramp) of 6 kN/m' says 'sloping', and w is the even load per unit length"},
      // ... but not the words of another value's clause
      {"even", "a sloping 4 m deck, w = 6 kN/m", R"(L="4 m" w="6 kN/m")", ""},
      {"ramp", "L = 4 m, a sloping load of 6 kN/m", R"(L="4 m" w="6 kN/m")", ""},
      {"ramp", "L = 4 m, w = 6 kN/m", R"(L="4 m" w="6 kN/m")", ""},
      {"ramp", "L = 4 m, a UDL of 6 kN/m", R"(L="4 m")",
       "'UDL of 6 kN/m' says 'UDL', and w is the sloping load's intensity at the wall"},
      // the total of a load that varies is no load at a point
      {"beam", "L = 2 m, a sloping load totalling 5 kN, E = 200 GPa", R"(L="2 m" E="200 GPa")",
       "'sloping load totalling 5 kN' says 'sloping', and P is the point load"},
      {"beam", "L = 2 m, a point load of 5 kN, E = 200 GPa", R"(L="2 m" P="5 kN" E="200 GPa")", ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.question);
    const CandidateReading r = fit(row.key, row.question);
    EXPECT_EQ(inputs(r), row.inputs);
    EXPECT_EQ(r.unplaced.empty() ? "" : r.unplaced[0].written, row.unplaced);
  }
}

// A value refused for its words is still a value the question states: the input it could have
// been by its unit is named, so the reading does not call it missing.
TEST(ValuePhrases, ARefusedValueNamesTheInputItLeavesEmpty) {
  const CandidateReading r = fit("beam", "L = 2 m, P = 5 kN, shear modulus 80 GPa, I = 8e-6 m^4");
  ASSERT_EQ(r.unplaced.size(), 1u);
  EXPECT_EQ(r.unplaced[0].could_be, std::vector<std::string>{"E"});
  EXPECT_EQ(r.unread, 1u);
}

}  // namespace mk::ask::value_phrases_cases
