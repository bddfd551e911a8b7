// A value said to turn in a sense, read against the sense its input is measured in. The model here
// measures its bearing clockwise, the other way round from most angles, so which sense turns a value
// comes from the input's meaning and the model's words alone.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "placement/turning_senses.h"
#include "support/reading_model.h"

namespace mk::ask::turning_senses_cases {

constexpr const char* kDialModel = R"~({
 "kinds": {
  "angle": {"unit": "rad", "dim": ["0", "0", "0", "0", "0", "0", "0", "1"]},
  "length": {"unit": "m", "dim": ["0", "1"]}
 },
 "relations": [],
 "terms": {
  "quantities": [{"name": "bearing", "symbol": "b", "kinds": [], "phrases": ["bearing"]}],
  "value_relations": [
   {"rule": "senses", "one": ["clockwise", "cw"], "other": ["anticlockwise", "counter clockwise", "ccw"]}
  ],
  "words": {"verbs": ["turned"]}
 },
 "procedures": [
  {"key": "course", "name": "Course made good on a dial", "primary": "e", "native": true,
   "inputs": [
    {"symbol": "b", "kind": "angle", "meaning": "bearing of the course, clockwise from north", "type": "number"},
    {"symbol": "d", "kind": "length", "meaning": "distance run", "type": "number"}],
   "outputs": [{"symbol": "e", "kind": "length", "meaning": "distance run east", "expr": null}]},
  {"key": "legs", "name": "Course made good over several legs", "primary": "e", "native": true,
   "inputs": [
    {"symbol": "bs", "kind": "angle", "meaning": "bearings of the legs, clockwise from north", "type": "list"},
    {"symbol": "ds", "kind": "length", "meaning": "distances of the legs", "type": "list"}],
   "outputs": [{"symbol": "e", "kind": "length", "meaning": "distance run east", "expr": null}]}
 ]
})~";

const test_support::ReadingModel& reading() {
  static const test_support::ReadingModel r("dial model", kDialModel);
  return r;
}

TEST(TurningSenses, WordsOfEitherSenseHoweverWritten) {
  const TurningSenses& senses = reading().index().value_terms.senses;
  struct Row {
    const char* text;
    std::vector<bool> other;  // per sense word found, in order: of the second sense
  };
  const std::vector<Row> rows = {
      {"30 deg cw", {false}},
      {"30 deg CW", {false}},
      {"anti-clockwise by 30 deg", {true}},
      {"counter clockwise", {true}},
      {"counter-clockwise", {true}},
      {"clockwise, then ccw", {false, true}},
      // a word that only holds a sense word is none
      {"clockwiseness of 30 deg", {}},
      {"a counter of 30", {}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.text);
    std::vector<bool> found;
    for (const SenseWord& w : sense_words(senses, tokenize(row.text))) found.push_back(w.other);
    EXPECT_EQ(found, row.other);
  }
}

TEST(TurningSenses, TheInputsOwnSenseComesFromItsMeaning) {
  const Model& model = reading().model();
  const TurningSenses& senses = reading().index().value_terms.senses;
  const Procedure& course = *find_procedure(model.procedures, "course");
  EXPECT_EQ(input_sense(senses, course.inputs[0]), std::optional<bool>(false));
  EXPECT_EQ(input_sense(senses, course.inputs[1]), std::nullopt);
  EXPECT_TRUE(has_turning_input(senses, course));
}

TEST(TurningSenses, AValueIsTurnedOnlyWhenTiedToOneInputOfTheOtherSense) {
  struct Row {
    const char* key;
    const char* question;
    const char* inputs;  // as placed
    const char* note;    // the reading's note, or ""
    const char* left;    // why a written value is left empty, or ""
  };
  const std::vector<Row> rows = {
      {"course", "course b = 30 deg ccw, d = 5 m", "b=\"-30 deg\" d=\"5 m\"",
       "b = -30 deg: the question gives '30 deg ccw', and b is clockwise positive", ""},
      {"course", "course turned 30 deg counter clockwise, d = 5 m", "b=\"-30 deg\" d=\"5 m\"",
       "b = -30 deg: the question gives '30 deg counter clockwise', and b is clockwise positive", ""},
      // its own sense, or none said: as written
      {"course", "course b = 30 deg clockwise, d = 5 m", "b=\"30 deg\" d=\"5 m\"", "", ""},
      {"course", "course b = -30 deg, d = 5 m", "b=\"-30 deg\" d=\"5 m\"", "", ""},
      // a negative value said in the other sense, a sense said of no value, or of an input without one
      {"course", "course b = -30 deg ccw, d = 5 m", "d=\"5 m\"", "",
       "'-30 deg ccw' is a negative value said anticlockwise, and b is clockwise positive: its sign is not read"},
      {"course", "the dial turns ccw; b = 30 deg, d = 5 m", "d=\"5 m\"", "",
       "'30 deg' of b: the reader does not tie the word 'ccw' to it, and b is clockwise positive, so its sign is not "
       "read"},
      {"course", "an anticlockwise course b = 30 deg, d = 5 m", "d=\"5 m\"", "",
       "'30 deg' of b: the reader does not tie the word 'anticlockwise' to it"},
      {"course", "course b = 30 deg, d = 5 m ccw", "b=\"30 deg\"", "",
       "'5 m ccw': the reader does not read 'ccw' of d, the distance run"},
      // a list said in the other sense: which of its values is not said
      {"legs", "legs bs = [30, 60] deg ccw, ds = [5, 6] m", "ds=[5,6]", "",
       "is said anticlockwise, and bs is clockwise positive: the reader does not turn each value of a list"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.question);
    const CandidateReading r = reading().fit(row.key, row.question);
    EXPECT_EQ(test_support::placed_inputs(r), row.inputs);
    EXPECT_EQ(r.notes.empty() ? "" : r.notes.front(), row.note);
    const std::string left = r.unplaced.empty() ? "" : r.unplaced.front().written;
    EXPECT_NE(left.find(row.left), std::string::npos) << left;
    EXPECT_EQ(left.empty(), *row.left == '\0');
  }
}

}  // namespace mk::ask::turning_senses_cases
