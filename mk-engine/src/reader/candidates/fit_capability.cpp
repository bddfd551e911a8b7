// The second stage of a capability fit: choices written in words, the inputs and needs, the
// optional inputs the question mentions, the asked output and its qualifiers, and the score term,
// run in the order of one table (kSecondStageSteps) that says what each step reads and writes
// and why it stands where it does.
#include "candidates/fit_capability.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <optional>
#include <utility>

#include "asked/asked_clause.h"
#include "asked/asked_output.h"
#include "asked/asked_words.h"
#include "asked/directions.h"
#include "asked/wanted_unit.h"
#include "candidates/denied_readings.h"
#include "placement/choice_words.h"
#include "placement/counted_parts.h"
#include "placement/fit_stage.h"
#include "placement/member_ends.h"
#include "text/ascii.h"
#include "text/utf8.h"
#include "tokens/spelled_values.h"
#include "tokens/text_readers.h"
#include "util/find.h"
#include "words/kept_readings.h"
#include "words/reader_words.h"
#include "words/words.h"

namespace mk::ask {
namespace {

// The fewest characters of a word taken as the stem of a longer one ("deflect", "deflection").
constexpr std::size_t kStemChars = 5;
// A word that at most this many documents hold is rare: a question that says it means it.
constexpr float kRareWordDocs = 15.0f;
// Added to the fit of a reading whose target is the capability's primary output: a question that
// names no output more closely asks for the main result.
constexpr float kPrimaryBonus = 1.5f;
// Added to the fit of a reading whose shape the question writes by its letter ("I-beam",
// "T-section"): the letter tells the section apart when the values fit several shapes.
constexpr float kShapeBonus = 2.0f;

// `ends` are those the question's words hold its member by (member_ends of `words`).
void read_choices(FitState& s, const std::vector<std::string>& words, const std::optional<EndPair>& ends) {
  for (const InputSpec* in : free_choice_inputs(s.subject.procedure.inputs, s.placement.placed)) {
    const std::string* written = nullptr;
    std::size_t count = 0;
    for (const std::string& choice : in->choices)
      if (phrase_found(phrase_words(choice), words) && !names_other_ends(s.subject.index.words.ends, ends, choice)) {
        written = &choice;
        ++count;
      }
    if (count == 1) {
      if (const auto joined = state_joined_to_choice(s.subject.tokens, *in, *written)) {
        s.reading.problems.push_back("the question says '" + joined->said + "', and '" + joined->state +
                                     "' is no choice of " + in->symbol);
        continue;
      }
      s.placement.placed.insert_or_assign(in->symbol, InputValue::text(*written));
    } else if (count > 1) {
      s.reading.problems.push_back("several values of " + in->symbol + " are written");
    } else if (auto said = choice_said_otherwise(s.subject.index.words, *in, words)) {
      s.placement.placed.insert_or_assign(in->symbol, InputValue::text(*said));
    }
  }
  read_held_members(s);
  read_undamped(s);
  read_mode_number(s);
}

// Whether the word is one of the asked result (or results): of their meanings and symbols.
bool is_asked_result_word(const FitState& s, const std::string& word) {
  return std::ranges::any_of(s.subject.procedure.outputs, [&](const OutputSpec& o) {
    return is_asked_output(s, o) && output_words(s, o, false).contains(word);
  });
}

// Whether the word is one of an input given (`given`): of its meaning, or its symbol in lower case.
bool is_given_word(const FitState& s, const std::vector<const InputSpec*>& given, const std::string& word) {
  return std::ranges::any_of(given, [&](const InputSpec* in) {
    const std::vector<std::string>& words = s.subject.texts.of(s.subject.procedure, *in).meaning_words;
    return std::ranges::find(words, word) != words.end() || text::to_lower(in->symbol) == word;
  });
}

// "A disc clutch with three friction discs" of the number of friction-surface pairs: a count in
// words of a noun that the optional count's meaning or the capability's name holds, left unread
// (a count the capability reads is a number by now); a count of the asked results ("first three
// natural frequencies") is the asked reading's. The words counted, as written; empty when none.
std::string count_not_read(const FitState& s, const InputSpec& count) {
  const std::vector<Token>& t = s.subject.tokens;
  const std::vector<std::string>& meaning = s.subject.texts.of(s.subject.procedure, count).plain_words;
  for (std::size_t i = 0; i + 1 < t.size(); ++i) {
    if (t[i].kind != TokenKind::Word || t[i].lower == BOTH_WORDS.front() || count_word_value(t[i].lower) < 2) continue;
    std::string counted = t[i].text;
    bool names_it = false, names_a_result = false;
    for (std::size_t j = i + 1; j < t.size() && t[j].kind == TokenKind::Word; ++j) {
      if (in_word_list(t[j].lower, CONNECTOR_WORDS) || is_stop_word(t[j].lower)) break;
      counted += " " + t[j].text;
      for (std::string_view piece : pieces_of(t[j].lower, '-')) {
        const std::string w = fold_word(piece);
        names_it = names_it || std::ranges::find(meaning, w) != meaning.end() || s.subject.texts.name_word_set.contains(w);
        names_a_result = names_a_result || is_asked_result_word(s, w);
      }
    }
    if (names_it && !names_a_result) return counted;
  }
  return {};
}

void take_inputs(FitState& s, const WordSet& question_word_set, float rarity, const std::optional<EndPair>& question_ends) {
  // "a cantilever fixed at the wall": a word that holds the member's ends is no mention of the
  // position measured from that end
  const bool ends_said = question_ends.has_value();
  // A word of an input the question gives ("shaft" of the shaft's stiffness), or its symbol ("Sc" of
  // "cycles at Sc"), is said of that input; so is a word of one whose value could not be placed
  // ("strength" of "ultimate shear strength 400 MPa", kept off the ultimate strength).
  const auto could_take_unplaced = [&](const InputSpec& in) {
    return std::ranges::any_of(s.reading.unplaced,
                               [&](const UnplacedValue& u) { return std::ranges::find(u.could_be, in.symbol) != u.could_be.end(); });
  };
  std::vector<const InputSpec*> given;
  for (const InputSpec& in : s.subject.procedure.inputs)
    if (s.placement.placed.contains(in.symbol) || s.placement.refused.contains(in.symbol) || could_take_unplaced(in))
      given.push_back(&in);
  std::vector<std::size_t> written_at;  // "3 kN at 40 degrees" gives Fx and Fy: one value written
  for (const InputSpec& in : s.subject.procedure.inputs) {
    if (auto it = s.placement.placed.find(in.symbol); it != s.placement.placed.end()) {
      if (const auto at = s.placement.value_at.find(in.symbol);
          at != s.placement.value_at.end() && at->second < s.subject.tokens.size() &&
          s.subject.tokens[at->second].kind == TokenKind::Number) {
        const bool again = std::ranges::find(written_at, at->second) != written_at.end();
        s.reading.written_inputs.emplace_back(in.symbol, again ? "" : value_as_written(s.subject.tokens, at->second));
        written_at.push_back(at->second);
      }
      s.reading.inputs.emplace_back(in.symbol, std::move(it->second));
      s.placement.placed.erase(it);
    } else if (in.required || s.placement.refused.contains(in.symbol)) {
      s.reading.needs.push_back(in.symbol);
      if (const auto at = s.placement.refused_at.find(in.symbol);
          at != s.placement.refused_at.end() && at->second < s.subject.tokens.size() &&
          s.subject.tokens[at->second].kind == TokenKind::Number)
        s.reading.refused_written.push_back(value_as_written(s.subject.tokens, at->second));
    } else if (in.type != "choice") {
      if (const std::string counted = in.type == "integer" ? count_not_read(s, in) : std::string(); !counted.empty()) {
        s.reading.problems.push_back("the question counts '" + counted + "', which is not read as " + in.symbol +
                                     " (" + std::string(text::trim(meaning_without_remarks(in.meaning))) + ")");
        continue;
      }
      // A word the question says of the asked result ("life" of the life in hours, "bore" of the
      // hoop stress at the bore) is not a mention of an optional input that shares it.
      for (const std::string& w : s.subject.texts.of(s.subject.procedure, in).plain_words) {
        if (is_list_noun(w) || !question_word_set.contains(w) || !is_rare(s.subject.index, w, rarity)) continue;
        // "needed" of "(needed with fc)" says when the input is given, not what it is
        if (in_word_list(w, LEAD_FILLER_WORDS)) continue;
        if (is_asked_result_word(s, w) || is_given_word(s, given, w)) continue;
        if (ends_said && end_condition(s.subject.index.words.ends, w) != 0) continue;
        // "belt" of "Belt or rope friction": a word of the capability's own name names it.
        if (s.subject.texts.name_word_set.contains(w)) continue;
        s.reading.problems.push_back("the question mentions '" + w + "' of the optional input " + in.symbol +
                                     ", which is not read");
        break;
      }
    }
  }
}

// "collar mean diameter (needed with fc)": two optional inputs the model takes only together. One
// given without the other leaves the other needed, so a collar named by its diameter alone is not
// solved as if it had no friction.
void need_companions(FitState& s) {
  const auto given = [&](const std::string& symbol) {
    return s.placement.placed.contains(symbol) || s.placement.refused.contains(symbol);
  };
  for (const InputSpec& in : s.subject.procedure.inputs)
    for (const std::string& remark : s.subject.index.words.companion_remarks) {
      const std::size_t at = in.meaning.find("(" + remark + " ");
      if (at == std::string::npos) continue;
      const std::size_t from = at + remark.size() + 2, to = in.meaning.find(')', from);
      if (to == std::string::npos) continue;
      const std::string other = in.meaning.substr(from, to - from);
      if (!find_by(s.subject.procedure.inputs, &InputSpec::symbol, other) || given(in.symbol) == given(other)) continue;
      const std::string& lacking = given(in.symbol) ? other : in.symbol;
      // "no collar friction": a companion said to be nothing takes nothing with it
      if (s.placement.said_zero.contains(given(in.symbol) ? in.symbol : other)) continue;
      s.placement.refused.insert(lacking);
      s.reading.problems.push_back((lacking == other ? in.symbol : other) + " is given, and it is taken only with " +
                                   lacking);
    }
}

// "l10" of "L10_hours": the name a symbol of several pieces opens with, when it is more than a
// letter; empty otherwise.
std::string symbol_stem(std::string_view symbol) {
  const std::size_t cut = symbol.find('_');
  if (cut == std::string_view::npos || cut < 2) return {};
  return symbol_word(symbol.substr(0, cut));
}

// The folded words of a run of tokens.
WordSet clause_word_set(const std::vector<Token>& clause) {
  std::vector<std::string> words;
  for (const Token& t : clause)
    if (t.kind == TokenKind::Word) words.push_back(fold_word(bare_lower(t)));
  return word_set(words);
}

// The head words of an output's meaning, folded ("minor principal second moment").
const std::vector<std::string>& meaning_head(const FitState& s, const OutputSpec& out) {
  return s.subject.texts.of(s.subject.procedure, out).head;
}

// A word before the target's head noun that the question does not say matters only when it is
// what tells the target from another output of the same noun that no word of the question tells
// apart: "minor" of the minor principal second moment beside the major one. "fatigue"
// of the fatigue safety factor, asked as the Goodman safety factor, is not missing.
void check_target_qualifiers(FitState& s, const WordSet& question_word_set) {
  const OutputSpec* out = find_output(s.subject.procedure, *s.reading.target);
  if (!out || question_word_set.contains(symbol_word(out->symbol))) return;  // asked by its symbol
  // "in rad/s": the unit the result is wanted in tells it from its rivals
  if (output_in_wanted_unit(s.subject.model, s.subject.procedure, s.asked.words) == s.reading.target) return;
  const std::vector<Token>& meaning = s.subject.texts.of(s.subject.procedure, *out).meaning;
  const NounPhrase np = read_noun_phrase(meaning, 0, meaning.size());
  if (np.head.size() < 2) return;
  const std::string noun = meaning_head(s, *out).back();
  // "L10 life in hours": the name the target's symbol opens with tells it from a rival whose symbol
  // opens otherwise
  const std::string stem = symbol_stem(out->symbol);
  const bool stem_said = !stem.empty() && question_word_set.contains(stem);
  std::vector<WordSet> rivals;
  const MeasureWords& measures = s.subject.index.words.measures;
  const auto side = [&](const OutputSpec& o) {
    return output_side(measures, s.subject.texts.of(s.subject.procedure, o).meaning_words);
  };
  const bool outside_read = !says_a_side(measures, question_word_set) && side(*out) > 0;
  // "the shear stress at the outside": the side the asked clause names is the target's, not a rival's
  const int asked_side = side(*out) != 0 ? one_side_named(measures, clause_word_set(asked_clause(s))) : 0;
  for (const OutputSpec& o : s.subject.procedure.outputs) {
    if (&o == out) continue;
    if (outside_read && side(o) < 0) continue;  // an inner side is said, or no rival
    if (asked_side != 0 && side(*out) == asked_side && side(o) == -asked_side) continue;
    const std::vector<std::string>& other = meaning_head(s, o);
    if (other.empty() || other.back() != noun) continue;
    if (stem_said && symbol_stem(o.symbol) != stem) continue;
    const WordSet other_words = word_set(s.subject.texts.of(s.subject.procedure, o).meaning_words);
    bool told_apart = false;
    for (const std::string& w : s.subject.texts.of(s.subject.procedure, *out).meaning_words)
      told_apart = told_apart || (has_word_form(s.subject.index.words, question_word_set, w) &&
                                  !has_word_form(s.subject.index.words, other_words, w));
    if (!told_apart) rivals.push_back(word_set(other));
  }
  // "torsional" of the torsional natural frequency of a two-rotor system: a word of the
  // capability's name says what every result of it is, not which one is asked.
  const WordSet& name_words = s.subject.texts.name_word_set;
  // A word that stands in for a qualifier says it ("the restraining moment" is the hogging one).
  WordSet said = question_word_set;
  for (const std::string& w : question_word_set)
    for (const std::string& form : asked_forms(s.subject.index.words, w)) said.insert(form);
  for (std::size_t i = 0; i + 1 < np.head.size(); ++i)
    for (const std::string& part : hyphen_parts(np.head[i])) {
      if (!is_distinctive_word(part, question_word_set) || has_word_form(s.subject.index.words, said, part)) continue;
      if (name_words.contains(part)) continue;
      if (direction_said_of(s.subject.index.words, *out, part, asked_clause(s))) continue;  // "along the axis"
      // "fixed end moment": the moment at a support, the hogging one
      if (part == s.subject.index.words.support.moment_qualifier &&
          asks_support_moment(s.subject.index.words, asked_clause(s)))
        continue;
      for (const WordSet& rival : rivals)
        if (!rival.contains(part)) {
          s.reading.problems.push_back("the result read, " + out->symbol + ", is the '" + part +
                                       "' one, which the question does not say");
          return;
        }
    }
}

std::size_t target_common_words(const FitState& s, const WordSet& asked) {
  const OutputSpec* target = find_output(s.subject.procedure, *s.reading.target);
  return target ? count_common_words(output_words(s, *target, false), asked) : 0;
}

// The output or outputs the question asks for, read where it asks them. A question that asks for
// several results at once has no single one: its answer shows them all, led by the first (set
// once the reading is scored).
void read_asked_outputs(FitState& s) {
  const std::vector<Token>& asked = asked_clause(s);
  const std::vector<std::vector<std::string>> parts = asked_parts(s.subject.index, s.subject.procedure, asked);
  s.asked.outputs = all_asked(parts);
  if (auto one = told_by_question(s.subject.index, s.subject.procedure, asked, parts, s.asked.words)) {
    s.asked.outputs.clear();
    s.reading.target = std::move(one);
    return;
  }
  if (s.asked.outputs.size() >= 2)
    s.asked.leading_output = leading_output(s.subject.index, s.subject.procedure, asked, parts);
  if (s.asked.outputs.size() < 2)
    s.reading.target = find_asked_output(s.subject.index, s.subject.procedure, asked, s.asked.words);
  if (s.reading.target || s.asked.outputs.size() >= 2) return;
  // Named alike by the asked words, an output may still be told by the words that close the
  // question ("... Se = 300 MPa: Langer factor"): those are then where it asks. After a question
  // verb they are the last value's own noun ("What is the hardness of a rod of 20 mm diameter?").
  const Span closing = closing_span(s.asked.words);
  if (closing.first == closing.second || question_verb_at(s.asked.words, find_question_verb(s.asked.words).first))
    return;
  s.reading.target = find_asked_output(s.subject.index, s.subject.procedure, closing_words(s.asked.words));
  if (s.reading.target) ask_in(s, closing);
}

// A load per unit length given with no word of how it varies ("4 kN per metre") is uniform: the
// question says so as plainly as "uniformly distributed", in the word of the input's meaning. The
// word of the first input given whose meaning has one, when the question says no word of a varying
// load; none otherwise.
const std::string* uniform_load_said(const FitState& s, const WordSet& words) {
  const LoadWords& loads = s.subject.index.words.loads;
  for (const std::string& w : loads.varying)
    if (words.contains(w)) return nullptr;
  for (const auto& [symbol, value] : s.reading.inputs) {
    const InputSpec* in = find_by(s.subject.procedure.inputs, &InputSpec::symbol, symbol);
    if (!in) continue;
    for (const std::string& w : s.subject.texts.of(s.subject.procedure, *in).meaning_words)
      if (loads.uniform.contains(w)) return &w;
  }
  return nullptr;
}

// "… natural frequency in Hz": the unit the question wants names which of the outputs it asks
// for, the one in Hz rather than the circular frequency its words name as well. A unit never turns
// the asked result into another quantity: it chooses only among outputs of the asked noun.
void take_wanted_unit(FitState& s) {
  const std::optional<std::string> named = output_in_wanted_unit(s.subject.model, s.subject.procedure, s.asked.words);
  if (!named || s.reading.target == named) return;
  if (s.reading.target) {
    const OutputSpec* target = find_output(s.subject.procedure, *s.reading.target);
    const OutputSpec* wanted = find_output(s.subject.procedure, *named);
    if (!target || !wanted || output_dimension(s.subject.model, *target) == output_dimension(s.subject.model, *wanted))
      return;
    const std::vector<std::string>& a = meaning_head(s, *target);
    const std::vector<std::string>& b = meaning_head(s, *wanted);
    if (a.empty() || b.empty() || a.back() != b.back()) return;
  } else if (!s.asked.outputs.empty() && std::ranges::find(s.asked.outputs, *named) == s.asked.outputs.end()) {
    return;
  }
  s.reading.target = named;
  s.asked.outputs.clear();
}

// "the second natural frequency" of a capability that gives every mode's frequency in one list:
// the one value asked, by its place in the list, the last ("the highest", "the higher one") or the
// first ("the lower one").
void read_asked_element(FitState& s) {
  const VibrationWords& v = s.subject.index.words.vibration;
  const OutputSpec* out = s.reading.target ? find_output(s.subject.procedure, *s.reading.target) : nullptr;
  if (!out) return;
  if (const std::optional<int> support = support_asked_of_list(s, *out)) {
    s.reading.element = *support;
    return;
  }
  if (const std::optional<int> labelled = labelled_element_asked(s, *out)) {
    s.reading.element = *labelled;
    return;
  }
  if (const std::optional<int> each = element_of_each_asked(s, *out)) {
    s.reading.element = *each;
    return;
  }
  const auto lists_every_mode = [&](const std::string& part) { return out->meaning.find(part) != std::string::npos; };
  if (std::none_of(v.every_mode.begin(), v.every_mode.end(), lists_every_mode)) return;
  for (const Token& t : asked_clause(s)) {
    if (t.kind != TokenKind::Word) continue;
    const std::string w = bare_lower(t);
    // "the higher one" of a pair: the higher is the last, ascending, and the lower the first
    const std::vector<WordSet>& comparatives = s.subject.index.words.comparatives;
    const bool higher = !comparatives.empty() && comparatives.front().contains(w);
    const bool lower = comparatives.size() >= 2 && comparatives[1].contains(w);
    if (v.last_mode.contains(w) || higher) {
      s.reading.element = kLastElement;
      return;
    }
    if (lower) {
      s.reading.element = 1;
      return;
    }
    for (std::size_t k = 0; k < v.mode_order.size(); ++k)
      if (v.mode_order[k].contains(w)) {
        s.reading.element = static_cast<int>(k + 1);
        return;
      }
  }
}

// No result read. The question names none when no word of what it asks is a word of a result;
// when one is ("phase" of "phase angle", the phase lag), it may name one in words this reader
// does not read, and the reading says which words it did not read so.
void say_no_result_read(FitState& s) {
  const NounPhrase& asked = asked_clause_phrase(s);
  say_asked_unread(s.reading, s.subject.index.words, asked.head);
  const WordSet& result_words = s.subject.texts.output_plain_words;
  // A word counts when it is a result's word or its stem ("deflect" of "deflection").
  const auto of_a_result_word = [&](const std::string& f) {
    if (has_word_form(s.subject.index.words, result_words, f)) return true;
    return text::count_chars(f) >= kStemChars &&
           std::any_of(result_words.begin(), result_words.end(), [&](const std::string& r) { return r.starts_with(f); });
  };
  const bool of_a_result = std::any_of(asked.head.begin(), asked.head.end(), [&](const std::string& w) {
    const std::string f = fold_word(w);
    return !is_stop_word(f) && !is_list_noun(f) && of_a_result_word(f);
  });
  if (!of_a_result) {
    s.reading.problems.push_back("the question does not name a result this capability gives");
    return;
  }
  const std::string of = s.reading.unread_of.empty() ? "" : " of '" + s.reading.unread_of + "'";
  s.reading.problems.push_back("'" + s.reading.unread_asked + "'" + of + " is not read as one result of this capability");
}

// "What holding force is needed?" of a rope on a drum: the asked words name, in the model's words, an
// input the question gives no value and no result of the capability: it asks the capability
// backwards.
// Whether the question's token is a word of the quantity a stated value is named by ("yield
// strength" of "if the torsional yield strength is 140 MPa").
bool names_a_stated_value(const FitState& s, std::size_t token) {
  return std::ranges::any_of(s.subject.phrases.at, [&](const ValuePhrase& v) {
    return !v.quantities.empty() && v.first <= token && token <= v.last;
  });
}

// The quantities the asked clause names: the same words for most capabilities, kept for the question.
std::vector<QuantityHit> quantities_asked(FitState& s) {
  const ValueTerms& terms = s.subject.index.value_terms;
  const std::vector<Token>& clause = asked_clause(s);
  return kept_for_question<std::vector<QuantityHit>>(&terms, clause, [&] { return named_quantities(terms, clause); });
}

const InputSpec* asked_input(FitState& s) {
  if (s.reading.needs.empty()) return nullptr;  // every input given: none is asked
  // "The net pull (tight side minus slack side) is 600 N. What is the tight-side tension?": what the
  // sentences before the question verb name is stated, not asked
  const std::size_t verb = asked_clause_verb(s).first;
  for (const QuantityHit& hit : quantities_asked(s)) {
    if (hit.first < verb) continue;
    const std::string& symbol = s.subject.index.value_terms.quantities[hit.quantity].symbol;
    // "radius of gyration r = unknown", "if the torsional yield strength is 140 MPa": an input the
    // question states a value of, even one it could not read, is not asked
    if (symbol.empty() || find_output(s.subject.procedure, symbol) || s.placement.refused.contains(symbol) ||
        names_a_stated_value(s, s.asked.span.first + hit.first))
      continue;
    for (const InputSpec& in : s.subject.procedure.inputs)
      if (in.symbol == symbol && std::ranges::find(s.reading.needs, symbol) != s.reading.needs.end()) return &in;
  }
  return nullptr;
}

// The needed inputs whose noun the question never says ("mass" of a belt's mass per unit length), of
// those it gives no value it could not read.
std::size_t unsaid_needs(const FitState& s, const WordSet& question_word_set) {
  std::size_t unsaid = 0;
  for (const InputSpec& in : s.subject.procedure.inputs) {
    if (std::ranges::find(s.reading.needs, in.symbol) == s.reading.needs.end() ||
        s.placement.refused.contains(in.symbol))
      continue;
    const std::vector<std::string>& head = s.subject.texts.of(s.subject.procedure, in).head;
    if (!head.empty() && !has_word_form(s.subject.index.words, question_word_set, head.back())) ++unsaid;
  }
  return unsaid;
}

// Whether the first stage, run, read the question's values: it placed every value stated, or gave
// every input the capability requires one.
bool reads_the_values(const FitState& s) {
  if (s.reading.unread == 0 && s.placement.refused.empty()) return true;
  return std::all_of(s.subject.procedure.inputs.begin(), s.subject.procedure.inputs.end(),
                     [&](const InputSpec& in) { return !in.required || s.placement.placed.contains(in.symbol); });
}

// The second stage as its steps share it: the fit's state, and what the stage reads once for the
// steps that take it.
struct SecondStage {
  SecondStage(FitState& fit, const std::vector<std::string>& said, const std::optional<EndPair>& ends)
      : fit(fit),
        said_words(said),
        rarity(std::log(static_cast<float>(fit.subject.index.docs.size()) / kRareWordDocs + 1.0f)),
        question_ends(ends) {
    for (const std::string& w : question_words(fit.asked.words)) question_word_set.insert(fold_word(w));
  }
  FitState& fit;
  const std::vector<std::string>& said_words;  // the question's words as written (question_words)
  WordSet question_word_set;                   // its words folded, every stated value blanked
  const float rarity;                          // a word of at least this weight is rare (is_rare)
  const std::optional<EndPair>& question_ends;  // the ends the question holds the member by
  AskedPhrase asked_phrase;                   // the asked words (read_asked_phrase)
  std::size_t common = 0;                     // how many of them are the target's own
  bool ended = false;                         // an input is asked: the reading ends there
};

// A step that takes the fit's state alone.
template <void (*step)(FitState&)>
void on_fit(SecondStage& a) {
  step(a.fit);
}

// Whether the first stage, alone, read the values: what could_read_values asks of a sibling, kept
// for the question.
void note_values_read(SecondStage& a) {
  a.fit.subject.phrases.read_by.try_emplace(a.fit.subject.procedure.key, reads_the_values(a.fit));
}

void read_said_choices(SecondStage& a) { read_choices(a.fit, a.said_words, a.question_ends); }

void take_stated_inputs(SecondStage& a) {
  take_inputs(a.fit, a.question_word_set, a.rarity, a.question_ends);
}

void count_unsaid_needs(SecondStage& a) { a.fit.reading.unsaid_needs = unsaid_needs(a.fit, a.question_word_set); }

void end_at_asked_input(SecondStage& a) {
  const InputSpec* in = asked_input(a.fit);
  if (!in) return;
  a.fit.reading.problems.push_back("the asked quantity is the input " + in->symbol);
  a.fit.reading.target.reset();
  a.ended = true;
}

// The folded words of the condition a result's meaning gives it after "with" ("closed ends" of
// "axial stress with closed ends").
WordSet condition_words(const std::vector<Token>& meaning) {
  WordSet out;
  bool after_with = false;
  for (const Token& t : meaning) {
    if (t.kind != TokenKind::Word) continue;
    if (after_with) out.insert(fold_word(t.lower));
    after_with = after_with || t.lower == "with";
  }
  return out;
}

// "open ends" of the axial stress with closed ends: a word of the question whose opposite is a word
// of the target's condition, and not the word itself, asks for the result under another condition.
// "open ends" of a vessel the capability assumes has closed ends: a word of the question and the noun
// right after it, where an assumption of the capability says that noun after the word's opposite.
// The two words as the question writes them, and that assumption; none where there are none.
std::optional<std::pair<std::string, std::string>> said_against_an_assumption(const FitState& s) {
  const std::vector<Token>& t = s.subject.tokens;
  const auto& opposites = s.subject.index.words.asked.opposites;
  for (const std::string& assumption : s.subject.procedure.assumptions) {
    const std::vector<std::string> words = index_words(assumption);
    for (std::size_t k = 0; k + 1 < words.size(); ++k)
      for (std::size_t i = 0; i + 1 < t.size(); ++i) {
        if (t[i].kind != TokenKind::Word || t[i + 1].kind != TokenKind::Word) continue;
        if (fold_word(bare_lower(t[i + 1])) != words[k + 1]) continue;
        const auto it = opposites.find(fold_word(bare_lower(t[i])));
        if (it != opposites.end() && std::ranges::find(it->second, words[k]) != it->second.end())
          return std::pair{t[i].text + " " + t[i + 1].text, assumption};
      }
  }
  return std::nullopt;
}

void check_opposite_condition(FitState& s, const WordSet& question_word_set) {
  const OutputSpec* out = find_output(s.subject.procedure, *s.reading.target);
  if (!out) return;
  if (const auto against = said_against_an_assumption(s)) {
    s.reading.problems.push_back("the question says '" + against->first + "', and this capability assumes " +
                                 against->second);
    return;
  }
  const WordSet condition = condition_words(s.subject.texts.of(s.subject.procedure, *out).meaning);
  if (condition.empty()) return;  // most results are given under no condition
  const std::string said = said_against_the_result(
      s.subject.index.words, question_word_set, [&](const std::string& w) { return condition.contains(w); }, false);
  if (!said.empty())
    s.reading.problems.push_back("the question says '" + said + "', and " + out->symbol + " is the " + out->meaning);
}

void check_result_read(SecondStage& a) {
  if (a.fit.reading.target) {
    check_target_qualifiers(a.fit, a.question_word_set);
    check_opposite_condition(a.fit, a.question_word_set);
  } else if (a.fit.asked.outputs.size() < 2) {
    say_no_result_read(a.fit);
  }
}

void check_rare_asked_part(SecondStage& a) { check_asked_part(a.fit, a.rarity); }

void check_told_apart(SecondStage& a) {
  const std::string* uniform = uniform_load_said(a.fit, a.question_word_set);
  if (!uniform) return check_distinguishing_words(a.fit, a.question_word_set, a.question_ends);
  WordSet said = a.question_word_set;
  said.insert(*uniform);
  check_distinguishing_words(a.fit, said, a.question_ends);
}

void check_ends_said(SecondStage& a) { check_member_ends(a.fit, a.question_ends, a.said_words); }

void read_asked_words(SecondStage& a) { a.asked_phrase = read_asked_phrase(a.fit); }
void check_free_end(SecondStage& a) { check_free_end_asked(a.fit, a.asked_phrase.head); }

void score_target(SecondStage& a) {
  CandidateReading& reading = a.fit.reading;
  if (reading.target) {
    a.common = target_common_words(a.fit, a.asked_phrase.words);
    reading.fit =
        static_cast<float>(a.common) + (*reading.target == a.fit.subject.procedure.primary ? kPrimaryBonus : 0.0f);
  }
  if (names_own_shape(a.fit)) reading.fit += kShapeBonus;
}

void check_asked_inputs(SecondStage& a) { check_asked_against_inputs(a.fit, a.asked_phrase, a.common); }
void check_head(SecondStage& a) { check_asked_head(a.fit, a.asked_phrase); }
void check_complement(SecondStage& a) { check_asked_complement(a.fit, a.asked_phrase); }

// Several results asked at once: the answer shows them all, led by the one asked first. One name
// that fits several results the question does not tell apart ("the section modulus": elastic or
// plastic) leads with none of them, and the answer would lead with another result: refused,
// unless the name is the capability's own ("the principal stresses"), said with no word of the
// results' own beside it.
void lead_several_results(SecondStage& a) {
  FitState& s = a.fit;
  if (!s.reading.target && s.asked.outputs.size() >= 2) s.reading.target = s.asked.leading_output;
  if (!s.reading.target && s.asked.outputs.size() >= 2 && s.reading.complete() &&
      std::ranges::find(s.asked.outputs, s.subject.procedure.primary) == s.asked.outputs.end() &&
      !(asks_by_capability_name(s.subject.index.words, s.subject.procedure, asked_clause(s)) &&
        !narrows_the_capability_name(s.subject.index.words, s.subject.procedure, asked_clause(s), s.asked.outputs)))
    s.reading.problems.push_back(several_results_not_told(s.asked.outputs));
}

// Its reads and writes name the fit's state by its parts and the stage's own (SecondStage).
using SecondStageStep = FitStep<SecondStage>;

// The second stage's steps in the order they run. Every check adds its reason to the reading's
// problems (or denied), and a refused reading gives the first of them: where a step's order
// against the others does not matter to what they read, it still decides whose reason is given
// first.
// clang-format off
constexpr std::array<SecondStageStep, 36> kSecondStageSteps = {{
  {note_values_read, "note_values_read", "placement.placed, placement.refused, reading.unread", "subject.phrases.read_by",
   "whether the first stage alone read the values, as could_read_values asks it of a sibling: before read_said_choices places anything more"},
  {read_said_choices, "read_said_choices", "placement.placed, said_words", "placement.placed, reading.problems, reading.notes",
   "choices written in words, held members and an undamped system fill only the inputs the first stage left empty, so a value written for them wins"},
  {on_fit<name_parts_by_size>, "name_parts_by_size", "placement.placed, asked.clause", "asked.clause",
   "\"the thicker section\" names a part by the sizes placed: before read_asked_outputs reads the part the asked words name"},
  {on_fit<read_asked_outputs>, "read_asked_outputs", "asked.words, asked.clause", "reading.target, asked.outputs, asked.leading_output, asked.clause, asked.span",
   "the result asked, read where the question asks (asked_clause); every step below that asks which result is asked reads what it writes"},
  {on_fit<take_wanted_unit>, "take_wanted_unit", "asked.words, reading.target, asked.outputs", "reading.target, asked.outputs",
   "\"in Hz\" chooses among the outputs read_asked_outputs read: right after it, before any step reads the target"},
  {on_fit<need_companions>, "need_companions", "placement.placed, placement.refused, placement.said_zero", "placement.refused, reading.problems",
   "reads what is placed, so before take_stated_inputs moves it into the reading, which then lists the companion refused among the needs"},
  {on_fit<check_thread_starts>, "check_thread_starts", "placement.value_at", "placement.placed, placement.refused, placement.used, reading.problems",
   "takes the lead off what is placed: before take_stated_inputs, so the lead is needed rather than given"},
  {on_fit<check_values_for_other_conditions>, "check_values_for_other_conditions", "placement.value_at, placement.placed",
   "placement.placed, placement.refused, reading.problems",
   "takes a value given for other conditions off what is placed: before take_stated_inputs, so its input is needed rather than given"},
  {on_fit<check_values_in_unit_words>, "check_values_in_unit_words", "placement.value_at, placement.placed",
   "placement.placed, placement.refused, reading.problems",
   "takes a plain number off an input counted in a word of its meaning: before take_stated_inputs, so its input is needed rather than given"},
  {on_fit<check_values_beside_unread_wordings>, "check_values_beside_unread_wordings", "placement.placed",
   "placement.refused",
   "takes a value said with a wording no reading reads off what is placed: before take_stated_inputs, so its input is needed rather than given"},
  {on_fit<check_values_with_unplaced_remarks>, "check_values_with_unplaced_remarks", "placement.placed, placement.used",
   "placement.refused",
   "takes a value whose remark states another unplaced value off what is placed: before take_stated_inputs, so its input is needed rather than given"},
  {on_fit<check_loads_at_unplaced_angles>, "check_loads_at_unplaced_angles", "placement.placed, placement.used",
   "placement.refused",
   "takes a load said with an angle no reader placed off what is placed: before take_stated_inputs, so its input is needed rather than given"},
  {on_fit<check_combined_inputs>, "check_combined_inputs", "placement.value_at, placement.placed, placement.used",
   "placement.placed, placement.refused, reading.problems",
   "takes one value off an input made up of several while another stands unplaced: before take_stated_inputs, so its input is needed rather than given"},
  {on_fit<check_values_with_unplaced_conditions>, "check_values_with_unplaced_conditions", "placement.placed, placement.used",
   "placement.refused",
   "takes a value whose own clause states another unplaced value off what is placed: after check_combined_inputs, whose reason is the plainer, and before take_stated_inputs, so its input is needed rather than given"},
  {on_fit<check_statements_unread>, "check_statements_unread", "", "reading.problems",
   "reads only the question's words and the capability's texts; its place among the checks sets only whose reason comes first"},
  {on_fit<check_asked_result_stated>, "check_asked_result_stated", "reading.target, placement.value_at, placement.placed",
   "placement.placed, placement.used, reading.problems",
   "takes a value off the input the question asks for as its result: after read_asked_outputs, before take_stated_inputs"},
  {on_fit<note_denied_loads_and_span>, "note_denied_loads_and_span", "placement.value_at, placement.used", "reading.denied",
   "reads only what the first stage placed, which no step here changes but for the starts check_thread_starts marks used; its place among these does not matter"},
  {take_stated_inputs, "take_stated_inputs", "placement.placed, placement.value_at, placement.refused, reading.target, asked.outputs, question_word_set, rarity, question_ends",
   "placement.placed (emptied), reading.inputs, reading.written_inputs, reading.needs, reading.problems",
   "every value placed goes into the reading, every input required or refused into its needs: after every step that places or refuses, and after the result is read, whose words are no mention of an optional input"},
  {count_unsaid_needs, "count_unsaid_needs", "reading.needs, placement.refused, question_word_set", "reading.unsaid_needs",
   "counts among the needs take_stated_inputs listed"},
  {end_at_asked_input, "end_at_asked_input", "reading.needs, placement.refused, asked.clause, asked.span", "reading.problems, reading.target, ended",
   "an asked quantity that is an input left needed (take_stated_inputs) ends the reading, so no check below speaks of a result it does not read"},
  {check_result_read, "check_result_read", "reading.target, asked.outputs, asked.words, question_word_set", "reading.problems, reading.unread_asked, reading.unread_of",
   "the first check of the result read (read_asked_outputs, take_wanted_unit): a qualifier of the target the question does not say, or why no result is read"},
  {check_rare_asked_part, "check_rare_asked_part", "asked.words, asked.clause, asked.span, reading.target, asked.outputs, reading.needs, reading.unread, rarity",
   "reading.problems, asked.own_result_words, asked.quantity_words, asked.own_words",
   "reads the result read and the needs (take_stated_inputs); among the checks of the asked words its place sets only whose reason comes first"},
  {on_fit<check_asked_place>, "check_asked_place", "asked.clause, reading.target, asked.leading_output", "reading.problems",
   "reads the result read; among the checks its place sets only whose reason comes first"},
  {on_fit<check_asked_member_place>, "check_asked_member_place", "asked.clause, reading.target, asked.leading_output", "reading.problems",
   "reads the result read; among the checks its place sets only whose reason comes first"},
  {on_fit<check_wanted_unit>, "check_wanted_unit", "asked.words, reading.target, asked.leading_output", "reading.problems",
   "the unit wanted of the result read, after take_wanted_unit chose by it; its place among the checks sets only whose reason comes first"},
  {on_fit<check_whole_asked_of_each>, "check_whole_asked_of_each", "reading.target, placement.shared_among_parts", "reading.problems",
   "the result read, asked of each of parts no whole was divided among (divide_shared_wholes); its place among the checks sets only whose reason comes first"},
  {check_told_apart, "check_told_apart", "asked.words, asked.clause, reading.inputs, question_word_set, question_ends",
   "reading.problems, reading.denied",
   "reads the inputs given (take_stated_inputs: a load per unit length given says it is uniform) and asks a sibling to read the values (could_read_values)"},
  {check_ends_said, "check_ends_said", "question_ends", "reading.problems, reading.denied",
   "reads nothing the steps above write; its place sets only whose reason comes first"},
  {read_asked_words, "read_asked_words", "asked.clause", "asked_phrase, reading.problems",
   "the asked words, read once for check_free_end and score_target and the three checks after it"},
  {check_free_end, "check_free_end", "asked_phrase, reading.denied", "reading.problems, reading.denied",
   "the asked words (read_asked_words) after check_ends_said: ends said that are not the member's are the reason given first"},
  {score_target, "score_target", "reading.target, asked_phrase, asked.words", "reading.fit, common",
   "the fit of the target by the asked words (read_asked_words): its common words are what check_asked_inputs weighs inputs against"},
  {check_asked_inputs, "check_asked_inputs", "reading.target, reading.inputs, asked_phrase, common", "reading.problems",
   "an input named by more asked words than the target (common, score_target) and given no value (reading.inputs) is asked"},
  {check_head, "check_head", "reading.target, asked.outputs, asked.leading_output, reading.inputs, reading.results_given, asked_phrase",
   "reading.problems, reading.unread_asked, reading.input_asked",
   "the head of the asked words against the result read and the inputs given; after check_asked_inputs, whose reason comes first"},
  {check_complement, "check_complement", "reading.target, asked.outputs, reading.needs, reading.unread, asked.words, asked_phrase",
   "reading.problems, reading.unread_of",
   "reads whether the reading is otherwise whole (needs, unread), so after take_stated_inputs; last of the checks of the asked words"},
  {lead_several_results, "lead_several_results", "reading.target, asked.outputs, asked.leading_output, reading.problems, reading.needs, reading.unread, asked.clause",
   "reading.target, reading.problems",
   "refuses several results only of a reading with no other problem (complete()): after every check that adds one"},
  {on_fit<read_asked_element>, "read_asked_element", "reading.target, asked.clause", "reading.element",
   "the element asked of a list of every mode, once the target is final (lead_several_results may set it)"},
}};
// clang-format on

}  // namespace

const std::vector<std::string>& said_words(const ValuePhrases& question, const std::vector<Token>& tokens) {
  if (!question.said_words) question.said_words = question_words(tokens);
  return *question.said_words;
}

const std::optional<EndPair>& said_ends(const QuestionIndex& index, const ValuePhrases& question,
                                        const std::vector<Token>& tokens) {
  if (!question.said_ends) question.said_ends = member_ends(index.words.ends, said_words(question, tokens));
  return *question.said_ends;
}

bool could_read_values(const FitState& state, const Procedure& other) {
  if (auto known = state.subject.phrases.read_by.find(other.key); known != state.subject.phrases.read_by.end())
    return known->second;
  std::optional<CapabilityTexts> own_texts;
  const FitSubject& read = state.subject;
  FitState s{read.index, read.model, other, read.tokens, read.phrases, texts_for(read.index, read.model, other, own_texts)};
  place_stated_values(s);
  return state.subject.phrases.read_by.try_emplace(other.key, reads_the_values(s)).first->second;
}

CandidateReading fit_capability(const QuestionIndex& index, const Model& model, const Procedure& procedure,
                                const std::vector<Token>& tokens) {
  return fit_capability(index, model, procedure, tokens,
                        read_value_phrases(index.value_terms, index.words, index.number_symbols, index.quantity_words, tokens));
}

CandidateReading fit_capability(const QuestionIndex& index, const Model& model, const Procedure& procedure,
                                const std::vector<Token>& tokens, const ValuePhrases& phrases) {
  return std::move(fit_capabilities(index, model, {&procedure}, tokens, phrases).front());
}

namespace {

// One capability being fitted, with what its state refers to: the question's tokens and value
// phrases, or its own reading of them where it counts words as values, and its own texts where the
// index lacks them.
struct PendingFit {
  // `counts_in_words`: whether the question writes a number in words (holds_number_words)
  PendingFit(const QuestionIndex& index, const Model& model, const Procedure& procedure,
             const std::vector<Token>& tokens, const ValuePhrases& phrases, bool counts_in_words)
      : counted(counts_and_turns_read(index, model, procedure, tokens, counts_in_words)),
        state(index, model, procedure, counted ? *counted : tokens, read_counted_phrases(index, phrases),
              texts_for(index, model, procedure, own_texts)) {}
  PendingFit(const PendingFit&) = delete;
  PendingFit& operator=(const PendingFit&) = delete;

  static std::optional<std::vector<Token>> counts_and_turns_read(const QuestionIndex& index, const Model& model,
                                                                 const Procedure& procedure,
                                                                 const std::vector<Token>& tokens, bool counts_in_words) {
    // "twelve active coils": a count in words is a value where this capability counts its noun
    std::optional<std::vector<Token>> counted =
        counts_in_words ? with_counts_read(model, procedure, tokens) : std::nullopt;
    // "one and a half turns of wrap": turns are an angle where this capability takes one
    if (auto turned = with_turns_read(model, index.words.turns, procedure, counted ? *counted : tokens))
      counted = std::move(turned);
    return counted;
  }
  const ValuePhrases& read_counted_phrases(const QuestionIndex& index, const ValuePhrases& phrases) {
    if (!counted) return phrases;
    counted_units.emplace(*counted);
    return counted_phrases.emplace(
        read_value_phrases(index.value_terms, index.words, index.number_symbols, index.quantity_words, *counted));
  }

  std::optional<std::vector<Token>> counted;
  std::optional<UnitsReadOnce> counted_units;
  std::optional<ValuePhrases> counted_phrases;
  std::optional<CapabilityTexts> own_texts;
  FitState state;
  std::optional<SecondStage> stage;
};

// The fits of one question, let go of last made first, however the fitting ends: each fit's units
// record stands in front of those made before it.
struct PendingFits {
  PendingFits() = default;
  PendingFits(const PendingFits&) = delete;
  PendingFits& operator=(const PendingFits&) = delete;
  ~PendingFits() {
    while (!fits.empty()) fits.pop_back();
  }
  std::vector<std::unique_ptr<PendingFit>> fits;
};

}  // namespace

std::vector<CandidateReading> fit_capabilities(const QuestionIndex& index, const Model& model,
                                               const std::vector<const Procedure*>& procedures,
                                               const std::vector<Token>& tokens, const ValuePhrases& phrases) {
  PendingFits pending;
  std::vector<FitState*> states;
  const bool counts_in_words = holds_number_words(tokens);  // asked once for every capability
  for (const Procedure* p : procedures) {
    pending.fits.push_back(std::make_unique<PendingFit>(index, model, *p, tokens, phrases, counts_in_words));
    states.push_back(&pending.fits.back()->state);
  }
  place_stated_values(states);
  for (const std::unique_ptr<PendingFit>& f : pending.fits)
    f->stage.emplace(f->state, said_words(phrases, tokens), said_ends(index, phrases, tokens));
  for (const SecondStageStep& step : kSecondStageSteps)
    for (const std::unique_ptr<PendingFit>& f : pending.fits)
      if (!f->stage->ended) step.run(*f->stage);
  std::vector<CandidateReading> readings;
  for (const std::unique_ptr<PendingFit>& f : pending.fits) readings.push_back(std::move(f->state.reading));
  return readings;
}

}  // namespace mk::ask
