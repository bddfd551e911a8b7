// "the deflection at quarter span" of a cantilever's tip deflection: the place along the member a
// question asks a result at, held to the place the result's own words name.
#include <algorithm>
#include <array>

#include "words/reader_english.h"
#include "asked/asked_output.h"
#include "asked/asked_words.h"
#include "asked/directions.h"
#include "asked/output_naming.h"
#include "asked/wanted_unit.h"
#include "num/spelled_number.h"
#include "placement/fit_stage.h"
#include "placement/fit_values.h"
#include "placement/member_ends.h"
#include "placement/positions.h"
#include "placement/segments.h"
#include "text/utf8.h"
#include "units/unit.h"
#include "units/unit_names.h"
#include "util/find.h"
#include "util/join.h"
#include "words/reader_words.h"
#include "words/words.h"

namespace mk::ask {
namespace {


// Whether the place names the middle of a span: "midspan", "mid span", "the centre".
bool names_the_middle(const PointWords& pw, const std::vector<std::string>& place) {
  for (std::size_t i = 0; i < place.size(); ++i) {
    if (pw.middle.contains(place[i]) || pw.centre.contains(place[i])) return true;
    for (const auto& [first, second] : pw.middle_split)
      if (place[i] == first && i + 1 < place.size() && place[i + 1] == second) return true;
  }
  return false;
}

// The noun of a load the place is said by ("load" of "just right of the first load"), if one.
std::string load_noun_in(const ModelWords& words, const std::vector<std::string>& place) {
  for (const std::string& w : place)
    for (const auto& [kind, nouns] : words.asked.kind_nouns)
      if (w == kind || std::find(nouns.begin(), nouns.end(), w) != nouns.end()) return w;
  return {};
}

// Whether the words of a result's meaning name the middle of a span, in one word or both of two.
bool holds_the_middle(const PointWords& pw, const WordSet& words) {
  for (const std::string& w : words)
    if (pw.middle.contains(w) || pw.centre.contains(w)) return true;
  for (const auto& [first, second] : pw.middle_split)
    if (words.contains(first) && words.contains(second)) return true;
  return false;
}
// "radial stress at r, MPa": the optional input the result's meaning says it is taken at, when the
// question gives it no value; none otherwise.
const InputSpec* unread_position(const FitState& s, const OutputSpec& out) {
  const std::vector<Token>& meaning = s.subject.texts.of(s.subject.procedure, out).meaning;
  for (std::size_t i = 0; i + 1 < meaning.size(); ++i) {
    if (meaning[i].lower != "at") continue;
    for (const InputSpec& in : s.subject.procedure.inputs)
      if (!in.required && in.symbol == meaning[i + 1].text &&
          std::ranges::none_of(s.reading.inputs, [&](const auto& given) { return given.first == in.symbol; }))
        return &in;
  }
  return nullptr;
}

// "in a thick cylinder": a place of words all of the capability's name says what the result is of,
// not where on it.
bool names_the_object(const FitState& s, const std::vector<std::string>& place) {
  const WordSet& name = s.subject.texts.name_word_set;
  return std::ranges::all_of(place, [&](const std::string& w) {
    return name.contains(w) || std::ranges::all_of(split_pieces(w, '-'), [&](std::string_view piece) {
             return name.contains(fold_word(piece));
           });
  });
}
// The side of its part a result at the interface of a fit is on: the inner side of the part fitted
// onto another ("in the hub at the interface"), the outer side of the one fitted into it; 0 when
// its meaning puts it at no interface or names neither part.
int side_at_the_interface(const FitWords& fits, const OutputTexts& out) {
  if (std::ranges::find(out.place, fits.interface) == out.place.end()) return 0;
  for (const std::string& w : out.meaning_words) {
    if (fits.outside.contains(w)) return -1;
    if (fits.inside.contains(w)) return 1;
  }
  return 0;
}

// "at the outer surface of the hub" of a result at the interface: the asked side is the other side
// of the part, or none of the words of the place the result is at.
bool at_another_place_than_the_side(const ModelWords& words, const OutputTexts& texts,
                                    const std::vector<std::string>& place) {
  const int asked_side = output_side(words.measures, place);
  if (asked_side == 0 || output_side(words.measures, texts.meaning_words) != 0) return false;
  if (const int side = side_at_the_interface(words.fits, texts); side != 0) return side != asked_side;
  const std::vector<std::string>& own = texts.place;
  return !own.empty() && std::ranges::none_of(own, [&](const std::string& w) { return std::ranges::find(place, w) != place.end(); });
}

// "radial stress at r": a result its meaning puts at an input's value, held to the asked place by
// that input's meaning.
bool at_an_input(const Procedure& p, const OutputTexts& texts) {
  return std::ranges::any_of(p.inputs, [&](const InputSpec& in) {
    return std::ranges::find(texts.place, text::to_lower(in.symbol)) != texts.place.end();
  });
}

// The words that ask, from the question verb to the end of its sentence: the asked clause may hold
// the question's data too ("Part 1 (from A) is 300 mm long ... What is the stress in part 2?").
// Read once per fit: every check of the asked place reads them.
const std::vector<Token>& asking_words(FitState& s) {
  if (s.asked.asking) return *s.asked.asking;
  const std::vector<Token>& clause = asked_clause(s);
  const auto [verb, end] = asked_clause_verb(s);
  const std::size_t from = question_verb_at(clause, verb) ? verb + 1 : verb;  // asked_span of the clause
  const auto at = [&](std::size_t i) { return clause.begin() + static_cast<std::ptrdiff_t>(std::min(i, clause.size())); };
  return s.asked.asking.emplace(at(from), at(std::max(from, end)));
}

// The forms of the word right after a condition opener ("raise" of "when lifting the load"); none
// when the words set no condition.
std::vector<std::string> condition_forms(const ModelWords& words, const std::vector<Token>& tokens) {
  for (std::size_t i = 0; i + 1 < tokens.size(); ++i)
    if (in_word_list(tokens[i].lower, CONDITION_OPENERS) && tokens[i + 1].kind == TokenKind::Word) {
      std::vector<std::string> forms = asked_forms(words, tokens[i + 1].lower);
      forms.push_back(fold_word(tokens[i + 1].lower));
      return forms;
    }
  return {};
}

// Whether one of the forms is a word of the set.
bool holds_a_form(const WordSet& set, const std::vector<std::string>& forms) {
  return std::ranges::any_of(forms, [&](const std::string& f) { return set.contains(f); });
}

// Of a result given under a condition ("efficiency when raising"), the asked word that names
// another result and neither this one nor an input ("lowering" of "the lowering efficiency", a word
// of the torque to lower), or the word after the asked condition opener when it sets another
// condition ("when lowering"); else empty.
std::string other_condition_asked(FitState& s, const OutputSpec& out) {
  const ModelWords& words = s.subject.index.words;
  const std::vector<std::string> own = condition_forms(words, s.subject.texts.of(s.subject.procedure, out).written);
  if (own.empty()) return {};
  const Procedure& p = s.subject.procedure;
  const std::vector<Token>& clause = asking_words(s);
  if (const std::vector<std::string> asked = condition_forms(words, clause);
      !asked.empty() && std::ranges::none_of(asked, [&](const std::string& f) { return std::ranges::find(own, f) != own.end(); }))
    for (std::size_t i = 0; i + 1 < clause.size(); ++i)
      if (in_word_list(clause[i].lower, CONDITION_OPENERS)) return "'" + clause[i].text + " " + clause[i + 1].text + "'";
  for (const Token& t : clause) {
    if (t.kind != TokenKind::Word) continue;
    std::vector<std::string> forms = asked_forms(words, t.lower);
    forms.push_back(fold_word(t.lower));
    if (std::ranges::any_of(forms, [&](const std::string& f) { return std::ranges::find(own, f) != own.end(); }) ||
        holds_a_form(output_words(s, out, false), forms) ||
        std::ranges::any_of(p.inputs, [&](const InputSpec& in) { return holds_a_form(input_words(s, in), forms); }))
      continue;
    if (std::ranges::any_of(p.outputs, [&](const OutputSpec& o) { return &o != &out && holds_a_form(output_words(s, o, false), forms); }))
      return "'" + t.text + "', a word of another result,";
  }
  return {};
}

// "the speed of the planets relative to the carrier" of a result its words measure from nothing:
// the words that ask it relative to something, else empty.
std::string reference_asked(FitState& s, const OutputSpec& out) {
  const std::vector<Token>& own = s.subject.texts.of(s.subject.procedure, out).written;
  if (std::ranges::any_of(own, [](const Token& t) { return in_word_list(t.lower, MEASURED_FROM_WORDS); })) return {};
  // "amplitude of rotor 2 / rotor 1": a ratio is measured against the words after its stroke
  WordSet divisor;
  for (auto t = std::ranges::find(own, "/", &Token::text); t != own.end(); ++t) divisor.insert(fold_word(t->lower));
  const std::vector<Token>& clause = asking_words(s);
  for (std::size_t i = 0; i < clause.size(); ++i)
    if (clause[i].kind == TokenKind::Word && in_word_list(clause[i].lower, REFERENCE_WORDS)) {
      std::vector<std::string> said;
      bool measured_against_divisor = !divisor.empty();
      for (std::size_t k = i; k < clause.size() && !is_sentence_end(clause[k]); ++k) {
        said.push_back(clause[k].text);
        if (k > i + 1 && !is_stop_word(clause[k].lower) && !divisor.contains(fold_word(clause[k].lower)))
          measured_against_divisor = false;
      }
      return measured_against_divisor ? std::string() : joined(said, " ");
    }
  return {};
}

// The fewest words of an input's own that name it in a supposed case ("the forcing frequency").
constexpr std::size_t kWordsNamingAnInput = 2;

// "what amplitude would it reach if the forcing frequency matched its natural frequency": a case the
// asked words suppose, with no value, of an input the question states otherwise. The supposed words
// and the input's symbol, or none.
std::optional<std::pair<std::string, std::string>> input_supposed_otherwise(FitState& s) {
  const std::vector<Token>& clause = asking_words(s);
  std::size_t from = clause.size();
  for (std::size_t i = 0; i < clause.size() && from == clause.size(); ++i)
    if (clause[i].kind == TokenKind::Word && in_word_list(clause[i].lower, SUPPOSITION_OPENERS)) from = i;
  std::vector<std::string> said, words;
  for (std::size_t k = from; k < clause.size() && !is_sentence_end(clause[k]); ++k) {
    if (clause[k].kind == TokenKind::Number || clause[k].kind == TokenKind::List) return std::nullopt;
    said.push_back(clause[k].text);
    if (clause[k].kind == TokenKind::Word && !is_stop_word(clause[k].lower)) words.push_back(fold_word(clause[k].lower));
  }
  for (const InputSpec& in : s.subject.procedure.inputs) {
    const WordSet& own = input_words(s, in);
    const auto named = std::ranges::count_if(words, [&](const std::string& w) { return own.contains(w); });
    if (static_cast<std::size_t>(named) >= kWordsNamingAnInput &&
        std::ranges::find(s.reading.inputs, in.symbol, &std::pair<std::string, InputValue>::first) != s.reading.inputs.end())
      return std::pair{joined(said, " "), in.symbol};
  }
  return std::nullopt;
}

// "the node from rotor 2" of the distance of the node from rotor 1: a part the asked words label
// ("rotor 2", "the second rotor") by a number the asked result's meaning gives that noun none of.
// The asked part's words, or empty.
std::string other_label_asked(FitState& s, const OutputSpec& out) {
  const std::vector<Token>& own = s.subject.texts.of(s.subject.procedure, out).written;
  WordMap<std::vector<int>> own_labels;
  for (std::size_t i = 0; i + 1 < own.size(); ++i)
    if (const int label = own[i].kind == TokenKind::Word ? written_part_number(own[i + 1]) : 0; label != 0)
      own_labels[fold_word(own[i].lower)].push_back(label);
  if (own_labels.empty()) return {};
  const SegmentWords& segments = s.subject.index.words.segments;
  const std::vector<Token>& clause = asking_words(s);
  for (std::size_t k = 0; k + 1 < clause.size(); ++k) {
    const auto labelled = own_labels.find(fold_word(clause[k].lower));
    const auto ordered = own_labels.find(fold_word(clause[k + 1].lower));
    const int label = labelled != own_labels.end() && is_part_label(clause, k + 1) ? written_part_number(clause[k + 1])
                      : ordered != own_labels.end() ? side_number(segments, clause[k])
                                                    : 0;
    const std::vector<int>& labels = labelled != own_labels.end() && label != 0 && is_part_label(clause, k + 1)
                                         ? labelled->second
                                         : ordered != own_labels.end() ? ordered->second : std::vector<int>{};
    if (label != 0 && std::ranges::find(labels, label) == labels.end()) return clause[k].text + " " + clause[k + 1].text;
  }
  return {};
}

// The end of the words after "from" at `from` that name what is measured from: the end of their
// clause or a word that opens another place ("from the crank centre to the piston pin"), "of" aside.
std::size_t end_measured_from(const std::vector<Token>& tokens, std::size_t from) {
  std::size_t k = from + 1;
  for (; k < tokens.size() && !is_sentence_end(tokens[k]); ++k) {
    const std::string& w = tokens[k].lower;
    if (tokens[k].text == "," || tokens[k].text == "(" ||
        (w != "of" && (in_word_list(w, PLACE_OPENERS) || in_word_list(w, PLACE_ENDS))))
      break;
  }
  return k;
}

// Those words, folded, stop words aside.
std::vector<std::string> words_measured_from(const std::vector<Token>& tokens, std::size_t from) {
  std::vector<std::string> words;
  for (std::size_t k = from + 1, end = end_measured_from(tokens, from); k < end; ++k)
    if (tokens[k].kind == TokenKind::Word && !is_stop_word(tokens[k].lower)) words.push_back(fold_word(bare_lower(tokens[k])));
  return words;
}

// Where a result's meaning says what it is measured from: the token after which it says so, or none.
std::optional<std::size_t> measured_from_at(const std::vector<Token>& meaning) {
  for (std::size_t i = 0; i + 1 < meaning.size(); ++i)
    if (in_word_list(meaning[i].lower, MEASURED_FROM_WORDS) && meaning[i + 1].kind == TokenKind::Word) return i;
  return std::nullopt;
}

// "the node from the heavier rotor" of the distance of the node from rotor 1: a result measured from a
// numbered part, asked from words that do not number it so ("rotor 1", "the first rotor"). The words
// after "from", or empty.
std::string other_reference_asked(FitState& s, const OutputSpec& out) {
  const std::vector<Token>& own = s.subject.texts.of(s.subject.procedure, out).written;
  const std::optional<std::size_t> own_from = measured_from_at(own);
  const int label = own_from && *own_from + 2 < own.size() ? written_part_number(own[*own_from + 2]) : 0;
  if (label == 0) return {};
  const SegmentWords& segments = s.subject.index.words.segments;
  const std::vector<Token>& clause = asking_words(s);
  for (std::size_t i = 0; i < clause.size(); ++i) {
    if (clause[i].kind != TokenKind::Word || !in_word_list(clause[i].lower, MEASURED_FROM_WORDS)) continue;
    std::vector<std::string> said;
    for (std::size_t k = i; k < clause.size() && !is_sentence_end(clause[k]) && clause[k].text != ","; ++k) {
      if (written_part_number(clause[k]) == label || side_number(segments, clause[k]) == label) return {};
      said.push_back(clause[k].text);
    }
    return said.size() > 1 ? joined(said, " ") : std::string();
  }
  return {};
}

struct ReferencesAsked {
  std::string asked;  // "from TDC", as the question writes it
  std::string own;    // "from the crank centre", as the result's meaning writes it
};

// "the piston's distance from TDC" of the slider pin's distance from the crank centre: a result
// measured from a named point, asked from words that are not its own. Empty where the words agree,
// or where the result is measured from a point or an axis by its letter ("from A", "from +x"), which
// the question may call otherwise ("the left support").
ReferencesAsked other_named_reference_asked(FitState& s, const OutputSpec& out) {
  const std::vector<Token>& own = s.subject.texts.of(s.subject.procedure, out).written;
  const std::optional<std::size_t> own_from = measured_from_at(own);
  // a numbered part ("from rotor 1") is asked by its number (other_reference_asked)
  if (!own_from || (*own_from + 2 < own.size() && written_part_number(own[*own_from + 2]) != 0)) return {};
  const std::vector<std::string> reference = words_measured_from(own, *own_from);
  if (std::ranges::none_of(reference, [](const std::string& w) { return w.size() >= 3; })) return {};
  const std::vector<Token>& clause = asking_words(s);
  for (std::size_t i = 0; i < clause.size(); ++i) {
    if (clause[i].kind != TokenKind::Word || !in_word_list(clause[i].lower, MEASURED_FROM_WORDS)) continue;
    // "20 mm from the support" says where, not what the result is measured from
    if (i > 0 && (clause[i - 1].kind == TokenKind::Number || is_unit_word(clause[i - 1].text))) continue;
    const std::vector<std::string> asked = words_measured_from(clause, i);
    if (std::ranges::all_of(asked, [&](const std::string& w) { return std::ranges::find(reference, w) != reference.end(); }))
      return {};
    return {text_of(clause, i, end_measured_from(clause, i)), text_of(own, *own_from, end_measured_from(own, *own_from))};
  }
  return {};
}

// "the angle of twist per metre" of the whole twist: a result asked per a unit ("per" right after a
// word of its name; "per bolt" shares a whole among parts), where its name says none. The words that
// ask it so, or empty.
std::string rate_asked(FitState& s, const OutputSpec& out) {
  if (out.meaning.find('/') != std::string::npos) return {};
  const std::vector<std::string>& own = s.subject.texts.of(s.subject.procedure, out).meaning_words;
  const std::vector<Token>& clause = asking_words(s);
  const auto a_unit = [](const Token& t) {
    return t.lower == UNIT_WORD || unit_symbol_named(t.lower) || parse_unit(t.text).ok();
  };
  for (std::size_t k = 1; k + 1 < clause.size(); ++k)
    if (clause[k].lower == PER_WORD && clause[k + 1].kind == TokenKind::Word && a_unit(clause[k + 1]) &&
        std::ranges::find(own, fold_word(bare_lower(clause[k - 1]))) != own.end() &&
        std::ranges::find(own, PER_WORD) == own.end())
      return clause[k - 1].text + " " + clause[k].text + " " + clause[k + 1].text;
  return {};
}

// Whether the result is given for every mode ("natural frequencies ..., ascending").
bool given_for_every_mode(const VibrationWords& v, const OutputSpec& out) {
  return std::ranges::any_of(v.every_mode, [&](const std::string& part) { return out.meaning.find(part) != std::string::npos; });
}

// "the buckling load of the second mode" of a capability that gives one value, not one per mode:
// the words of a mode after the first and a mode's noun. The words that ask it, or empty.
std::string later_mode_asked(FitState& s, const OutputSpec& out) {
  const VibrationWords& v = s.subject.index.words.vibration;
  const Procedure& p = s.subject.procedure;
  // a result given for every mode, or a capability that takes the mode asked as an input, gives the
  // later ones; the first mode's shape is the first mode's alone
  if (given_for_every_mode(v, out) ||
      std::ranges::any_of(p.inputs, [&](const InputSpec& in) {
        return std::ranges::any_of(s.subject.texts.of(p, in).meaning_words,
                                   [&](const std::string& w) { return v.mode_nouns.contains(w); });
      }))
    return {};
  const auto later_mode = [&](const std::string& w) {
    return std::any_of(v.mode_order.begin() + std::min<std::ptrdiff_t>(1, std::ssize(v.mode_order)), v.mode_order.end(),
                       [&](const WordSet& order) { return order.contains(w); });
  };
  const std::vector<Token>& clause = asking_words(s);
  for (std::size_t k = 0; k + 1 < clause.size(); ++k) {
    std::size_t noun = k + 1;
    if (clause[noun].kind != TokenKind::Word && noun + 1 < clause.size()) ++noun;  // "second-mode"
    if (v.mode_nouns.contains(bare_lower(clause[noun])) && later_mode(bare_lower(clause[k])))  // one set before several
      return clause[k].text + " " + clause[noun].text;
  }
  return {};
}

// "the stiffness of two such springs in series": a count of two or more, after "of", of a thing the
// capability's words name and none of its inputs counts or lists, asks for the result of several at
// once. The count and the thing as the question writes them, or empty.
std::string several_parts_asked(FitState& s) {
  const auto doc = document_of(s.subject.index, s.subject.procedure.key);
  if (!doc) return {};
  const auto between = [](const Token& t) {  // "two such springs", "two of these springs"
    return t.kind == TokenKind::Word && (is_stop_word(t.lower) || in_word_list(t.lower, ALIKE_WORDS) || t.lower == "such");
  };
  const std::vector<Token>& clause = asking_words(s);
  for (std::size_t k = 1; k + 1 < clause.size(); ++k) {
    if (clause[k - 1].lower != "of" || !count_of_several(clause[k], false)) continue;
    std::size_t n = k + 1;
    while (n < clause.size() && between(clause[n])) ++n;
    if (n >= clause.size() || clause[n].kind != TokenKind::Word) continue;
    const std::string written = bare_lower(clause[n]), noun = fold_word(written);
    if (noun == written || !doc_has_word_form(s.subject.index, *doc, noun)) continue;  // a plural of the capability's
    const Procedure& p = s.subject.procedure;
    if (std::ranges::any_of(p.inputs, [&](const InputSpec& in) {
          return std::ranges::find(s.subject.texts.of(p, in).meaning_words, noun) != s.subject.texts.of(p, in).meaning_words.end();
        }))
      continue;
    return clause[k].text + " " + clause[n].text;
  }
  return {};
}

// "the normal stress on the planes of maximum in-plane shear": a place named by another result of the
// asked one's noun, by every word of its name but the noun ("maximum in-plane shear" of the "maximum
// in-plane shear stress"), which the asked result's own name does not hold. That result, or none.
const OutputSpec* result_whose_place_is_asked(const FitState& s, const OutputSpec& out, const std::vector<std::string>& place) {
  const auto name_words = [&](const OutputSpec& o) -> const std::vector<std::string>& {
    return s.subject.texts.of(s.subject.procedure, o).name_words;
  };
  const std::vector<std::string>& own = name_words(out);
  const auto holds = [](const std::vector<std::string>& words, const std::string& w) { return std::ranges::find(words, w) != words.end(); };
  for (const OutputSpec& other : s.subject.procedure.outputs) {
    if (&other == &out) continue;
    const std::vector<std::string>& name = name_words(other);
    if (name.size() < 3 || own.empty() || name.back() != own.back()) continue;
    const auto noun = name.end() - 1;
    if (std::all_of(name.begin(), noun, [&](const std::string& w) { return holds(place, w); }) &&
        !std::all_of(name.begin(), noun, [&](const std::string& w) { return holds(own, w); }))
      return &other;
  }
  return nullptr;
}

// "the radial stress at the rim" of the largest radial stress, of a disk whose hoop stress at the rim is
// another result: the asked place names a side of the body, the asked result's words none, and
// another result is said to be on that side. That other result, or none.
const OutputSpec* result_on_the_side_asked(const FitState& s, const OutputSpec& out, const std::vector<std::string>& place) {
  const MeasureWords& m = s.subject.index.words.measures;
  const int asked = output_side(m, place);
  const OutputTexts& own = s.subject.texts.of(s.subject.procedure, out);
  // a result at a point an input gives ("radial stress at r") is read at the place asked
  const auto at_an_input_point = [&] {
    for (std::size_t i = 0; i + 1 < own.meaning.size(); ++i)
      if (is_at(own.meaning[i]) && std::ranges::any_of(s.subject.procedure.inputs, [&](const InputSpec& in) {
            return own.meaning[i + 1].text == in.symbol;
          }))
        return true;
    return false;
  };
  if (asked == 0 || output_side(m, own.meaning_words) != 0 || at_an_input_point()) return nullptr;
  for (const OutputSpec& other : s.subject.procedure.outputs)
    if (&other != &out && output_side(m, s.subject.texts.of(s.subject.procedure, other).meaning_words) == asked) return &other;
  return nullptr;
}

// Whether the result's name says the line it is taken about ("about x", "about a diameter").
bool named_about_a_line(const FitState& s, const OutputSpec& out) {
  const PlaneWords& plane = s.subject.index.words.plane;
  return std::ranges::any_of(s.subject.texts.of(s.subject.procedure, out).meaning,
                             [&](const Token& t) { return plane.about.contains(t.lower); });
}

// "the section modulus about the vertical axis" of Zx (about x), of a capability whose results are
// each about their own line: the words of the line asked, up to its noun ("axis"), when one of them
// names the other line than the asked result's name ("vertical" of a result about x) or is no word
// of the capability ("about the weak axis", "about its base"). Those words and that word, or none.
std::optional<std::pair<std::string, std::string>> line_of_another(FitState& s, const OutputSpec& out) {
  const PointWords& pw = s.subject.index.words.points;
  const PlaneWords& plane = s.subject.index.words.plane;
  const Procedure& p = s.subject.procedure;
  if (!named_about_a_line(s, out) ||
      std::ranges::none_of(p.outputs, [&](const OutputSpec& o) { return &o != &out && named_about_a_line(s, o); }))
    return std::nullopt;
  const std::vector<std::string>& own = s.subject.texts.of(p, out).meaning_words;
  const auto own_line = [&](const WordSet& line) {
    return std::ranges::any_of(own, [&](const std::string& w) { return line.contains(w); });
  };
  const auto names_another_line = [&](const std::string& w) {
    return std::ranges::any_of(pw.axis_lines, [&](const WordSet& line) { return line.contains(w) && !own_line(line); }) &&
           std::ranges::any_of(pw.axis_lines, [&](const WordSet& line) { return own_line(line); });
  };
  const auto is_about = [&](const Token& t) { return plane.about.contains(t.lower); };
  // "laid so it bends about its minor axis. Section modulus for that axis?": where the asking words
  // take no line, one the question says its member is taken about is the asked one's, unless it is a
  // stated value's ("I = 2e-5 m^4 about the strong axis")
  const std::vector<Token>& asked = asking_words(s);
  const std::vector<Token>& t_all = s.subject.tokens;
  const auto said_about = [&] {
    for (std::size_t k = 1; k < t_all.size(); ++k)
      if (is_about(t_all[k]) && !ends_a_value(t_all, k - 1)) return t_all.begin() + static_cast<std::ptrdiff_t>(k);
    return t_all.end();
  };
  const bool asked_about = std::ranges::any_of(asked, is_about);
  const std::vector<Token>& clause = asked_about ? asked : t_all;
  const auto about = asked_about ? std::ranges::find_if(clause, is_about) : said_about();
  std::string line, foreign;
  for (auto t = about == clause.end() ? about : about + 1; t != clause.end() && t->kind == TokenKind::Word; ++t) {
    const std::string w = fold_word(bare_lower(*t));
    if (in_word_list(w, PLACE_ENDS) || in_word_list(w, COMPLEMENT_OPENERS)) break;
    line += (line.empty() ? "" : " ") + t->text;
    if (pw.generic.contains(w)) {  // the line's noun ends its words, or the result's own line after it ("major axis x")
      const auto next = t + 1;
      if (next != clause.end() && std::ranges::find(own, fold_word(bare_lower(*next))) != own.end() &&
          std::ranges::any_of(pw.axis_lines, [&](const WordSet& l) { return l.contains(fold_word(bare_lower(*next))); }))
        return std::nullopt;
      break;
    }
    if (!foreign.empty() || is_stop_word(w) || std::ranges::find(own, w) != own.end()) continue;
    const bool a_line = std::ranges::any_of(pw.axis_lines, [&](const WordSet& l) { return l.contains(w); });
    const bool of_the_capability = s.subject.texts.own_and_largest_words.contains(w) ||
                                   std::ranges::any_of(p.outputs, [&](const OutputSpec& o) {
                                     return s.subject.texts.of(p, o).meaning_word_set.contains(w);
                                   });
    if (a_line ? names_another_line(w) : !of_the_capability) foreign = t->text;
  }
  if (foreign.empty()) return std::nullopt;
  return std::pair{line, foreign};
}

}  // namespace


namespace {

// "tip deflection" of a beam held at both ends: a result asked at a free end of a member that has
// none. The word that asks it there, or empty.
std::string free_end_it_lacks(const FitState& s, const std::vector<std::string>& asked_head) {
  const EndWords& e = s.subject.index.words.ends;
  const std::optional<EndPair> ends = s.subject.index.ends_of(s.subject.procedure.key);
  const int free = e.unheld;
  if (!ends || free == 0 || ends->first == free || ends->second == free) return {};
  const PointWords& pw = s.subject.index.words.points;
  const unsigned free_side = pw.side_of(e.condition_names[static_cast<std::size_t>(free - 1)]);
  for (const std::string& w : asked_head)
    if (free_side != 0 && pw.side_of(w) == free_side) return w;
  return {};
}

}  // namespace

void check_free_end_asked(FitState& s, const std::vector<std::string>& asked_head) {
  if (!s.reading.denied.empty()) return;  // ends said that are not its member's tell it first
  const std::string free = free_end_it_lacks(s, asked_head);
  if (free.empty()) return;
  s.reading.problems.push_back("the question asks for the result at the '" + free + "', and this capability's member (" +
                               ends_text(s.subject.index.words.ends, *s.subject.index.ends_of(s.subject.procedure.key)) +
                               ") has no free end");
  s.reading.denied.push_back(s.reading.problems.back());
}

// The words of where the result is asked, as the question writes them ("support B").
std::string asked_place_text(FitState& s) {
  const std::vector<Token>& clause = asked_clause(s);
  const auto [k, end] = asked_clause_place(s);
  return text_of(clause, std::min(k, clause.size()), std::min(end, clause.size()));
}

// Whether the asked place follows "at" ("the deflection at the wall"), not "of" ("the buckling load of
// a pinned-end strut").
bool place_after_at(FitState& s) {
  const std::vector<Token>& clause = asked_clause(s);
  const std::size_t k = asked_clause_place(s).first;
  return k > 0 && k <= clause.size() && is_at(clause[k - 1]);
}

// The ends the words name by how they are held, as point sides: a condition and an end's noun ("the
// fixed end"), or an end's noun that says it alone ("the wall"). None of a capability with no member ends.
unsigned held_ends(const FitState& s, const std::vector<std::string>& words) {
  if (!s.subject.index.ends_of(s.subject.procedure.key)) return 0;
  const PointWords& pw = s.subject.index.words.points;
  const EndWords& ends = s.subject.index.words.ends;
  unsigned held = 0;
  for (std::size_t i = 0; i < words.size(); ++i) {
    if (i + 1 < words.size() && ends.conditions.contains(words[i]) && ends.nouns.contains(words[i + 1]))
      held |= pw.side_of(words[i]) & ~pw.axes;
    if (ends.nouns.contains(words[i]) && !ends.conditions.contains(words[i])) held |= pw.side_of(words[i]) & ~pw.axes;
  }
  return held;
}

// The side of the end held by nothing ("free"), 0 where the model names none.
unsigned free_end_side(const FitState& s) {
  const PointWords& pw = s.subject.index.words.points;
  const EndWords& ends = s.subject.index.words.ends;
  if (ends.unheld <= 0) return 0;
  return pw.side_of(ends.condition_names[static_cast<std::size_t>(ends.unheld - 1)]) & ~pw.axes;
}

// "the bending moment at the prop" of the largest moment in the span, "at support B" of the moment at
// A, "the deflection at the fixed end" of the deflection under the load: the asked place names an end
// or a support, by its point word or letter, by how it is held or by its noun alone, and the result's
// meaning names another end, or none but the span, an extreme or the load.
bool at_another_point(FitState& s, const std::vector<std::string>& place, const OutputSpec& out) {
  const PointWords& pw = s.subject.index.words.points;
  const EndWords& ends = s.subject.index.words.ends;
  const auto side = [&](const std::string& w) {
    if (pw.generic.contains(w) || pw.beside.contains(w) || ends.conditions.contains(w) || ends.nouns.contains(w))
      return 0u;
    return pw.side_of(w) & ~pw.axes;
  };
  unsigned asked = 0, own = 0;
  for (const std::string& w : place) asked |= side(w);
  const unsigned asked_by_word = asked;  // a letter names the end the question's own words call so
  // "at support B": the point's letter, which the place's words leave out
  const std::vector<Token>& clause = asked_clause(s);
  for (auto [k, end] = asked_clause_place(s); k < end && k < clause.size(); ++k)
    if (is_label(clause[k])) asked |= side(clause[k].lower);
  const OutputTexts& texts = s.subject.texts.of(s.subject.procedure, out);
  const std::vector<std::string>& meaning = texts.meaning_words;
  // "the deflection under the load" is where the load is, never at a support or an end
  bool in_the_span = !load_noun_in(s.subject.index.words, texts.place).empty();
  for (const Token& t : texts.written) {  // with its remarks: "maximum bending moment (midspan)"
    if (t.kind != TokenKind::Word) continue;
    const bool letter = is_label(t);
    const std::string w = letter ? t.lower : fold_word(bare_lower(t));
    if (letter || !is_stop_word(w)) own |= side(w);
    in_the_span = in_the_span || pw.span_nouns.contains(w) || extreme_side(s, w) != 0;
  }
  // "at the free end" of the moment at the fixed end: an end named by how it is held, against the end
  // the result's meaning names so; a free end is no support
  // ("the moment at the tip" of the moment at the fixed end: the point's word names an end too)
  const unsigned asked_held = held_ends(s, place), own_held = held_ends(s, meaning);
  const unsigned asked_end = asked_held | asked_by_word;
  if (asked_end != 0 && own_held != 0 && (asked_end & own_held) == 0) return true;
  if ((own_held & free_end_side(s)) != 0 && std::ranges::find(place, pw.support) != place.end()) return true;
  if (asked != 0) return (asked & own) == 0 && (own != 0 || in_the_span);
  // "the moment at the supports", "the deflection at the fixed end": a support or an end of a member
  // named by its noun or by how it is held, of a result whose meaning names no end
  if (!s.subject.index.ends_of(s.subject.procedure.key) || own != 0 || own_held != 0 || !place_after_at(s) ||
      !in_the_span)
    return false;
  return asked_held != 0 || std::ranges::any_of(place, [&](const std::string& w) {
           return ends.nouns.contains(w) && pw.heads.contains(w) && std::ranges::find(meaning, w) == meaning.end();
         });
}

namespace {

// How many of the tokens are the folded word.
std::size_t count_word(const std::vector<Token>& tokens, const std::string& word) {
  return static_cast<std::size_t>(std::ranges::count_if(tokens, [&](const Token& t) {
    return t.kind == TokenKind::Word && fold_word(bare_lower(t)) == word;
  }));
}

// Whether the model knows the word as a place on a member or a body: a point, an end, a side, a
// span's middle or fraction, an extreme, a load.
bool is_model_place_word(FitState& s, const std::string& w) {
  const ModelWords& words = s.subject.index.words;
  const PointWords& pw = words.points;
  const EndWords& ends = words.ends;
  const MeasureWords& m = words.measures;
  return pw.side_of(w) != 0 || pw.generic.contains(w) || pw.heads.contains(w) || pw.beside.contains(w) ||
         pw.span_nouns.contains(w) || pw.middle.contains(w) || pw.centre.contains(w) || pw.centre_of.contains(w) ||
         pw.fractions.contains(w) || ends.nouns.contains(w) || ends.conditions.contains(w) ||
         output_side(m, std::vector<std::string>{w}) != 0 || m.hollow.contains(w) || extreme_side(s, w) != 0 ||
         !load_noun_in(words, {w}).empty();
}

// Whether the word is one the capability's own texts hold: its name, parts, inputs or results.
bool is_capability_word(FitState& s, const std::string& w) {
  const CapabilityTexts& texts = s.subject.texts;
  return texts.own_and_largest_words.contains(w) || texts.name_word_set.contains(w) || texts.part_nouns.contains(w) ||
         texts.object_words.contains(w) ||
         std::ranges::any_of(texts.outputs, [&](const OutputTexts& o) { return o.meaning_word_set.contains(w); }) ||
         std::ranges::any_of(texts.inputs, [&](const InputTexts& in) {
           return std::ranges::find(in.meaning_words, w) != in.meaning_words.end();
         });
}

}  // namespace

// "the shear stress with Wahl correction" of the shear stress with the direct-shear factor: a result
// its meaning says is taken "with" something, asked "with" a word its meaning does not hold. That
// word, or empty.
std::string other_factor_asked(FitState& s, const OutputSpec& out, const std::vector<std::string>& place) {
  const std::vector<Token>& clause = asked_clause(s);
  const std::size_t from = asked_clause_place(s).first;
  if (from == 0 || from > clause.size() || clause[from - 1].lower != "with") return {};
  const OutputTexts& texts = s.subject.texts.of(s.subject.procedure, out);
  if (std::ranges::none_of(texts.meaning, [](const Token& t) { return t.lower == "with"; })) return {};
  for (const std::string& w : place)
    if (!is_stop_word(w) && !has_word_form(s.subject.index.words, texts.meaning_word_set, w)) return w;
  return {};
}

// "the deflection under the pulley" of a member whose statement names no pulley: the noun of the
// asked place, when it is no place word of the model, no word of the capability, and no word of the
// question outside the words that ask; it says nowhere the member has. That noun, or empty.
namespace {

// The noun of the asked place, when it is no place word of the model and no word of the capability
// (place_named_nowhere, wherever else the question names it); empty otherwise. Without
// `neutral_says_nothing`, a word that says nothing of a quantity ("block", "pier") is a noun all the
// same.
std::string unread_place_noun(FitState& s, const std::vector<std::string>& place, bool neutral_says_nothing = true) {
  if (place.empty()) return {};
  // a member names its places along it; any other body only by the model's words, so a noun no
  // capability's texts hold is no place of it ("the stress at the nozzle" of a thin cylinder)
  const bool member = s.subject.index.ends_of(s.subject.procedure.key) || span_input(s);
  if (!member && s.subject.index.idf.contains(place.back())) return {};
  // only a short place of words right after "at" or "under" ("under the idler pulley")
  constexpr std::size_t kLongestPlace = 3;
  const std::vector<Token>& clause = asked_clause(s);
  const auto [from, to] = asked_clause_place(s);
  if (from == 0 || from >= to || to > clause.size() || to - from > kLongestPlace + 1) return {};
  if (!is_at(clause[from - 1]) && !in_word_list(clause[from - 1].lower, UNDER_WORDS)) return {};
  // "at proof test" is a condition, "at the nozzle" a thing's place
  if (!member && !in_word_list(clause[from].lower, ARTICLE_WORDS)) return {};
  for (std::size_t k = from; k < to; ++k)
    if (clause[k].kind != TokenKind::Word) return {};
  const std::string& noun = place.back();
  if (noun != fold_word(bare_lower(clause[to - 1])) || noun.size() < 3 ||
      !std::ranges::all_of(noun, [](char c) { return c >= 'a' && c <= 'z'; }))
    return {};
  const MeasureWords& m = s.subject.index.words.measures;
  if (unit_symbol_named(noun) || m.nouns.contains(noun) || m.nouns_of.contains(noun)) return {};
  // "at the critical location": a word that says nothing of where leaves the place to the result;
  // "the nozzle-to-shell junction" is a junction's place all the same
  const WordSet& neutral = s.subject.index.words.neutral;
  const auto says_nothing = [&](const std::string& w) { return neutral_says_nothing && neutral.contains(w); };
  if (member ? std::ranges::any_of(place, says_nothing) : says_nothing(noun)) return {};
  // "at the point of slipping": a place the model's words name is a condition of the body's own
  if (!member && std::ranges::any_of(place, [&](const std::string& w) { return is_model_place_word(s, w); })) return {};
  if (is_stop_word(noun) || is_model_place_word(s, noun) || is_capability_word(s, noun)) return {};
  return noun;
}

}  // namespace

std::string place_named_nowhere(FitState& s, const std::vector<std::string>& place) {
  const std::string noun = unread_place_noun(s, place);
  if (noun.empty() || count_word(s.subject.tokens, noun) > count_word(asking_words(s), noun)) return {};
  return noun;
}

namespace {

// Whether the asked place is named nowhere else (place_named_nowhere), said as a problem.
bool check_place_named_nowhere(FitState& s, std::vector<std::string> place) {
  const std::string nowhere = place_named_nowhere(s, place);
  if (!nowhere.empty())
    s.reading.problems.push_back("the question asks for the result at '" + asked_place_text(s) + "', and names no " +
                                 nowhere + " anywhere else, so it does not say where that is");
  return !nowhere.empty();
}

// "peak stress at the nozzle?" of no one result: the place is judged all the same.
void check_place_named_nowhere(FitState& s) {
  std::vector<std::string> place = asked_place_words(s.subject.index.words, asked_clause(s));
  std::erase_if(place, [](const std::string& w) { return w.empty(); });
  check_place_named_nowhere(s, std::move(place));
}

// Whether the word is the case's word or its participle ("tested" of the test).
bool names_the_case(const WordSet& cases, const std::string& word) {
  if (cases.contains(word)) return true;
  for (std::string_view ending : {"ed", "ing"})
    if (word.ends_with(ending) && cases.contains(word.substr(0, word.size() - ending.size()))) return true;
  return false;
}

// Whether one of the few words right before the value at `value` names a case ("working pressure 1.2
// MPa", "tested at 3 MPa").
bool said_with_a_case(const FitState& s, std::size_t value, const WordSet& cases) {
  constexpr std::size_t kWordsBeforeValue = 3;
  for (std::size_t b = value; b > 0 && value - b < kWordsBeforeValue; --b)
    if (names_the_case(cases, s.subject.phrases.folded[b - 1])) return true;
  return false;
}

// "What membrane stress does the shell see during its hydrostatic proof test?" of a vessel whose
// pressure is stated as the working one: a word the model lists as naming another case of a quantity
// ("proof", "design") or a case itself ("during the test"), said after a word that opens a condition
// ("during", "when"), where no stated value is said with it. The words from the opener, or empty.
std::string case_asked_unstated(FitState& s) {
  const AskedWords& asked = s.subject.index.words.asked;
  const std::vector<Token>& clause = asking_words(s);
  const std::vector<Token>& t = s.subject.tokens;
  std::optional<std::size_t> opened;
  for (std::size_t k = 0; k < clause.size(); ++k) {
    const Token& w = clause[k];
    if (w.kind != TokenKind::Word) continue;
    if (in_word_list(w.lower, CONDITION_OPENERS)) opened = k;
    const std::string word = fold_word(bare_lower(w));
    if (!opened || !(asked.other_quantities.contains(word) || asked.case_nouns.contains(word))) continue;
    // "the holding force is 100 N": said right before a value, the case is that value's
    bool stated = false;
    const WordSet just_this{word};
    for (std::size_t v = 0; v < t.size() && !stated; ++v)
      stated = t[v].kind == TokenKind::Number && said_with_a_case(s, v, just_this);
    if (stated) continue;
    std::size_t end = k + 1;  // to the end of the case's words: "during its hydrostatic proof test"
    while (end < clause.size() && clause[end].kind == TokenKind::Word) ++end;
    return text_of(clause, *opened, end);
  }
  return {};
}

}  // namespace

namespace {

// "the principal stress on the third axis", "on the second plane": an order of two or more among the
// words of the place, which the result's own words do not hold, says which of several the result is
// of; empty when the place holds none. A capability of lists reads which entry an order names, a mode
// number reader the mode, and "the second load" or "one third of the span" are read elsewhere.
std::string later_order_in(const FitState& s, const std::vector<std::string>& place, const OutputSpec& out) {
  if (std::ranges::any_of(s.subject.procedure.inputs, is_list_input)) return {};
  if (!load_noun_in(s.subject.index.words, place).empty()) return {};
  const std::vector<WordSet>& orders = s.subject.index.words.vibration.mode_order;
  const std::vector<std::string>& meaning = s.subject.texts.of(s.subject.procedure, out).meaning_words;
  const std::vector<std::string>& read = s.reading.words_read;
  for (std::size_t i = 0; i < place.size(); ++i) {
    const std::string& w = place[i];
    if (i > 0 && num::starts_with_number_word(place[i - 1])) continue;  // "one third"
    if (std::ranges::find(meaning, w) != meaning.end() || std::ranges::find(read, w) != read.end()) continue;
    for (std::size_t k = 1; k < orders.size(); ++k)
      if (orders[k].contains(w)) return w;
  }
  return {};
}

}  // namespace

void check_asked_place(FitState& s) {
  const PointWords& pw = s.subject.index.words.points;
  // several results named alike ("the deflection") are answered by the one the answer leads with
  const std::optional<std::string>& asked = s.reading.target ? s.reading.target : s.asked.leading_output;
  const OutputSpec* out = asked ? find_output(s.subject.procedure, *asked) : nullptr;
  if (!out) return check_place_named_nowhere(s);
  if (const std::string part = other_label_asked(s, *out); !part.empty()) {
    s.reading.problems.push_back("the question asks for the result of '" + part + "', and " + out->symbol + " (" +
                                 out->meaning + ") is of another");
    return;
  }
  if (const std::string from = other_reference_asked(s, *out); !from.empty()) {
    s.reading.problems.push_back("the question asks for the result measured '" + from + "', and " + out->symbol + " (" +
                                 out->meaning + ") is measured from another");
    return;
  }
  if (const ReferencesAsked from = other_named_reference_asked(s, *out); !from.asked.empty()) {
    s.reading.problems.push_back("the question asks for the result measured '" + from.asked + "', and " + out->symbol +
                                 " (" + out->meaning + ") is measured " + from.own);
    return;
  }
  if (const std::string rate = rate_asked(s, *out); !rate.empty()) {
    s.reading.problems.push_back("the question asks for the result '" + rate + "', and " + out->symbol + " (" +
                                 out->meaning + ") is not given per anything");
    return;
  }
  if (const std::string mode = later_mode_asked(s, *out); !mode.empty()) {
    // "the shape of the second mode" of a capability that gives every mode's frequency and the first's shape
    const bool gives_every_mode = std::ranges::any_of(s.subject.procedure.outputs, [&](const OutputSpec& o) {
      return given_for_every_mode(s.subject.index.words.vibration, o);
    });
    s.reading.problems.push_back("the question asks for the result of the '" + mode + "', and " +
                                 (gives_every_mode ? out->symbol + " (" + out->meaning + ") is given for one mode"
                                                   : std::string("this capability gives one value")) +
                                 ", not one for each mode");
    return;
  }
  if (const std::string parts = several_parts_asked(s); !parts.empty()) {
    s.reading.problems.push_back("the question asks for the result of '" + parts +
                                 "' at once, and this capability gives the result of one");
    return;
  }
  if (const std::string other = case_asked_unstated(s); !other.empty()) {
    s.reading.problems.push_back("the question asks for the result '" + other +
                                 "', a case none of the values it states is said of");
    // the form leaves out the values said of another case ("working pressure 1.2 MPa")
    const WordSet& cases = s.subject.index.words.asked.other_quantities;
    std::erase_if(s.reading.inputs, [&](const auto& input) {
      const auto at = s.placement.value_at.find(input.first);
      return at != s.placement.value_at.end() && said_with_a_case(s, at->second, cases);
    });
    return;
  }
  if (const auto supposed = input_supposed_otherwise(s)) {
    s.reading.problems.push_back("the question asks for the result '" + supposed->first + "', a case other than the " +
                                 supposed->second + " it states");
    // the form leaves that input for the case the user means
    std::erase_if(s.reading.inputs, [&](const auto& input) { return input.first == supposed->second; });
    return;
  }
  if (const std::string reference = reference_asked(s, *out); !reference.empty()) {
    s.reading.problems.push_back("the question asks for a result '" + reference + "', and this capability gives none measured so");
    return;
  }
  if (const std::string condition = other_condition_asked(s, *out); !condition.empty()) {
    s.reading.problems.push_back("the question asks for the result " + condition + " and " + out->symbol + " is the " +
                                 out->meaning);
    return;
  }
  if (const auto line = line_of_another(s, *out)) {
    s.reading.problems.push_back("the question asks for the result about '" + line->first + "', and '" + line->second +
                                 "' is no word of " + out->symbol + " (" + out->meaning + ")");
    return;
  }
  std::vector<std::string> place = asked_place_words(s.subject.index.words, asked_clause(s));
  std::erase_if(place, [](const std::string& w) { return w.empty(); });  // where a stop word stood
  if (at_another_point(s, place, *out)) {
    s.reading.problems.push_back("the question asks for the result at '" + asked_place_text(s) + "', and " + out->symbol +
                                 " (" + out->meaning + ") is at another place");
    return;
  }
  if (place.empty()) return;
  if (const std::string order = later_order_in(s, place, *out); !order.empty()) {
    s.reading.problems.push_back("the question asks for the result at '" + asked_place_text(s) + "', and '" + order +
                                 "' is no word of " + out->symbol + " (" + out->meaning + ")");
    return;
  }
  if (const std::string other = other_factor_asked(s, *out, place); !other.empty()) {
    s.reading.problems.push_back("the question asks for the result with '" + asked_place_text(s) + "', and " +
                                 out->symbol + " is the " + out->meaning + " ('" + other + "' is no word of it)");
    return;
  }
  if (check_place_named_nowhere(s, place)) return;
  // "the reaction at the post" of a beam whose right end rests on a post: a place named elsewhere but
  // by no word of the model does not tell which of the results at the supports, named alike, it is
  const std::string& own_noun = s.subject.texts.of(s.subject.procedure, *out).noun;
  std::vector<std::string> alike;
  if (s.subject.index.words.support.results.contains(own_noun))
    for (const OutputSpec& o : s.subject.procedure.outputs)
      if (s.subject.texts.of(s.subject.procedure, o).noun == own_noun) alike.push_back(o.symbol);
  if (alike.size() >= 2)
    if (const std::string noun = unread_place_noun(s, place, false); !noun.empty()) {
      s.reading.problems.push_back("the question asks for the result at '" + asked_place_text(s) + "', and this reader "
                                   "does not tell which of " + joined(alike, ", ") + " is at the " + noun);
      return;
    }
  // "the radial stress at the outer surface" or "at mid-wall" of a result at r, which the question
  // does not give: the answer would be at r's default (the bore), so the place asked must be it
  const MeasureWords& m = s.subject.index.words.measures;
  if (const InputSpec* at = unread_position(s, *out); at && !names_the_object(s, place)) {
    const std::vector<std::string>& default_words = s.subject.texts.of(s.subject.procedure, *at).meaning_words;
    const int asked_side = output_side(m, place);
    const bool at_default = asked_side != 0 ? asked_side == output_side(m, default_words)
                                            : std::ranges::any_of(place, [&](const std::string& w) {
                                                return std::ranges::find(default_words, w) != default_words.end();
                                              });
    if (!at_default) {
      s.reading.problems.push_back("the question asks for the result at '" + joined(place, " ") + "', and " +
                                   out->symbol + " is at " + at->symbol + ", which the question gives no value");
      return;
    }
  }
  if (const OutputSpec* other = result_whose_place_is_asked(s, *out, place)) {
    s.reading.problems.push_back("the question asks for the result where " + other->symbol + " (" + other->meaning +
                                 ") acts, and " + out->symbol + " (" + out->meaning + ") is not given there");
    return;
  }
  if (const OutputSpec* other = result_on_the_side_asked(s, *out, place)) {
    s.reading.problems.push_back("the question asks for the result at '" + asked_place_text(s) + "', where " +
                                 other->symbol + " (" + other->meaning + ") is, and " + out->symbol + " (" + out->meaning +
                                 ") is not said to be there");
    return;
  }
  // "the stress on the least compressed face" of the maximum compressive stress
  const auto opposite_extreme = [&](const std::vector<std::string>& said, const std::vector<std::string>& own) {
    for (const std::string& w : said)
      if (const int side = extreme_side(s, w); side != 0)
        return std::ranges::any_of(own, [&](const std::string& o) { return extreme_side(s, o) == -side; }) &&
               std::ranges::none_of(own, [&](const std::string& o) { return extreme_side(s, o) == side; });
    return false;
  };
  const std::vector<std::string>& meaning = s.subject.texts.of(s.subject.procedure, *out).meaning_words;
  if (opposite_extreme(place, meaning)) {
    s.reading.problems.push_back("the question asks for the result at '" + joined(place, " ") + "', and " +
                                 out->symbol + " (" + out->meaning + ") is the other extreme");
    return;
  }
  // "the maximum shear stress at the outside surface" of a result at the bore
  if (const int asked_side = output_side(m, place); asked_side != 0 && output_side(m, *out) == -asked_side) {
    s.reading.problems.push_back("the question asks for the result at '" + joined(place, " ") + "', and " +
                                 out->symbol + " (" + out->meaning + ") is on the other side");
    return;
  }
  // "the contact pressure at the outer edge" of a face with an outer and an inner size, asked of its
  // largest pressure, whose words put it on neither side
  const auto input_side = [&](const InputSpec& in) {
    return output_side(m, s.subject.texts.of(s.subject.procedure, in).meaning_words);
  };
  if (output_side(m, place) != 0 && output_side(m, meaning) == 0 &&
      std::ranges::any_of(meaning, [&](const std::string& w) { return extreme_side(s, w) != 0; }) &&
      std::ranges::any_of(s.subject.procedure.inputs, [&](const InputSpec& in) { return input_side(in) > 0; }) &&
      std::ranges::any_of(s.subject.procedure.inputs, [&](const InputSpec& in) { return input_side(in) < 0; })) {
    s.reading.problems.push_back("the question asks for the result at '" + joined(place, " ") + "', and " +
                                 out->symbol + " (" + out->meaning + ") is not said to be there");
    return;
  }
  if (const OutputTexts& texts = s.subject.texts.of(s.subject.procedure, *out);
      !at_an_input(s.subject.procedure, texts) && at_another_place_than_the_side(s.subject.index.words, texts, place)) {
    s.reading.problems.push_back("the question asks for the result at '" + joined(place, " ") + "', and " +
                                 out->symbol + " (" + out->meaning + ") is at another place");
    return;
  }
  const bool middle = names_the_middle(pw, place);
  // "the moment at the middle of the first span" of a result at the supports ("the interior
  // support" is a support)
  if (!span_input(s)) {
    const bool at_a_point = std::ranges::any_of(place, [&](const std::string& w) { return pw.generic.contains(w); });
    if (middle && !at_a_point && !holds_the_middle(pw, word_set(meaning)))
      s.reading.problems.push_back("the question asks for the result at '" + joined(place, " ") +
                                   "', where this capability gives none");
    return;
  }
  const bool fraction = std::any_of(place.begin(), place.end(), [&](const std::string& w) { return pw.fractions.contains(w); });
  const std::string load = load_noun_in(s.subject.index.words, place);  // "the shear just right of the first load"
  if (!fraction && !middle && load.empty()) return;
  WordSet own = word_set(meaning);
  add_words_of_the_load_at_midspan(s, own, *out);
  if (!fraction && (!middle || holds_the_middle(pw, own)) && (load.empty() || own.contains(load))) return;
  s.reading.problems.push_back("the question asks for the result at '" + joined(place, " ") +
                               "', where this capability gives none");
}

}  // namespace mk::ask
