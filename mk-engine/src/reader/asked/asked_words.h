#pragma once
// The words of the asked result and of the capability that the checks of what a question asks
// share (asked_checks.cpp and the files of its single checks).
#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "index/question_index.h"
#include "placement/fit_stage.h"
#include "tokens/token.h"

namespace mk::ask {

// A word shorter than this is a symbol or an abbreviation ("Mt", "σx"), not a word of its own.
inline constexpr std::size_t kWordChars = 3;

// The symbols of the capability's inputs and outputs, the pieces of its outputs' symbols, the
// words of its choices and of the vibration it computes: read once per fit.
// "the midspan deflection" of a beam whose one load the question puts at midspan: the result
// under the load is the result at midspan, and on a member held alike at both ends the largest.
// A result is under the load when its words share a noun with the load's position; of several
// results asked at once, only the one the answer leads with.
void add_words_of_the_load_at_midspan(const FitState& s, WordSet& own, const OutputSpec& o);
// Whether the word names the end an asked output is at ("right" of the reaction at B): a word of
// where the result is, read as such.
bool says_the_asked_end(const FitState& s, std::string_view word);
// Whether the word says a result's largest value ("max", "greatest"): it qualifies the asked
// result, and is no quantity of its own.
bool names_the_largest(const ModelWords& words, std::string_view word);
// Whether a word of two or more letters is a unit ("mm" of "by how many mm"): the result is asked
// in it, and it is no symbol of another quantity.
bool is_unit_word(std::string_view word);
bool result_read(const FitState& s);
// The words that say the asked result (the target, or each output asked at once): the words of its
// meaning and symbol, of its kind, and the capability's name, topic and keywords.
const WordSet& asked_result_own_words(FitState& s);
// Whether the word is one of the own words, in one of its forms or as a word that stands in for
// one ("sag" for the deflection).
bool is_own_word(const ModelWords& words, const WordSet& own, std::string_view word);
// Whether an asked word names another quantity than the asked result: a word of another output or
// of an input of the capability, or a noun by which the model names a quantity. Any other word
// ("the wrench torque", "the tooth root", "the restraining moment") describes the result or the
// object, and is no reason to refuse a result read.
bool names_another_quantity(FitState& s, std::string_view word);
// The index of the capability's document in the question index, if it has one.
std::optional<std::size_t> document_of(const QuestionIndex& index, std::string_view key);
// Whether the word is an abbreviation of two or more words of the capability's document.
bool abbreviates_own_words(const QuestionIndex& index, std::size_t doc, std::string_view word);
// Whether the word says nothing of which part a result is of: one the model lists as saying nothing
// of which quantity is meant ("steel", "bolt"), or a word of an end, a point, a shape or a count.
bool says_no_part(const FitState& s, const std::string& word);
// The first said word whose opposite, as the model pairs them ("open", "closed"), the result's words
// hold (`result_holds`) and which they do not hold themselves; with `unless_both_said`, not where the
// said words hold that opposite as well. Empty when there is none.
template <class Said, class Holds>
std::string said_against_the_result(const ModelWords& words, const Said& said, const Holds& result_holds,
                                    bool unless_both_said) {
  const auto& opposites = words.asked.opposites;
  for (const std::string& word : said) {
    const auto it = opposites.find(word);
    if (it == opposites.end() || result_holds(word)) continue;
    for (const std::string& opposite : it->second)
      if (result_holds(opposite) && !(unless_both_said && std::ranges::find(said, opposite) != std::ranges::end(said)))
        return word;
  }
  return {};
}

// Whether the word is a word of one of the capability's choices ("ball" of a ball or roller
// bearing): a value the question gives, not a word of what it asks.
bool is_choice_word(const Procedure& p, std::string_view word);
// The first input whose words hold the word ("tight" of the allowable tight-side tension).
const InputSpec* input_with_word(const FitState& s, std::string_view word);
bool is_given(const FitState& s, const InputSpec& in);
// Whether the word is the model's abbreviation of words that each say the asked result ("fos").
bool abbreviates_asked_words(const FitState& s, const WordSet& own, std::string_view word);
bool is_harmless_part(std::string_view part, const WordSet& own);
// The shape letters the question writes, lower-cased: before a hyphen ("I-beam") or alone before
// a noun ("I beam").
WordSet written_shape_letters(const FitState& s);
// The letter of a shape written before a hyphen ("i" of "I-beam", "t" of "T-section"), or empty.
std::string shape_letter(std::string_view lower_word);
// The words a thing the asked words say a result is of may be named by: the capability's own words
// `own`, and those of its name, outputs, inputs' meanings and keywords.
WordSet complement_words(const CapabilityTexts& texts, const WordSet& own);
// The shape letter of a capability's name, lower-cased: a letter standing alone before a hyphen
// and a word ("i" of "a symmetric I-section") or in brackets ("c" of "channel (C) section"), or empty. Read from the text, not its tokens: it
// is asked of every candidate.
std::string own_shape_letter(const Procedure& p);
// The shape a capability's name gives its section ("a solid circle", "a rectangular section"), as
// one of the model's section shapes, if it names a section at all ("Mohr's circle" is none).
const std::vector<std::string>* own_section_shape(const ModelWords& words, const WordSet& name_words);
// The leading parts of the hyphenated words of a text ("i" of "I-section").
WordSet hyphen_leads(const std::vector<Token>& tokens);
// Whether the question tells the capability from another by the letter of a shape, as its name
// does: "I-beam" or "I beam" for "I-section" beside a "channel (C) section".
bool said_by_shape_letter(const FitState& s, const CapabilityTexts& other);
// "I-beam" asked of the T-section, or of the box section beside it: the question writes before a
// hyphen the shape letter of another capability's name, where this capability's name has a shape
// letter of its own, or none but the same topic as the other (an I-beam cantilever is a beam).
void check_shape_letter(FitState& s);
// "a square bar" read by a capability of a circular section: the capability's name gives its
// section a shape, and the question names another shape and not that one.
void check_section_shape(FitState& s, const WordSet& question_word_set);

}  // namespace mk::ask
