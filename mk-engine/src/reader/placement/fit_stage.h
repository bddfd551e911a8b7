#pragma once
// The working state of a capability fit, as its two stages share it: the placement stage
// (place_stated_values, placement_steps.cpp) and the second stage (kSecondStageSteps,
// fit_capability.cpp). It is made of parts, each named for what it holds and the stage that
// writes it; the two step tables name the parts' fields each step reads and writes.
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "asked/asked_clause.h"
#include "candidates/reading.h"
#include "index/question_index.h"
#include "pack/model.h"
#include "phrases/value_phrases.h"
#include "placement/member_ends.h"
#include "placement/placement.h"
#include "tokens/token.h"

namespace mk::ask {

// One step of a stage of a capability fit, as the stage's table lists it: what it reads and writes
// of the stage's state (of the fit's state, by its parts), beyond the fit's subject, and why it
// runs where it does.
template <class State>
struct FitStep {
  void (*run)(State&);
  const char* name;
  const char* reads;
  const char* writes;
  const char* why;
};

// The fit's part that no stage changes: the question and the capability being read. (Its phrases
// keep which capabilities read their values, read_by: a cache that could_read_values and the
// second stage's note_values_read fill.)
struct FitSubject {
  const QuestionIndex& index;
  const Model& model;
  const Procedure& procedure;
  const std::vector<Token>& tokens;
  const ValuePhrases& phrases;   // the words bound to each stated value, read once per question
  const CapabilityTexts& texts;  // the words of the procedure's own texts
  // The index's rows of the procedure's inputs, by input (input_quantities, input_loads,
  // input_parts), found once per fit; none for a procedure the index does not hold.
  const std::vector<std::vector<std::size_t>>* input_quantities = nullptr;
  const std::vector<LoadKind>* input_loads = nullptr;
  const std::vector<std::vector<std::string>>* input_parts = nullptr;
};

// The row of the table for the key, or none.
template <class Row>
const Row* row_of(const WordMap<Row>& table, const std::string& key) {
  const auto it = table.find(key);
  return it == table.end() ? nullptr : &it->second;
}

struct FitState {
  FitState(const QuestionIndex& index, const Model& model, const Procedure& procedure, const std::vector<Token>& tokens,
           const ValuePhrases& phrases, const CapabilityTexts& texts)
      : subject{index,
                model,
                procedure,
                tokens,
                phrases,
                texts,
                row_of(index.input_quantities, procedure.key),
                row_of(index.input_loads, procedure.key),
                row_of(index.input_parts, procedure.key)} {}

  FitSubject subject;   // the question and the capability being read
  Placement placement;  // the placement stage's working state and result, the values placed (placement.h)
  AskedState asked;     // what the question asks of the capability (asked_clause.h)
  CandidateReading reading;  // the reading both stages build
};

// The words of an input or an output of the procedure being read, as input_words and output_words
// (reader_words.h) read them, read once per model.
inline const WordSet& input_words(const FitState& s, const InputSpec& in) {
  return s.subject.texts.of(s.subject.procedure, in).words;
}
inline const WordSet& output_words(const FitState& s, const OutputSpec& out, bool pieces) {
  const OutputTexts& texts = s.subject.texts.of(s.subject.procedure, out);
  return pieces ? texts.named_by : texts.words;
}

// The part of a member each token of the question is said of (segment_scopes, segments.h), read
// once per question.
const std::vector<int>& question_segment_scopes(const FitState& state);

// The dimension an input's kind measures (measured_dimension, text_readers.h): of an input of the
// procedure being read, as its texts hold it.
const Dimension* dimension_of(const FitState& state, const InputSpec& in);

// The words of the question that say what it asks of this capability.
const std::vector<Token>& asked_clause(FitState& state);
// The noun phrase that names what the asked clause asks for (asked_phrase of it).
const NounPhrase& asked_clause_phrase(FitState& state);
// The question verb of the asked clause and the end of its sentence (find_question_verb of it).
std::pair<std::size_t, std::size_t> asked_clause_verb(FitState& state);
// Where in the asked clause the place of the asked result is said (asked_place_tokens of it).
std::pair<std::size_t, std::size_t> asked_clause_place(FitState& state);

// A number that labels a part in the asked clause ("the node from rotor 1") names the result
// asked, so it is no stated value: taken out before the numbers are placed.
void keep_asked_labels(FitState& state);

// The first stage: values written against a symbol, lists, and numbers placed by their words.
void place_stated_values(FitState& state);
// The same of several fits of one question at once, each step run for every fit before the next
// step: a step's code then serves them all while it is in the instruction cache. Fits share nothing
// a step writes but caches, so each reads as it would alone.
void place_stated_values(std::span<FitState* const> fits);

// Whether another capability could read the question's values: its first stage places every value
// stated, or gives every input it requires one. Only then does a word that tells it from this
// capability matter; otherwise the word describes the object.
bool could_read_values(const FitState& state, const Procedure& other);

// Whether the output is the target, or without a target one of the outputs asked for at once.
bool is_asked_output(const FitState& state, const OutputSpec& out);

// The second stage's checks of what the question asks for.
struct AskedPhrase {
  std::vector<std::string> head, complement;
  std::vector<std::string> remark;  // the words, as written, of a remark in brackets closing the head
  WordSet words;
  bool complement_is_place = false;  // "in the left span": where the result is asked, not what it is of
  bool complement_is_of = false;     // "amplitude of the velocity": what the result is of
};
void check_asked_part(FitState& state, float rarity);
// "the deflection at quarter span", "the moment at mid-length" of a cantilever's tip deflection: the
// question asks the result of a member at a point along its span that the result's own words do not
// name, so the answer would give it elsewhere.
void check_asked_place(FitState& state);
// "tip deflection" of a member held at both ends: a result asked, by the head of the asked words, at
// a free end it has not.
void check_free_end_asked(FitState& state, const std::vector<std::string>& asked_head);
// "the right part", "segment 2", "the far end": each word before a member's part or end in the
// asked words names where the asked result is, or the reading says which word names none.
// "the thicker section" of a member whose two parts' sizes the question gives names the part of that
// size: the asked words are read as its name ("section 2").
void name_parts_by_size(FitState& state);
void check_asked_member_place(FitState& state);
// "pitch 8 mm, double start": the lead of a thread of several starts is not the pitch the question
// gives; a value its own words do not name the lead is taken off the lead, and the reading says why.
void check_thread_starts(FitState& state);
// "nut factor 0.18 measured with oiled threads ...; ours are dry": a value given for conditions the
// question then sets apart is not used, and the input is still needed.
void check_values_for_other_conditions(FitState& state);
// The tokens [first, end) of each sentence of the question with no number or list in it, apart from
// the one that asks ("All pressures are absolute."), read once per question.
const std::vector<std::pair<std::size_t, std::size_t>>& statements_of_no_value(const FitState& state);

// Whether the named words name the input's quantity: every head word of its meaning (the words before
// its noun that are the object's own aside: "spring" of a spring stiffness), or its noun where no
// other input has it.
bool head_named(const FitState& state, const InputSpec& in, const WordSet& named);
// "ea = 600e-6" of a strain taken in microstrain: a plain number below one given to an input whose
// meaning names the word its numbers count is not used, and the input is still needed.
void check_values_in_unit_words(FitState& state);
// "16 coils in total, two of them inactive": a value right beside a wording no reading reads is not
// used, and its input is still needed.
void check_values_beside_unread_wordings(FitState& state);
// "tip load 4 kN (unfactored 2.7 kN)", "mu 0.3 (new lining; 0.25 when worn)": a remark in brackets
// right after a value that states another value no reader placed gives the value for one case of
// two; which one the question means is not read, so the value is not used and its input is needed.
void check_values_with_unplaced_remarks(FitState& state);
// "a 6 kN load at its free end pulling downward at 60 deg to the horizontal": a load said in one
// clause with an angle no reader placed acts along that angle, so its size is no load the capability
// takes as it stands; its input is still needed.
void check_loads_at_unplaced_angles(FitState& state);
// "Se 190 MPa for a 7.5 mm specimen", "wall 12 mm of which 2 mm is corrosion allowance": a value whose
// own clause, after its unit, states another value no reader placed is said for conditions that value
// sets; which case the question means is not read, so its input is still needed.
void check_values_with_unplaced_conditions(FitState& state);
// "The beam is continuous over a third support.", "The tip rests on a spring.": a statement with no
// value of its own, apart from the sentence that asks, that holds a word the capability's texts do not
// (or a count of parts) says something of the object this reading does not read: a problem.
void check_statements_unread(FitState& state);
// An input made up of several values of its kind ("equivalent radial load"), given one of them while
// another of its kind stands unplaced: the input is still needed.
void check_combined_inputs(FitState& state);
// A value placed on the input that is also the asked result: the question does not state what it
// asks for, so the value is not used.
void check_asked_result_stated(FitState& state);
// "the reaction at the middle support", "at the left end support", "over the first interior support"
// of a list of one value at each support: the place of the asked support in that list, counted from
// 1; none when the question asks no such support; kAnyInteriorElement for "an interior support" of an
// even number of them, which the list's values then single out only where they are all alike.
std::optional<int> support_asked_of_list(FitState& state, const OutputSpec& out);
// "the stress at the (-x, +y) corner" of a list of values at places its meaning labels in brackets
// ("at the corners (+x,+y), (-x,+y), ..."): the place of the asked label in that list, counted from 1;
// none when the question asks no label of the list.
std::optional<int> labelled_element_asked(FitState& state, const OutputSpec& out);
// "Stress in the second segment?", "segment 2" of a result given for each segment: the asked one's
// place in that list (kLastElement for "the last"); none when the asked words name none.
std::optional<int> element_of_each_asked(FitState& state, const OutputSpec& out);
// Whether the question writes a unit after the asked clause's token at `k`.
bool unit_written_after(FitState& state, std::size_t k);
// "Reaction in N?" of a result given only in kN: the answer would not be in the unit asked.
void check_wanted_unit(FitState& state);

// "four identical springs ... the stiffness of each spring", where the asked output is by its own
// meaning the whole of them ("required total stiffness") and no input was read as one part's
// share: the answer would give the whole for one part, so the reading says so.
void check_whole_asked_of_each(FitState& state);
void check_distinguishing_words(FitState& state, const WordSet& question_word_set,
                                const std::optional<EndPair>& question_ends);
// "a fixed-fixed beam" read by a capability whose name says a cantilever: the question holds the
// member's ends otherwise than the capability's name does. Not for a capability whose ends are a
// choice it takes.
void check_member_ends(FitState& state, const std::optional<EndPair>& said, const std::vector<std::string>& words);
AskedPhrase read_asked_phrase(FitState& state);
void check_asked_against_inputs(FitState& state, const AskedPhrase& asked, std::size_t common);
void check_asked_head(FitState& state, const AskedPhrase& asked);
void check_asked_complement(FitState& state, const AskedPhrase& asked);
// The asked quantity a reading does not read, as a noun: "does the rod extend" is the elongation
// of "the rod", the quantity "extend" stands in for; other asked words as they are.
void say_asked_unread(CandidateReading& reading, const ModelWords& words, const std::vector<std::string>& head);
// The asked words up to a verb written after the noun ("central point load" of "central point load
// gives"), as a reading quotes them.
std::string asked_noun(const ModelWords& words, const std::vector<std::string>& head);

// The words a capability reads that its document need not hold: the lower-case symbols of its inputs
// and outputs, the pieces of its outputs' symbols, the words of its choices, of the directions its
// results tell apart and of the vibration it computes.
WordSet read_capability_own_words(const ModelWords& words, const Procedure& p);
// The words that say any result of the capability: the words of its name, of the vibration it
// computes, of its directions, topic and keywords. `texts` holds its name, direction, topic and
// keyword words.
WordSet result_words(const ModelWords& words, const Procedure& p, const CapabilityTexts& texts);
// The words that say the output as the asked result: the words of its meaning and symbol, those
// that say it is the largest, and the words of its kind.
WordSet asked_output_words(const Model& model, const ModelWords& words, const Procedure& p, const CapabilityTexts& texts,
                           const OutputSpec& out);

// Whether the question writes the shape letter of the capability's own name ("I-beam" for the
// I-section).
bool names_own_shape(const FitState& state);

}  // namespace mk::ask
