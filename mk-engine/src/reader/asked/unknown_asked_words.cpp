// The asked words held to the words the capability and the model know: a word of none of them may
// tell apart results the other asked words name alike, or ask for another kind of result.
#include "asked/unknown_asked_words.h"

#include <algorithm>

#include "words/reader_english.h"
#include "asked/asked_output.h"
#include "asked/asked_words.h"
#include "asked/output_naming.h"
#include "asked/wanted_unit.h"
#include "text/utf8.h"
#include "units/display_units.h"
#include "units/unit.h"
#include "util/join.h"
#include "words/reader_words.h"
#include "words/words.h"

namespace mk::ask {
namespace {

// Whether the word is a participle of a word `holds` ("transformed" of "transformation", "clamping"
// of "clamp").
template <class Holds>
bool participle_of_one(std::string_view word, const Holds& holds) {
  constexpr std::size_t kShortestStem = 4;
  for (std::string_view ending : {"ed", "ing"}) {
    if (!word.ends_with(ending) || word.size() < ending.size() + kShortestStem) continue;
    const std::string stem(word.substr(0, word.size() - ending.size()));
    for (std::string_view tail : {"", "e", "ation", "ion"})
      if (holds(stem + std::string(tail))) return true;
  }
  return false;
}

// Whether the document holds the word as a participle of one of its words.
bool doc_has_participle_of(const QuestionIndex& index, std::size_t doc, std::string_view word) {
  return participle_of_one(word, [&](const std::string& w) { return doc_has_word(index, doc, w); });
}

// Whether a word of the question's grammar ("does", "much", "along") or a word standing in for a
// result's ("far" for a distance).
bool asks_by_grammar(const ModelWords& words, std::string_view word) {
  return in_word_list(word, LEAD_FILLER_WORDS) || in_word_list(word, CONNECTOR_WORDS) ||
         in_word_list(word, AUXILIARY_VERBS) || in_word_list(word, PLACE_OPENERS) ||
         in_word_list(word, NAMES_AFTER_OPENERS) || stand_ins_of(words, word) != nullptr;
}

// Whether the model lists the word as one that stands for a kind of quantity ("tensile" for a
// stress): a word the model knows, which tells no result of that kind from another.
bool stands_for_a_kind(const ModelWords& words, std::string_view word) {
  return std::ranges::any_of(words.stand_for, [&](const std::vector<std::string>& kind) {
    return kind.size() > 1 && std::find(kind.begin() + 1, kind.end(), word) != kind.end();
  });
}

// Whether the word is one of the model's: an abbreviation or a measure word it lists.
bool listed_by_the_model(const ModelWords& words, std::string_view word) {
  return words.measures.nouns_of.contains(word) ||
         std::ranges::any_of(words.abbreviations, [&](const Abbreviation& a) { return a.written == word; });
}

// Whether some part of the word is no word of the question's grammar, none the model lists as saying
// nothing of which result is meant, and not `known(piece, folded piece)`.
template <class Known>
bool has_unknown_part(const FitState& s, std::string_view word, const Known& known) {
  const ModelWords& words = s.subject.index.words;
  for (std::string_view piece : pieces_of(word, '-')) {
    if (asks_by_grammar(words, piece)) continue;  // before folding: "does" is no plural
    const std::string part = fold_word(piece);
    if (is_stop_word(part) || text::count_chars(part) < 2 || says_no_part(s, part) || stands_for_a_kind(words, piece))
      continue;
    if (std::ranges::find(s.reading.words_read, piece) != s.reading.words_read.end()) continue;  // "third" of mode 3
    if (!known(piece, part)) return true;
  }
  return false;
}

// Whether some part of the word is no word of the capability's document.
bool unknown_to_capability(const FitState& s, std::string_view word) {
  const auto doc = document_of(s.subject.index, s.subject.procedure.key);
  return has_unknown_part(s, word, [&](std::string_view, const std::string& part) {
    return doc && (doc_has_word_form(s.subject.index, *doc, part) || doc_has_participle_of(s.subject.index, *doc, part) ||
                   abbreviates_own_words(s.subject.index, *doc, part));
  });
}

// Whether some part of the word, of no list of the model either, is a word of no capability's
// document: "creep", "long-term", "hysteretic".
bool unknown_to_every_capability(const FitState& s, std::string_view word) {
  const ModelWords& words = s.subject.index.words;
  return has_unknown_part(s, word, [&](std::string_view piece, const std::string& part) {
    return listed_by_the_model(words, piece) || listed_by_the_model(words, part) || s.subject.index.idf.contains(part);
  });
}

// The capability, other than this one, whose name or topic holds the word (or a word it is a participle
// of) and which gives a result of the asked result's dimension: "inelastic" of the intermediate
// column's critical load, asked of the Euler load. None when no capability, or more than one, does.
const Procedure* another_capability_of(const FitState& s, const std::string& word, const Dimension& dim) {
  const QuestionIndex& index = s.subject.index;
  std::vector<std::string> owners;
  // the owners of a word's forms, as has_word_form finds them in one capability's words; false, so
  // that participle_of_one goes on to every word the word may be a participle of
  const auto add_owners_of = [&](const std::string& w) {
    const auto add = [&](std::string_view form) {
      if (const auto it = index.name_and_topic_owners.find(form); it != index.name_and_topic_owners.end())
        for (const std::string& key : it->second)
          if (std::ranges::find(owners, key) == owners.end()) owners.push_back(key);
    };
    add(w);
    if (const auto same = index.words.same.find(w); same != index.words.same.end())
      for (const std::string& f : same->second) add(f);
    if (w.size() >= 6 && w.ends_with("ly")) add(std::string_view(w).substr(0, w.size() - 2));
    return false;
  };
  add_owners_of(fold_word(word));
  participle_of_one(word, add_owners_of);
  const Procedure* found = nullptr;
  for (const std::string& key : owners) {
    const Procedure* p = key == s.subject.procedure.key ? nullptr : index.procedure(s.subject.model, key);
    if (!p || std::ranges::none_of(p->outputs, [&](const OutputSpec& o) { return output_dimension(s.subject.model, o) == dim; }))
      continue;
    if (found) return nullptr;
    found = p;
  }
  return found;
}

// A result's meaning up to a comma, without the remarks in brackets after a space: "hoop stress" of
// "hoop (circumferential) stress, MPa"; a formula's brackets stay ("8FD/(pi d^3)").
std::string short_meaning(std::string_view meaning) {
  meaning = meaning.substr(0, meaning.find(','));
  std::string out;
  int remark_depth = 0;
  for (std::size_t i = 0; i < meaning.size(); ++i) {
    const char c = meaning[i];
    if (c == '(' && (remark_depth > 0 || (i > 0 && meaning[i - 1] == ' '))) ++remark_depth;
    else if (c == ')' && remark_depth > 0) --remark_depth;
    else if (remark_depth == 0 && !(c == ' ' && (out.empty() || out.back() == ' '))) out += c;
  }
  while (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

// A meaning without a unit it closes with: "angle of twist" of "angle of twist in degrees".
std::string meaning_without_unit(std::string meaning) {
  if (const auto unit = unit_phrase(meaning); unit && unit->end == meaning.size()) meaning.resize(unit->begin);
  return meaning;
}

// Whether two results are one quantity given in two units (an angle in radians and in degrees).
bool same_result_in_another_unit(const OutputSpec& a, const OutputSpec& b) {
  return meaning_without_unit(short_meaning(a.meaning)) == meaning_without_unit(short_meaning(b.meaning));
}

// The results the asked words name alike, where they name more than one: the outputs asked at once,
// or the target with each other result of its noun that every word the target is asked by says as
// well ("max shear stress" of the in-plane and the absolute maximum shear stress).
std::vector<const OutputSpec*> results_said_alike(FitState& s, const AskedPhrase& asked) {
  const Procedure& p = s.subject.procedure;
  std::vector<const OutputSpec*> alike;
  for (const OutputSpec& o : p.outputs)
    if (is_asked_output(s, o) && (alike.empty() || !same_result_in_another_unit(*alike.front(), o))) alike.push_back(&o);
  if (!s.reading.target || alike.size() != 1) return alike.size() >= 2 ? alike : std::vector<const OutputSpec*>{};
  const ModelWords& words = s.subject.index.words;
  const OutputTexts& target = s.subject.texts.of(p, *alike.front());
  std::vector<std::string> said;
  for (const std::string& w : asked.head)
    for (const std::string& part : hyphen_parts(w))
      if (!is_stop_word(part) && is_own_word(words, target.asked_own_words, part)) said.push_back(part);
  if (std::ranges::find(said, target.noun) == said.end()) return {};
  for (const OutputSpec& o : p.outputs) {
    const OutputTexts& other = s.subject.texts.of(p, o);
    if (&o == alike.front() || std::ranges::find(other.head, target.noun) == other.head.end()) continue;
    if (same_result_in_another_unit(*alike.front(), o)) continue;  // "angle of twist in degrees"
    if (std::ranges::all_of(said, [&](const std::string& f) { return is_own_word(words, other.asked_own_words, f); }))
      alike.push_back(&o);
  }
  return alike.size() >= 2 ? alike : std::vector<const OutputSpec*>{};
}

// Whether the head's word at `i` stands before the noun the asked result is named by.
bool before_the_asked_noun(const FitState& s, const AskedPhrase& asked, std::size_t i) {
  if (!s.reading.target) return false;
  const OutputSpec* target = find_output(s.subject.procedure, *s.reading.target);
  if (!target) return false;
  const std::string& noun = s.subject.texts.of(s.subject.procedure, *target).noun;
  for (std::size_t k = i + 1; k < asked.head.size(); ++k)
    if (fold_word(asked.head[k]) == noun) return true;
  return false;
}

// Results, each with its short meaning: "tau_max_MPa (maximum shear stress)".
std::string results_named(const std::vector<const OutputSpec*>& results) {
  std::vector<std::string> named;
  for (const OutputSpec* o : results) named.push_back(o->symbol + " (" + short_meaning(o->meaning) + ")");
  return joined(named, ", ");
}

}  // namespace

std::optional<std::string> unknown_word_among_alike(FitState& s, const AskedPhrase& asked, const std::string& word) {
  if (!unknown_to_capability(s, word)) return std::nullopt;
  const std::vector<const OutputSpec*> alike = results_said_alike(s, asked);
  if (alike.empty()) return std::nullopt;
  return "the asked '" + word + "' is no word of this capability, and the other asked words name " +
         results_named(alike) + " alike, so they do not say which is asked";
}

std::optional<std::string> word_no_capability_knows(FitState& s, const AskedPhrase& asked, std::size_t i) {
  const std::string& word = asked.head[i];
  if (!before_the_asked_noun(s, asked, i) || !unknown_to_capability(s, word)) return std::nullopt;
  const OutputSpec* target = find_output(s.subject.procedure, *s.reading.target);
  const Dimension dim = output_dimension(s.subject.model, *target);
  if (dim != Dimension{})
    if (const Procedure* other = another_capability_of(s, text::to_lower(word), dim))
      return "the asked '" + word + "' is a word of " + other->name + ", not of this capability";
  if (!unknown_to_every_capability(s, word)) return std::nullopt;
  std::vector<const OutputSpec*> asked_results;
  for (const OutputSpec& o : s.subject.procedure.outputs)
    if (is_asked_output(s, o)) asked_results.push_back(&o);
  return "the asked '" + word + "' is a word of none of this program's capabilities, so the question may ask for "
         "another result than " + results_named(asked_results);
}

}  // namespace mk::ask
