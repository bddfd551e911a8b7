// The head words of what a question asks held to the capability: an asked head that names an input
// rather than a result, or a largest value the result is not.
#include <algorithm>
#include <array>
#include <optional>

#include "words/reader_english.h"
#include "asked/asked_output.h"
#include "asked/asked_words.h"
#include "asked/directions.h"
#include "asked/unknown_asked_words.h"
#include "asked/wanted_unit.h"
#include "placement/fit_stage.h"
#include "placement/member_ends.h"
#include "placement/positions.h"
#include "placement/value_gate.h"
#include "text/article.h"
#include "text/utf8.h"
#include "units/unit.h"
#include "units/unit_names.h"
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

// The output asked, or the one leading those asked at once.
const OutputSpec* asked_or_leading_output(const FitState& s) {
  const std::optional<std::string>& asked = s.reading.target ? s.reading.target : s.asked.leading_output;
  return asked ? find_output(s.subject.procedure, *asked) : nullptr;
}

// "the angular velocity" of the slider velocity: a name of a kind of quantity in the asked words
// whose last word the asked result's meaning holds and another word not. That name, or empty.
std::string other_kind_named(FitState& s, const std::vector<std::string>& head) {
  const OutputSpec* out = asked_or_leading_output(s);
  if (!out || head.size() < 2) return {};
  std::vector<std::string> said;
  for (const std::string& w : head) said.push_back(fold_word(w));
  const WordSet& own = output_words(s, *out, false);
  const ModelWords& words = s.subject.index.words;
  // a name whose last word the asked words do not say is not said: only the others are looked at,
  // in the order of the model's names
  std::vector<std::size_t> places;
  for (const std::string& w : said)
    if (const auto ending = s.subject.index.kind_names_by_last.find(w); ending != s.subject.index.kind_names_by_last.end())
      places.insert(places.end(), ending->second.begin(), ending->second.end());
  std::ranges::sort(places);
  places.erase(std::unique(places.begin(), places.end()), places.end());
  for (const std::size_t place : places) {
    const std::vector<std::string>& name = s.subject.index.kind_names[place];
    if (!own.contains(name.back()) || std::search(said.begin(), said.end(), name.begin(), name.end()) == said.end()) continue;
    if (std::any_of(name.begin(), name.end() - 1, [&](const std::string& w) { return !has_word_form(words, own, w); }))
      return joined(name, " ");
  }
  return {};
}

// "amplitude of the force": the asked noun and the noun after "of" are both words of one input's
// meaning (F0, the force amplitude), so the asked words describe that input and not a result.
bool head_and_noun_name_an_input(const FitState& s, const AskedPhrase& asked, const std::string& noun) {
  if (asked.head.empty()) return false;
  const std::string head = fold_word(asked.head.back());
  return std::ranges::any_of(s.subject.procedure.inputs, [&](const InputSpec& in) {
    const std::vector<std::string> words = index_words(in.meaning);
    const auto said = [&](const std::string& w) { return std::ranges::find(words, w) != words.end(); };
    return said(head) && said(noun);
  });
}

// The noun of the words after "of": the last that names a kind of quantity by its plain name, so a
// participle after it is passed over ("the force transmitted"); else the last word.
std::string kind_noun_of_complement(const Model& model, const std::vector<std::string>& complement) {
  std::string last;
  for (auto w = complement.rbegin(); w != complement.rend(); ++w) {
    const std::vector<std::string> pieces = hyphen_parts(*w);
    if (pieces.empty()) continue;
    std::string noun = fold_word(pieces.back());
    if (last.empty()) last = noun;
    if (const auto label = model.labels.find(noun); label != model.labels.end() && label->second.role == "plain") return noun;
  }
  return last;
}

// "Amplitude of the steady-state velocity" of a displacement's amplitude: the noun after "of" names a
// kind of quantity by the model's plain name for it, of another dimension than the asked result's.
// That noun, or empty.
std::string other_kind_after_of(FitState& s, const AskedPhrase& asked) {
  const OutputSpec* out = asked_or_leading_output(s);
  if (!asked.complement_is_of || asked.complement.empty() || !out) return {};
  const std::string noun = kind_noun_of_complement(s.subject.model, asked.complement);
  if (noun.empty()) return {};
  // "second moment of area", "amplitude of the mass": a word of the capability's own, unless the
  // asked words name an input with it
  const auto doc = document_of(s.subject.index, s.subject.procedure.key);
  if (!doc || (doc_has_word_form(s.subject.index, *doc, noun) && !head_and_noun_name_an_input(s, asked, noun))) return {};
  // "polar moment of inertia": the noun after "of" finishes the name of one quantity
  if (!asked.head.empty() && s.subject.model.labels.contains(fold_word(asked.head.back()) + " of " + noun)) return {};
  const auto label = s.subject.model.labels.find(noun);
  if (label == s.subject.model.labels.end() || label->second.role != "plain") return {};
  const Kind* kind = find_kind(s.subject.model, label->second.kind);
  const Dimension asked_dim = output_dimension(s.subject.model, *out);
  if (!kind || asked_dim == Dimension{} || kind->dim == asked_dim) return {};
  return noun;
}

// "Maximum shear stress over all planes" of the maximum in-plane shear stress: a word after the
// result's noun whose opposite the asked result's meaning says, where those words do not say that
// opposite too. That word, or empty.
std::string opposite_of_the_result_asked(FitState& s, const AskedPhrase& asked) {
  const OutputSpec* out = asked_or_leading_output(s);
  if (!out) return {};
  // the words after the result's noun in the asked ones ("considering all three planes"), and after
  // the asked ones in their sentence: "over all planes" is no complement
  const std::string& noun = s.subject.texts.of(s.subject.procedure, *out).noun;
  std::vector<std::string> said;
  const auto noun_at = std::ranges::find_if(asked.head, [&](const std::string& w) { return fold_word(w) == noun; });
  if (noun_at == asked.head.end()) return {};
  for (auto w = std::next(noun_at); w != asked.head.end(); ++w) said.push_back(fold_word(*w));
  const std::vector<Token>& clause = asked_clause(s);
  std::size_t after = clause.size();
  for (std::size_t i = clause.size(); i-- > 0;)
    if (clause[i].kind == TokenKind::Word && bare_lower(clause[i]) == asked.head.back()) {
      after = i + 1;
      break;
    }
  for (std::size_t i = after; i < clause.size() && !is_sentence_end(clause[i]); ++i)
    if (clause[i].kind == TokenKind::Word) said.push_back(fold_word(bare_lower(clause[i])));
  const std::vector<std::string>& meaning = s.subject.texts.of(s.subject.procedure, *out).meaning_words;
  const auto in_meaning = [&](const std::string& w) { return std::ranges::find(meaning, w) != meaning.end(); };
  return said_against_the_result(s.subject.index.words, said, in_meaning, true);
}

// Whether the word names a part some input is of ("crank" of "crank radius"), other than the member
// the capability's name leads with ("Shaft fatigue ...", "Bolt tightening torque ...").
bool names_the_part_of_an_input(const FitState& s, const std::string& word) {
  const std::vector<std::string>& name = s.subject.texts.name_words;
  if (!name.empty() && name.front() == word) return false;
  return std::ranges::any_of(s.subject.procedure.inputs, [&](const InputSpec& in) {
    const std::vector<std::string>& head = s.subject.texts.of(s.subject.procedure, in).head;
    return head.size() >= 2 && std::find(head.begin(), head.end() - 1, word) != head.end() - 1;
  });
}

// "Crank pin velocity?" of the slider velocity: the result's name says which part of the capability
// it is of by a word of the capability's name ("slider"), and the asked words name another part the
// inputs are of by another word of it ("crank"), and not the result's. That other word, or empty.
// "velocity of the crank pin": the asked words name what the result is of after "of".
bool asks_of_a_complement(const AskedPhrase& asked) { return asked.complement_is_of && !asked.complement.empty(); }

std::string other_part_asked(FitState& s, const AskedPhrase& asked) {
  const bool of_a_part = asks_of_a_complement(asked);
  if (!s.reading.target || (asked.head.size() < 2 && !of_a_part)) return {};
  const OutputSpec* out = find_output(s.subject.procedure, *s.reading.target);
  if (!out) return {};
  const OutputTexts& texts = s.subject.texts.of(s.subject.procedure, *out);
  const WordSet& name = s.subject.texts.name_word_set;
  const auto of_the_name = [&](const std::string& w) { return w != texts.noun && name.contains(w); };
  const auto of_the_result = [&](const std::string& w) { return std::ranges::find(texts.head, w) != texts.head.end(); };
  if (std::ranges::none_of(texts.head, of_the_name)) return {};
  std::vector<std::string> said;  // the asked words before the noun and after its "of", piece by piece
  const auto say = [&](const std::string& w) {
    for (const std::string& piece : hyphen_parts(w)) said.push_back(fold_word(piece));
  };
  for (auto w = asked.head.begin(); w + 1 != asked.head.end(); ++w) say(*w);
  if (of_a_part) std::ranges::for_each(asked.complement, say);
  if (std::ranges::any_of(said, [&](const std::string& w) { return of_the_name(w) && of_the_result(w); })) return {};
  const auto other = std::ranges::find_if(said, [&](const std::string& w) {
    return of_the_name(w) && !of_the_result(w) && names_the_part_of_an_input(s, w);
  });
  return other == said.end() ? std::string() : *other;
}

// "Stroke?" of the connecting rod's angle to the line of stroke: the asked noun is a word of the
// result's meaning only after a word that opens what it is measured to or of, outside its remarks,
// and no other asked word is the result's. That noun, or empty.
std::string asked_noun_only_after_the_result_noun(FitState& s, const AskedPhrase& asked) {
  if (!s.reading.target || asked.head.empty() || !asked.complement.empty()) return {};
  const OutputSpec* out = find_output(s.subject.procedure, *s.reading.target);
  if (!out) return {};
  const OutputTexts& texts = s.subject.texts.of(s.subject.procedure, *out);
  const std::string noun = fold_word(asked.head.back());
  // "the right", "the outside", "counterclockwise", "degrees": a side, a sense or a unit says where,
  // which way or in what, and is no quantity asked
  const ModelWords& words = s.subject.index.words;
  const TurningSenses& senses = s.subject.index.value_terms.senses;
  const auto is_sense = [&](const std::vector<std::string>& sense) { return std::ranges::find(sense, noun) != sense.end(); };
  if (noun == texts.noun || std::ranges::find(texts.head, noun) != texts.head.end() || texts.symbol_pieces.contains(noun) ||
      s.subject.texts.name_word_set.contains(noun) || words.points.side_of(noun) != 0 ||
      output_side(words.measures, std::vector<std::string>{noun}) != 0 || is_sense(senses.one) || is_sense(senses.other) ||
      is_unit_word(asked.head.back()) || unit_symbol_named(noun) || unit_symbol_named(text::to_lower(asked.head.back())))
    return {};
  for (auto w = asked.head.begin(); w + 1 != asked.head.end(); ++w)
    if (texts.named_by.contains(fold_word(*w))) return {};
  bool after_opener = false;
  for (const Token& t : texts.written) {
    if (t.text == "(") return {};  // a remark: "(counterclockwise positive)"
    if (t.kind != TokenKind::Word) continue;
    if (in_word_list(t.lower, PLACE_OPENERS)) after_opener = true;
    else if (after_opener && fold_word(t.lower) == noun) return asked.head.back();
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

namespace {

// "Safety factor by Tresca?" of a brittle material's safety factors: a method the model's capability
// names give ("Tresca"), said in the asked words, that this capability's name does not. The method
// as the model writes it, or empty.
std::string other_method_asked(FitState& s, const AskedPhrase& asked) {
  const QuestionIndex& index = s.subject.index;
  // the pieces of the capability's own methods, read once a method is said: most questions say none
  std::optional<std::vector<std::string>> own;
  const auto is_own = [&](const std::string& piece) {
    if (!own) {
      own.emplace();
      if (const auto it = index.method_words.find(s.subject.procedure.key); it != index.method_words.end())
        for (const std::string& method : it->second)
          for (std::string& p : hyphen_parts(text::to_lower(method))) own->push_back(std::move(p));
    }
    return std::ranges::find(*own, piece) != own->end();
  };
  // a word's pieces at its hyphens, folded; no method is named by an empty piece
  const auto other = [&](std::string_view word) -> std::string {
    for (std::string_view piece : pieces_of(word, '-')) {
      const std::string folded = fold_word(piece);
      if (const std::string* method = index.method_named(folded); method && !is_own(folded)) return *method;
    }
    return {};
  };
  for (const std::vector<std::string>* words : {&asked.head, &asked.complement})
    for (const std::string& word : *words)
      if (std::string method = other(text::to_lower(word)); !method.empty()) return method;
  // "... Safety factor by Tresca?": a method said after the asked noun is asked too
  for (const Token& t : asked_clause(s))
    if (t.kind == TokenKind::Word)
      if (std::string method = other(t.lower); !method.empty()) return method;
  return {};
}

// "Von Mises: ... Equivalent stress?" read as the Tresca equivalent stress: a method of this
// capability said in the question that names other results of it than the one read, where the asked
// words say no method of the one read. The method as the question writes it, or empty.
std::string method_of_other_results(FitState& s) {
  const OutputSpec* out = asked_or_leading_output(s);
  const auto it = s.subject.index.method_words.find(s.subject.procedure.key);
  if (!out || it == s.subject.index.method_words.end()) return {};
  const Procedure& p = s.subject.procedure;
  const WordSet& target = s.subject.texts.of(p, *out).named_by;
  // the asked clause as the question writes it: a method there may be blanked as a choice stated
  (void)asked_clause(s);
  const std::vector<Token>& t = s.subject.tokens;
  const auto asked_says = [&](const std::string& w) {
    for (std::size_t i = s.asked.span.first; i < s.asked.span.second && i < t.size(); ++i)
      if (t[i].kind == TokenKind::Word && fold_word(bare_lower(t[i])) == w) return true;
    return false;
  };
  std::vector<std::string> methods;
  for (const std::string& written : it->second) methods.push_back(fold_word(text::to_lower(written)));
  // a capability of one method ("Goodman") is named by it, whichever result is asked; the result read
  // is one method's ("Tresca"), unless the asked words say it
  const auto own_method = [&](const std::string& m) { return target.contains(m); };
  if (methods.size() < 2 || std::ranges::none_of(methods, own_method)) return {};
  if (std::ranges::any_of(methods, [&](const std::string& m) { return own_method(m) && asked_says(m); })) return {};
  for (const std::string& method : methods) {
    if (target.contains(method)) continue;
    // another result of the same noun ("stress") that the method names
    const bool names_another = std::ranges::any_of(p.outputs, [&](const OutputSpec& o) {
      return &o != out && s.subject.texts.of(p, o).noun == s.subject.texts.of(p, *out).noun &&
             s.subject.texts.of(p, o).named_by.contains(method);
    });
    const auto said = std::ranges::find_if(t, [&](const Token& w) {
      return w.kind == TokenKind::Word && fold_word(bare_lower(w)) == method;
    });
    if (!names_another || said == t.end()) continue;
    // "von Mises": the word before the method's that its name opens with
    const auto at = static_cast<std::size_t>(said - t.begin());
    return at > 0 && t[at - 1].kind == TokenKind::Word && text::to_lower(s.subject.procedure.name).find(t[at - 1].lower + " " + said->lower) != std::string::npos
               ? t[at - 1].text + " " + said->text
               : said->text;
  }
  return {};
}

// The methods a capability's name gives ("Von Mises", "Tresca"), folded, and the one each result is
// named by.
struct NamedMethods {
  const FitState& s;
  std::vector<std::string> folded;

  explicit NamedMethods(const FitState& state) : s(state) {
    const auto it = s.subject.index.method_words.find(s.subject.procedure.key);
    if (it != s.subject.index.method_words.end())
      for (const std::string& written : it->second) folded.push_back(fold_word(text::to_lower(written)));
  }
  bool is_method(const std::string& piece) const { return std::ranges::find(folded, fold_word(piece)) != folded.end(); }
  std::string of(const OutputSpec& o) const {
    const WordSet& named_by = s.subject.texts.of(s.subject.procedure, o).named_by;
    const auto m = std::ranges::find_if(folded, [&](const std::string& w) { return named_by.contains(w); });
    return m == folded.end() ? std::string() : *m;
  }
};

// "Equivalent stress?" read as the Tresca stress, of a capability that gives the von Mises stress too:
// the result read, not the capability's main one, is one method's, another result of its noun is
// another method's, the question says no method, and every asked word names that other result too,
// or the capability as a whole ("equivalent" of "Von Mises and Tresca equivalent stresses"); "MSS"
// or "maximum-shear-stress" tells them apart. That other result, or none.
const OutputSpec* result_of_a_method_unsaid(FitState& s) {
  const Procedure& p = s.subject.procedure;
  const NamedMethods methods(s);
  const OutputSpec* out = s.reading.target ? find_output(p, *s.reading.target) : nullptr;
  if (!out || out->symbol == p.primary || methods.folded.size() < 2 || methods.of(*out).empty()) return nullptr;
  if (std::ranges::any_of(s.subject.tokens, [&](const Token& t) {
        return t.kind == TokenKind::Word &&
               std::ranges::any_of(hyphen_parts(bare_lower(t)), [&](const std::string& w) { return methods.is_method(w); });
      }))
    return nullptr;
  const std::string& noun = s.subject.texts.of(p, *out).noun;
  for (const OutputSpec& o : p.outputs) {
    if (&o == out || s.subject.texts.of(p, o).noun != noun || methods.of(o).empty() || methods.of(o) == methods.of(*out))
      continue;
    const WordSet& other = s.subject.texts.of(p, o).named_by;
    const auto names_both = [&](const std::string& piece) {
      const std::string w = fold_word(piece);
      return is_stop_word(w) || in_word_list(w, METHOD_NOUNS) || other.contains(w) || s.subject.texts.name_word_set.contains(w);
    };
    const bool told_apart = std::ranges::any_of(asked_clause(s), [&](const Token& t) {
      return t.kind == TokenKind::Word && !is_unit_word(t.text) && !find_by(p.inputs, &InputSpec::symbol, t.text) &&
             !std::ranges::all_of(hyphen_parts(bare_lower(t)), names_both);
    });
    if (!told_apart) return &o;
  }
  return nullptr;
}

// "Safety factor by maximum normal stress theory?" read as the safety factor by maximum shear: a
// word of the way the asked words say the result is worked out ("by ..."), of no input, result, name
// or choice of this capability. The words after "by", or empty.
std::string other_way_asked(FitState& s, const AskedPhrase& asked) {
  const OutputSpec* out = asked_or_leading_output(s);
  if (!out || asked.head.empty()) return {};
  const std::vector<Token>& t = s.subject.tokens;
  const std::size_t end = std::min(s.asked.span.second, t.size());
  std::size_t by = s.asked.span.first;
  while (by < end && !(t[by].kind == TokenKind::Word && t[by].lower == "by")) ++by;
  // "by" right after the asked noun: "carried by the left segment" says who carries it
  if (by >= end || by == 0 || bare_lower(t[by - 1]) != asked.head.back() ||
      s.subject.index.words.verbs.contains(fold_word(bare_lower(t[by - 1]))))
    return {};
  const Procedure& p = s.subject.procedure;
  const WordSet& own = asked_result_own_words(s);
  const auto doc = document_of(s.subject.index, p.key);
  const auto known_piece = [&](const std::string& w) {
    return is_own_word(s.subject.index.words, own, w) || is_choice_word(p, w) ||
           (doc && (doc_has_word_form(s.subject.index, *doc, w) || abbreviates_own_words(s.subject.index, *doc, w))) ||
           std::ranges::any_of(p.inputs, [&](const InputSpec& in) { return input_words(s, in).contains(w); });
  };
  const auto known = [&](const std::string& w) {
    return known_piece(w) || std::ranges::all_of(hyphen_parts(w), [&](const std::string& piece) { return known_piece(fold_word(piece)); });
  };
  // "Equivalent stress by distortion energy?" read as the Tresca stress: a word of the way another
  // result is worked out ("safety factor by distortion energy") that the result read does not hold
  // of a capability that names its methods, held only by results of another method than the one read
  const NamedMethods methods(s);
  const std::string method = methods.of(*out);
  const auto of_another_way = [&](const std::string& w) {
    if (method.empty() || s.subject.texts.of(p, *out).named_by.contains(w) || s.subject.texts.name_word_set.contains(w))
      return false;
    bool held = false;
    for (const OutputSpec& o : p.outputs)
      if (s.subject.texts.of(p, o).named_by.contains(w)) {
        if (methods.of(o).empty() || methods.of(o) == method) return false;
        held = true;
      }
    return held;
  };
  std::size_t last = by + 1;
  bool unknown = false;
  for (std::size_t i = by + 1; i < end && !is_sentence_end(t[i]); ++i, last = i) {
    if (t[i].kind != TokenKind::Word) return {};  // "reduced by 20 %": a value, no way of working it out
    const std::string w = fold_word(bare_lower(t[i]));
    // "by the modified Goodman line": a word that says nothing says no other way
    if (is_stop_word(w) || in_word_list(t[i].lower, METHOD_NOUNS) || s.subject.index.words.neutral.contains(w)) continue;
    unknown = unknown || !known(w) || of_another_way(w);
  }
  return unknown ? text_of(t, by + 1, last) : std::string();
}

// ", and tresca_MPa is the Tresca equivalent stress (s1 - s3), MPa": what the result read is, closing
// a sentence that says what the question asks instead.
std::string and_the_result_read(const FitState& s) {
  const OutputSpec* out = asked_or_leading_output(s);
  return ", and " + out->symbol + " is the " + meaning_without_default(out->meaning);
}

// "Big end velocity?": the part of a member the asked words name, where the model lists it as one no
// capability gives a result of; empty when they name none.
std::string unmodelled_part_asked(const ModelWords& words, const AskedPhrase& asked) {
  const auto pieces = [](const std::vector<std::string>& said) {  // "big-end" as "big end"
    std::vector<std::string> out;
    for (const std::string& w : said) std::ranges::copy(hyphen_parts(w), std::back_inserter(out));
    return out;
  };
  const std::vector<std::string> head = pieces(asked.head), complement = pieces(asked.complement);
  for (const std::vector<std::string>& part : words.unmodelled_parts)
    if (phrase_found(part, head) || phrase_found(part, complement)) return joined(part, " ");
  return {};
}

// "the largest deflection along the span", "... over the whole beam": a word that lays a thing over a
// length, at `at` of an asked head that names the largest before it, and the capability's member or a
// span's noun after it; the largest along the member is the largest result.
bool lays_over_the_member(const FitState& s, const std::vector<std::string>& head, std::size_t at) {
  const ModelWords& words = s.subject.index.words;
  if (!words.loads.cover.contains(fold_word(head[at]))) return false;
  if (std::none_of(head.begin(), head.begin() + static_cast<std::ptrdiff_t>(at),
                   [&](const std::string& w) { return names_the_largest(words, fold_word(w)); }))
    return false;
  for (std::size_t k = at + 1; k < head.size(); ++k) {
    const std::string w = fold_word(head[k]);
    if (is_stop_word(w) || in_word_list(w, COMPLEMENT_FILLER_WORDS) || words.neutral.contains(w)) continue;
    return words.points.span_nouns.contains(w) || s.subject.texts.name_word_set.contains(w);
  }
  return false;
}

}  // namespace

void check_asked_head(FitState& s, const AskedPhrase& asked) {
  const Procedure& p = s.subject.procedure;
  if (const std::string part = unmodelled_part_asked(s.subject.index.words, asked); !part.empty()) {
    s.reading.problems.push_back("the question asks for a result of the " + part +
                                 ", a part no capability of this model gives a result of");
    return;
  }
  if (const std::string method = other_method_asked(s, asked); !method.empty()) {
    s.reading.problems.push_back("the question asks for the result by " + method +
                                 ", a method this capability's name does not give");
    return;
  }
  if (const std::string way = other_way_asked(s, asked); !way.empty()) {
    s.reading.problems.push_back("the question asks for the result by '" + way + "'" + and_the_result_read(s));
    return;
  }
  if (const OutputSpec* other = result_of_a_method_unsaid(s)) {
    s.reading.problems.push_back("the question does not say by which method" + and_the_result_read(s) + ", and " +
                                 other->symbol + " the " + meaning_without_default(other->meaning));
    return;
  }
  if (const std::string method = method_of_other_results(s); !method.empty()) {
    s.reading.problems.push_back("the question names " + method + and_the_result_read(s));
    return;
  }
  if (const std::string kind = other_kind_named(s, asked.head); !kind.empty()) {
    s.reading.problems.push_back("the asked '" + kind + "' is a kind of quantity this capability does not give");
    return;
  }
  if (const std::string word = opposite_of_the_result_asked(s, asked); !word.empty()) {
    s.reading.problems.push_back("the question says '" + word + "'" + and_the_result_read(s));
    return;
  }
  if (const std::string part = other_part_asked(s, asked); !part.empty()) {
    const std::string of = asks_of_a_complement(asked) ? " of the " + joined(asked.complement, " ") : "";
    s.reading.problems.push_back("the question asks for the " + joined(asked.head, " ") + of + ", a result of the " + part +
                                 and_the_result_read(s));
    return;
  }
  if (const std::string noun = other_kind_after_of(s, asked); !noun.empty()) {
    s.reading.problems.push_back("the question asks for the " + joined(asked.head, " ") + " of " + text::with_article(noun) +
                                 and_the_result_read(s));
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
    // "the maximum deflection anywhere along the span": the member the result is sought along ends it
    if (i > 0 && lays_over_the_member(s, asked.head, i)) break;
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
      for (std::string_view piece : pieces_of(word, '-')) harmless = harmless && is_harmless_part(fold_word(piece), own);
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
      if (auto refused = word_no_capability_knows(s, asked, i)) {  // "creep deflection"
        s.reading.problems.push_back(std::move(*refused));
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
  // every word of the asked head read: the noun must name the result, not what it is measured to
  if (const std::string noun = asked_noun_only_after_the_result_noun(s, asked); !noun.empty())
    s.reading.problems.push_back("the question asks for the " + noun + and_the_result_read(s));
}

}  // namespace mk::ask
