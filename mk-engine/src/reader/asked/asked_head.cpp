// The head words of what a question asks held to the capability: an asked head that names an input
// rather than a result, or a largest value the result is not.
#include <algorithm>
#include <array>
#include <optional>

#include "words/reader_english.h"
#include "asked/asked_output.h"
#include "asked/asked_words.h"
#include "asked/directions.h"
#include "asked/output_naming.h"
#include "asked/wanted_unit.h"
#include "placement/fit_stage.h"
#include "placement/member_ends.h"
#include "placement/positions.h"
#include "placement/value_gate.h"
#include "text/utf8.h"
#include "units/unit.h"
#include "util/find.h"
#include "util/join.h"
#include "words/reader_words.h"
#include "words/words.h"

namespace mk::ask {
namespace {


bool holds_a_sign_of(const ModelWords& words, const std::vector<std::string>& head, const WordSet& own) {
  for (const std::string& word : head) {
    const std::string f = fold_word(word);
    if (words.asked.opposites.contains(f) && own.contains(f)) return true;
  }
  return false;
}



// "the max deflection" read as a result the capability does not say is the largest.
std::string largest_not_given(const FitState& s, const AskedPhrase& asked) {
  std::string read;
  for (const OutputSpec& o : s.subject.procedure.outputs)
    if (is_asked_output(s, o)) read += (read.empty() ? "" : ", ") + o.symbol + " (" + o.meaning + ")";
  return "the question asks for the " + joined(asked.head, " ") + ", and this capability does not say that " + read +
         " is the largest";
}

// Whether the document holds the word as a participle of one of its words ("transformed" of
// "transformation", "clamping" of "clamp").
bool doc_has_participle_of(const QuestionIndex& index, std::size_t doc, std::string_view word) {
  constexpr std::size_t kShortestStem = 4;
  for (std::string_view ending : {"ed", "ing"}) {
    if (!word.ends_with(ending) || word.size() < ending.size() + kShortestStem) continue;
    const std::string stem(word.substr(0, word.size() - ending.size()));
    for (std::string_view tail : {"", "e", "ation", "ion"})
      if (doc_has_word(index, doc, stem + std::string(tail))) return true;
  }
  return false;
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

// Whether some part of the word is no word of the capability's document, of the question's grammar,
// or one the model lists as saying nothing of which result is meant.
bool unknown_to_capability(const FitState& s, std::string_view word) {
  const auto doc = document_of(s.subject.index, s.subject.procedure.key);
  for (std::string_view piece : split_pieces(word, '-')) {
    if (asks_by_grammar(s.subject.index.words, piece)) continue;  // before folding: "does" is no plural
    const std::string part = fold_word(piece);
    if (is_stop_word(part) || text::count_chars(part) < 2 || says_no_part(s, part) ||
        stands_for_a_kind(s.subject.index.words, piece))
      continue;
    if (doc && (doc_has_word_form(s.subject.index, *doc, part) || doc_has_participle_of(s.subject.index, *doc, part) ||
                abbreviates_own_words(s.subject.index, *doc, part)))
      continue;
    return true;
  }
  return false;
}

// Whether the word is one of the model's: an abbreviation or a measure word it lists.
bool listed_by_the_model(const ModelWords& words, std::string_view word) {
  return words.measures.nouns_of.contains(word) ||
         std::ranges::any_of(words.abbreviations, [&](const Abbreviation& a) { return a.written == word; });
}

// Whether a part of the word, of no grammar and no list of the model, is a word of no capability's
// document: "creep", "long-term", "hysteretic".
bool unknown_to_every_capability(const FitState& s, std::string_view word) {
  const ModelWords& words = s.subject.index.words;
  for (std::string_view piece : split_pieces(word, '-')) {
    if (asks_by_grammar(words, piece) || listed_by_the_model(words, piece)) continue;
    const std::string part = fold_word(piece);
    if (is_stop_word(part) || text::count_chars(part) < 2 || says_no_part(s, part) || stands_for_a_kind(words, piece) ||
        listed_by_the_model(words, part))
      continue;
    if (!s.subject.index.idf.contains(part)) return true;
  }
  return false;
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
  const std::size_t in = meaning.rfind(" in ");
  if (in == std::string::npos) return meaning;
  const std::string unit = meaning.substr(in + 4);
  if (unit.find(' ') == std::string::npos && (unit == "degrees" || parse_unit(unit).ok())) meaning.resize(in);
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

// The asked results, each with its short meaning: "tau_max_MPa (maximum shear stress)".
std::string asked_results_named(const FitState& s) {
  std::vector<std::string> named;
  for (const OutputSpec& o : s.subject.procedure.outputs)
    if (is_asked_output(s, o)) named.push_back(o.symbol + " (" + short_meaning(o.meaning) + ")");
  return joined(named, ", ");
}

// "the true max shear stress": a word unknown to the capability, where the other asked words name
// several results alike, may be what tells them apart, or ask for another quantity.
std::optional<std::string> unknown_word_among_alike(FitState& s, const AskedPhrase& asked, const std::string& word) {
  if (!unknown_to_capability(s, word)) return std::nullopt;
  const std::vector<const OutputSpec*> alike = results_said_alike(s, asked);
  if (alike.empty()) return std::nullopt;
  std::vector<std::string> named;
  for (const OutputSpec* o : alike) named.push_back(o->symbol + " (" + short_meaning(o->meaning) + ")");
  return "the asked '" + word + "' is no word of this capability, and the other asked words name " +
         joined(named, ", ") + " alike, so they do not say which is asked";
}

struct InputAsked {
  const InputSpec* input = nullptr;
  std::vector<std::string> words;  // the run of the asked words its meaning holds
};

// The input whose meaning holds a run of two or more of the asked head's words, ending at its noun,
// that no result's meaning holds: "the stress concentration factor" of a shaft's fatigue, which the
// capability takes and does not give.
InputAsked input_the_head_names(const FitState& s, const AskedPhrase& asked) {
  std::vector<std::string> pieces;
  for (const std::string& word : asked.head)
    for (const std::string& piece : hyphen_parts(word))
      if (!piece.empty() && !is_stop_word(piece)) pieces.push_back(piece);
  while (!pieces.empty() && text::count_chars(pieces.back()) < kWordChars) pieces.pop_back();  // "... factor Kt"
  if (pieces.size() < 2) return {};
  for (std::size_t from = 0; from + 2 <= pieces.size(); ++from) {
    std::vector<std::string> run(pieces.begin() + static_cast<std::ptrdiff_t>(from), pieces.end());
    if (std::any_of(s.subject.procedure.outputs.begin(), s.subject.procedure.outputs.end(), [&](const OutputSpec& o) {
          return phrase_found(run, s.subject.texts.of(s.subject.procedure, o).meaning_words);
        }))
      return {};
    for (const InputSpec& in : s.subject.procedure.inputs)
      if (phrase_found(run, s.subject.texts.of(s.subject.procedure, in).meaning_words) && !is_given(s, in))
        return {&in, std::move(run)};
  }
  return {};
}
// "peak-to-peak": a word of pieces the model names a quantity by, whole.
bool names_a_quantity_whole(const ValueTerms& terms, const std::string& word) {
  if (word.find('-') == std::string::npos) return false;
  const std::vector<std::string_view> pieces = split_pieces(word, '-');
  for (const NamedQuantity& quantity : terms.quantities)
    for (const WordRun& phrase : quantity.phrases)
      if ((phrase.size() == 1 && phrase[0] == word) ||
          (phrase.size() == pieces.size() && std::equal(phrase.begin(), phrase.end(), pieces.begin())))
        return true;
  return false;
}
// "Peak-to-peak force F0 = 600 N": a word a stated value is said with, which says what that value
// is, not what is asked.
bool said_of_a_value(const FitState& s, const std::string& word) {
  const std::vector<Token>& t = s.subject.tokens;
  for (std::size_t v = 0; v < t.size(); ++v)
    if (t[v].kind == TokenKind::Number)
      for (const WordPiece& piece : s.subject.phrases.of(v).own)
        if (piece.token < t.size() && t[piece.token].lower == word) return true;
  return false;
}
}  // namespace


namespace {

// "the angular velocity" of the slider velocity: a name of a kind of quantity in the asked words
// whose last word the asked result's meaning holds and another word not. That name, or empty.
std::string other_kind_named(FitState& s, const std::vector<std::string>& head) {
  const std::optional<std::string>& asked = s.reading.target ? s.reading.target : s.asked.leading_output;
  const OutputSpec* out = asked ? find_output(s.subject.procedure, *asked) : nullptr;
  if (!out || head.size() < 2) return {};
  std::vector<std::string> said;
  for (const std::string& w : head) said.push_back(fold_word(w));
  const WordSet& own = output_words(s, *out, false);
  const ModelWords& words = s.subject.index.words;
  for (const std::vector<std::string>& name : s.subject.index.kind_names) {
    // a name whose last word the asked words do not say is not said: looked at before the sets
    if (std::ranges::find(said, name.back()) == said.end()) continue;
    if (!own.contains(name.back()) || std::search(said.begin(), said.end(), name.begin(), name.end()) == said.end()) continue;
    if (std::any_of(name.begin(), name.end() - 1, [&](const std::string& w) { return !has_word_form(words, own, w); }))
      return joined(name, " ");
  }
  return {};
}

// The symbols of the outputs asked, lower case, and their pieces ("n" of n_fatigue), as the
// capability's texts hold them.
struct AskedSymbols {
  std::vector<std::string> whole;
  std::vector<const WordSet*> pieces;
  bool contains(std::string_view word) const {
    return std::ranges::find(whole, word) != whole.end() ||
           std::ranges::any_of(pieces, [&](const WordSet* set) { return set->contains(word); });
  }
};

AskedSymbols asked_symbols_of(const FitState& s) {
  AskedSymbols symbols;
  for (const OutputSpec& o : s.subject.procedure.outputs)
    if (is_asked_output(s, o)) {
      symbols.whole.push_back(text::to_lower(o.symbol));
      symbols.pieces.push_back(&s.subject.texts.of(s.subject.procedure, o).symbol_pieces);
    }
  return symbols;
}

// "the outside diameter of the gear" of its pitch diameter: a side, a hollow or a point of a part
// ("outside", "bore", "tip", "root") right before a round size's noun names another size than the
// asked result's, whose words do not hold it.
bool another_size_asked(const FitState& s, const std::string& word, const std::string& next, const WordSet& own) {
  const ModelWords& words = s.subject.index.words;
  const MeasureWords& m = words.measures;
  if (!m.names_diameter(next) && !m.names_radius(next)) return false;
  if (!own.contains(next) || has_word_form(words, own, word)) return false;
  return m.side_named(word) != 0 || m.hollow.contains(word) || words.points.heads.contains(word) ||
         words.loads.part.contains(word);
}

}  // namespace

void check_asked_head(FitState& s, const AskedPhrase& asked) {
  const Procedure& p = s.subject.procedure;
  if (const std::string kind = other_kind_named(s, asked.head); !kind.empty()) {
    s.reading.problems.push_back("the asked '" + kind + "' is a kind of quantity this capability does not give");
    return;
  }
  // With no result given to ask it backwards from, an input asked is no result of this capability.
  if (InputAsked in = input_the_head_names(s, asked); in.input && s.reading.results_given == 0) {
    s.reading.unread_asked = asked_noun(s.subject.index.words, asked.head);
    s.reading.problems.push_back("the asked '" + s.reading.unread_asked + "' is the input " + in.input->symbol +
                                 ", which this capability takes and does not give");
    s.reading.input_asked = std::move(in.words);
    return;
  }
  // "(Hz)" says the unit the result is wanted in; "(3D)" may say which result is meant
  for (const std::string& written : asked.remark) {
    if (is_unit_word(written)) continue;
    if (auto refused = unknown_word_among_alike(s, asked, text::to_lower(written))) {
      s.reading.problems.push_back(std::move(*refused));
      return;
    }
  }
  // The asked output's words: the target's, or those of every output asked for at once.
  const WordSet& own = asked_result_own_words(s);
  // An output asked by its own symbol ("Zx", "RB") is named, not written as a symbol of nothing;
  // nor is a piece of its symbol ("n" of n_fatigue) or a unit the result is asked in ("how many mm").
  const AskedSymbols asked_symbols = asked_symbols_of(s);
  // Without a result read, the reading says so (fit_capability.cpp); a word of its asked head is
  // then neither of another result nor of none, and only a bare symbol is said of.
  const bool result_read = s.reading.target || s.asked.outputs.size() >= 2;
  for (std::size_t i = 0; i < asked.head.size(); ++i) {
    const std::string& word = asked.head[i];
    const std::string f = fold_word(word);
    // "what normal stress acts along the new x' axis": the asked noun ends before a verb after it
    if (i > 0 && s.subject.index.words.verbs.contains(f)) break;
    if (is_stop_word(f) || is_list_noun(f) || asked_symbols.contains(word)) continue;
    if (result_read && (asked_symbols.contains(f) || is_unit_word(word))) continue;
    if (i + 1 < asked.head.size() && names_support_of(s.subject.index.words.support, word, asked.head[i + 1])) continue;
    if (says_the_asked_end(s, fold_word(split_pieces(word, '-').front()))) continue;  // "right-hand"
    if (result_read && names_the_axis_of_its_loads(s, f)) continue;   // "the vertical reaction"
    if (result_read && abbreviates_asked_words(s, own, f)) continue;  // "FS" of a factor of safety
    if (text::count_chars(f) < kWordChars && !text::is_ascii_digit(f.front())) {  // "3D" is a word
      s.reading.problems.push_back("the asked quantity is written as the symbol '" + word + "'");
      return;
    }
    if (!result_read || is_own_word(s.subject.index.words, own, f) || is_choice_word(p, f)) continue;
    if (in_word_list(f, LEAD_FILLER_WORDS)) continue;  // "torque needed": a filler after the noun
    // "right-hand" is harmless piece by piece; "peak-to-peak" names a quantity whole
    if (names_a_quantity_whole(s.subject.index.value_terms, word) && !said_of_a_value(s, word)) {
      s.reading.problems.push_back("the asked '" + word + "' is not a word of this capability");
      return;
    }
    if (word.find('-') != std::string::npos) {
      bool harmless = true;
      for (std::string_view piece : split_pieces(word, '-')) harmless = harmless && is_harmless_part(fold_word(piece), own);
      if (harmless) continue;
    }
    if (i + 1 < asked.head.size() && another_size_asked(s, f, fold_word(asked.head[i + 1]), own)) {
      s.reading.problems.push_back("the asked '" + word + " " + asked.head[i + 1] +
                                   "' is another size than the asked result's");
      return;
    }
    // A word that names no quantity ("the mount stiffness") says how the result is asked, not which;
    // unless another result shares every word the target is asked by, and the word, unknown to the
    // capability, may be what tells them apart ("the true max shear stress").
    if (!names_another_quantity(s, f)) {
      if (auto refused = unknown_word_among_alike(s, asked, word)) {
        s.reading.problems.push_back(std::move(*refused));
        return;
      }
      // "Creep deflection": a word before the asked noun that no capability knows may ask for a
      // result of another kind than the one its noun names
      if (before_the_asked_noun(s, asked, i) && unknown_to_capability(s, word) && unknown_to_every_capability(s, word)) {
        s.reading.problems.push_back("the asked '" + word + "' is a word of none of this program's capabilities, so "
                                     "the question may ask for another result than " + asked_results_named(s));
        return;
      }
      continue;
    }
    // "the largest compressive stress": a word of one sign that the asked result holds tells it
    // from the result of the other sign, whose words the rest of the head may share.
    if (holds_a_sign_of(s.subject.index.words, asked.head, own)) continue;
    WordSet other_results;
    for (const OutputTexts& o : s.subject.texts.outputs)
      other_results.insert(o.meaning_words.begin(), o.meaning_words.end());
    const InputSpec* in = input_with_word(s, f);
    // "the wall stress" of a vessel whose wall thickness is given: a word before the asked noun
    // that belongs to a stated input says where the result is, not that the input is asked.
    if (in && i + 1 < asked.head.size() && !has_word_form(s.subject.index.words, other_results, f) && is_given(s, *in))
      continue;
    if (has_word_form(s.subject.index.words, other_results, f))
      s.reading.problems.push_back("the asked '" + word + "' is a word of another result of this capability");
    else if (in)
      s.reading.problems.push_back("the asked '" + word + "' is a word of the input " + in->symbol);
    else if (names_the_largest(s.subject.index.words, f))
      s.reading.problems.push_back(largest_not_given(s, asked));
    else {
      s.reading.problems.push_back("the asked '" + word + "' is not a word of this capability");
      say_asked_unread(s.reading, s.subject.index.words, asked.head);
    }
    return;
  }
}

}  // namespace mk::ask
