// Values given for another case than the question's own, which are not used: the input is still
// needed, and the reading quotes them.
// - "nut factor 0.18 measured with oiled threads ...; ours are dry", "E = 200 GPa for steel, but the
//   shaft is aluminium", "Sy = 250 MPa at room temperature, but ...": a value for conditions named
//   right after it, which the question then sets apart with a word of contrast.
// - "I = 8e-5 m^4 for the steel part only": a value narrowed to a part the input is not of.
// - "rated for speeds up to 30 m/s", "at most 40 MPa": a bound, of an input that is no bound itself.
// - "25 MPa above the 15 MPa outside": a difference from another value of its kind.
// - "the mu = 0.35 we have is the dry value ... running in oil": a coefficient for one state of the
//   rubbing surfaces where the question puts its own in another.
// - "Sy = 355 MPa in the parent plate ... the HAZ yield strength is unknown": a value of a quantity
//   the question then says is not known.
// - "pressure 2 MPa. All pressures are absolute.": a value of a quantity a statement of its own, with
//   no number, says something of that no word of the input says.
#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "words/reader_english.h"
#include "placement/counted_parts.h"
#include "num/spelled_number.h"
#include "placement/fit_stage.h"
#include "placement/value_gate.h"
#include "tokens/text_readers.h"
#include "util/find.h"
#include "words/reader_words.h"
#include "units/unit.h"
#include "words/words.h"

namespace mk::ask {
namespace {

// The words that open what a value is given for: "for", a word of how it was found ("measured"), or of
// the line it is taken about ("about").
bool opens_conditions(const FitState& s, const Token& t) {
  if (t.kind != TokenKind::Word) return false;
  const std::vector<std::string>& found = s.subject.index.value_terms.forms.fillers;
  // "I = 6e-6 m^4 about the weak axis, but the load bends it about the strong one": the line it is taken about
  return t.lower == "for" || s.subject.index.words.plane.about.contains(t.lower) ||
         std::ranges::find(found, fold_word(t.lower)) != found.end();
}

// Whether a word of [first, end) names a point, a side or an end of a member ("the tip", "end A").
bool names_a_place(const FitState& s, std::size_t first, std::size_t end) {
  const ModelWords& words = s.subject.index.words;
  for (const WordPiece& piece : word_pieces(s.subject.tokens, first, end))
    if (words.points.generic.contains(piece.word) || words.points.sides.contains(piece.word) ||
        words.ends.nouns.contains(piece.word))
      return true;
  return false;
}

bool ends_the_conditions(const Token& t) {
  if (t.kind == TokenKind::Word) return in_word_list(t.lower, CONTRAST_WORDS);
  return t.kind != TokenKind::Number;
}

// The conditions said right after the value at `value` and its unit ("measured with oiled threads",
// "is for lubricated threads", "at room temperature"), as the tokens [first, end): words alone, up to
// the clause's end.
std::optional<std::pair<std::size_t, std::size_t>> conditions_after(const FitState& s, std::size_t value) {
  const std::vector<Token>& t = s.subject.tokens;
  std::size_t p = value + unit_or_percent_tokens_after(t, value) + 1;
  // "kd = 0.90 we have is for 300 degC"
  if (p + 1 < t.size() && in_word_list(t[p].lower, ASKING_PERSONS) && t[p + 1].kind == TokenKind::Word) p += 2;
  // "the nut factor 0.2 in our table is for plain dry steel": where the value was read, before its copula
  if (p < t.size() && (t[p].lower == "in" || t[p].lower == "from")) {
    constexpr std::size_t kSourceWords = 3;
    std::size_t q = p + 1;
    while (q < t.size() && q <= p + kSourceWords && t[q].kind == TokenKind::Word && !in_word_list(t[q].lower, COPULAS) &&
           !in_word_list(t[q].lower, CONNECTOR_WORDS))
      ++q;
    if (q > p + 1 && q < t.size() && in_word_list(t[q].lower, COPULAS)) p = q;
  }
  const std::size_t before_copula = p;
  while (p < t.size() && t[p].kind == TokenKind::Word && in_word_list(t[p].lower, COPULAS)) ++p;
  const bool at = p + 1 < t.size() && t[p].lower == "at" && t[p + 1].kind == TokenKind::Word;
  // "Y = 0.32 is from the 20 deg full-depth table": where a copula says where the value comes from
  const bool source = p > before_copula && p < t.size() && t[p].lower == "from";
  if (p >= t.size() || !(at || source || opens_conditions(s, t[p]))) return std::nullopt;
  const std::size_t first = p;
  // "at room temperature and 185 GPa at 300 C": another value joined on ends them
  const auto joins_another_value = [&](std::size_t k) {
    return t[k].lower == "and" && k + 1 < t.size() && t[k + 1].kind == TokenKind::Number;
  };
  while (p < t.size() && !joins_another_value(p) &&
         (t[p].kind == TokenKind::Number || (t[p].kind == TokenKind::Word && !ends_the_conditions(t[p]))))
    ++p;
  if (p == first + 1 || (p < t.size() && !ends_the_conditions(t[p]) && !joins_another_value(p)))
    return std::nullopt;  // "for" alone
  // "Sy = 250 MPa at room temperature, but ...": "at" opens conditions, not a place on the member
  if (at && names_a_place(s, first + 1, p)) return std::nullopt;
  return std::pair{first, p};
}

// The clause after the conditions that opens with a word of contrast ("but we assemble them dry",
// "ours are dry"), in the same sentence or the next, as its text; empty when there is none.
std::string contrast_after(const std::vector<Token>& t, std::size_t from) {
  std::size_t sentences = 0;
  for (std::size_t p = from; p < t.size(); ++p) {
    if (is_sentence_end(t[p]) && ++sentences > 1) break;
    if (t[p].kind != TokenKind::Word || !in_word_list(t[p].lower, CONTRAST_WORDS)) continue;
    std::size_t end = p + 1;
    while (end < t.size() && !is_sentence_end(t[end]) && t[end].text != "," && t[end].text != ";") ++end;
    // "..., but what torque gives ...?": a clause that asks sets nothing apart
    for (std::size_t k = p + 1; k < end; ++k)
      if (question_verb_at(t, k)) return {};
    return text_of(t, p, end);
  }
  return {};
}

// "rated for speeds up to 30 m/s": the words right before the value make it a bound, as the tokens
// [first, value); none for other values.
std::optional<std::size_t> bound_before(const FitState& s, std::size_t value) {
  const std::vector<Token>& t = s.subject.tokens;
  if (value < 2) return std::nullopt;
  for (const auto& lead : BOUND_LEADS)
    if (t[value - 2].lower == lead[0] && t[value - 1].lower == lead[1])
      return value >= 3 && t[value - 3].lower == "no" ? value - 3 : value - 2;  // "no more than"
  // "speeds up to 30 m/s", not "a load that varies up to 9 kN/m" or "from 100 MPa up to 300 MPa"
  if (value < 3 || t[value - 2].lower != "up" || t[value - 1].lower != "to" || !is_plural_noun(t[value - 3]))
    return std::nullopt;
  const std::string before = fold_word(bare_lower(t[value - 3]));
  const std::vector<std::string>& varying = s.subject.index.value_terms.extremes.cycling;
  if (std::ranges::find(varying, before) != varying.end() || std::ranges::find(varying, t[value - 3].lower) != varying.end())
    return std::nullopt;
  return value - 2;
}

// "I = 8e-5 m^4 for the steel part only": conditions that close on "only" narrow the value to what
// they name, which is no value of an input whose meaning does not name it.
bool narrowed_to_another_part(const FitState& s, std::pair<std::size_t, std::size_t> conditions, const InputSpec& in) {
  const std::vector<Token>& t = s.subject.tokens;
  if (conditions.second - conditions.first < 3 || !in_word_list(t[conditions.second - 1].lower, ONLY_WORDS)) return false;
  const WordSet& own = input_words(s, in);
  for (std::size_t p = conditions.first + 1; p + 1 < conditions.second; ++p)
    if (t[p].kind == TokenKind::Word && !is_stop_word(t[p].lower) && !own.contains(fold_word(bare_lower(t[p]))))
      return true;
  return false;
}

// The states of a group said in the tokens [first, end) ("dry", "oiled" of rubbing surfaces): for
// each state, the first word that says it, or none.
void add_states(const FitState& s, const std::vector<WordSet>& states, std::size_t first, std::size_t end,
                std::vector<std::string>& said) {
  said.resize(states.size());
  for (const WordPiece& piece : word_pieces(s.subject.tokens, first, end))
    for (std::size_t k = 0; k < states.size(); ++k)
      if (states[k].contains(piece.word) && said[k].empty()) said[k] = piece.word;
}

// The tokens a stated number is said with: its own words and those right after it, to the end of its
// clause ("0.35 we have is the dry value", "0.3 dry (0.2 when wet)").
std::vector<std::pair<std::size_t, std::size_t>> spans_said_with(const FitState& s, std::size_t value) {
  const std::vector<Token>& t = s.subject.tokens;
  std::vector<std::pair<std::size_t, std::size_t>> spans;
  for (const WordPiece& piece : s.subject.phrases.of(value).own) spans.emplace_back(piece.token, piece.token + 1);
  std::size_t tail = value + unit_or_percent_tokens_after(t, value) + 1;
  // "The endurance limit we hold, 200 MPa, was established for ...": the clause goes on after the
  // comma that closes the value, at its copula
  if (tail + 1 < t.size() && t[tail].text == "," && t[tail + 1].kind == TokenKind::Word &&
      in_word_list(t[tail + 1].lower, COPULAS))
    ++tail;
  std::size_t end = tail;
  const auto word_in_brackets = [&](std::size_t k) {  // "push-pull (axial) loading"
    return k + 2 < t.size() && t[k].text == "(" && t[k + 1].kind == TokenKind::Word && t[k + 2].text == ")";
  };
  while (end < t.size() && (t[end].kind == TokenKind::Word || word_in_brackets(end)))
    end += t[end].kind == TokenKind::Word ? 1 : 3;
  spans.emplace_back(tail, end);
  return spans;
}

struct StatesSaid {
  std::string value_said, question_says;  // "dry", "oil"
};

// "The mu = 0.35 we have is the dry value. Torque capacity running in oil?", "The endurance limit 200
// MPa is for axial loading" of a shaft in bending: a number given for one state of a group, where the
// question's own words, outside every value's, say another and never that one.
std::optional<StatesSaid> given_for_another_state(const FitState& s, std::size_t value, const std::vector<WordSet>& states) {
  const std::vector<Token>& t = s.subject.tokens;
  std::vector<std::string> own, questions;
  for (const auto& [first, end] : spans_said_with(s, value)) add_states(s, states, first, end, own);
  const auto state = std::ranges::find_if(own, [](const std::string& w) { return !w.empty(); });
  if (state == own.end()) return std::nullopt;
  std::vector<bool> of_a_value(t.size(), false);
  for (std::size_t v = 0; v < t.size(); ++v)
    if (is_stated_number(t, v))
      for (const auto& [first, end] : spans_said_with(s, v))
        std::fill(of_a_value.begin() + static_cast<std::ptrdiff_t>(first), of_a_value.begin() + static_cast<std::ptrdiff_t>(end), true);
  for (std::size_t p = 0; p < t.size(); ++p)
    if (!of_a_value[p]) add_states(s, states, p, p + 1, questions);
  std::string other;
  for (std::size_t k = 0; k < own.size(); ++k) {
    if (!own[k].empty() && !questions[k].empty()) return std::nullopt;
    if (other.empty()) other = questions[k];
  }
  if (other.empty()) return std::nullopt;
  return StatesSaid{*state, other};
}

// "The bore runs 25 MPa above the 15 MPa that acts on the outside": a value followed by a word that
// makes it a difference from another value of its kind, as the tokens [value, end) that say so; none
// for other values.
std::optional<std::size_t> difference_from_another(const FitState& s, std::size_t value) {
  const std::vector<Token>& t = s.subject.tokens;
  const auto own = read_unit_after(t, value);
  if (!own) return std::nullopt;
  std::size_t p = value + own->tokens + 1;
  if (p < t.size() && in_word_list(t[p].lower, DIFFERENCE_WORDS)) ++p;
  else if (p + 1 < t.size() && in_word_list(t[p].lower, COMPARATIVE_WORDS) && t[p + 1].lower == "than") p += 2;
  else return std::nullopt;
  if (p < t.size() && in_word_list(t[p].lower, ARTICLE_WORDS)) ++p;
  if (p >= t.size() || t[p].kind != TokenKind::Number) return std::nullopt;
  const auto other = read_unit_after(t, p);
  if (!other || !(other->unit.dim == own->unit.dim)) return std::nullopt;
  return p + other->tokens + 1;
}

// Whether the input's meaning makes it a bound itself ("allowable tight-side tension").
bool is_a_bound(const FitState& s, const InputSpec& in) {
  const ModelWords& words = s.subject.index.words;
  const std::vector<std::string>& maximum = s.subject.index.value_terms.extremes.maximum;
  return std::ranges::any_of(s.subject.texts.of(s.subject.procedure, in).meaning_words, [&](const std::string& w) {
    return words.asked.other_quantities.contains(w) || std::ranges::find(maximum, w) != maximum.end();
  });
}

// Whether no other input of the capability is named by the noun ("modulus" of E beside no G).
bool noun_of_no_other_input(const FitState& s, const InputSpec& in, const std::string& noun) {
  return std::ranges::none_of(s.subject.procedure.inputs, [&](const InputSpec& other) {
    const std::vector<std::string>& head = s.subject.texts.of(s.subject.procedure, other).head;
    return &other != &in && !head.empty() && head.back() == noun;
  });
}


// "the HAZ yield strength is unknown": a clause that says the input's quantity, by its head
// (head_named) or by the words after its "of", is not known, as its text; empty when the question
// says no such thing. The value placed is then one of another case.
std::string said_unknown(const FitState& s, const InputSpec& in) {
  const std::vector<Token>& t = s.subject.tokens;
  if (s.subject.texts.of(s.subject.procedure, in).head.empty()) return {};
  constexpr std::size_t kWordsOfName = 5;
  const CapabilityTexts& texts = s.subject.texts;
  const auto said_in = [&](const WordSet& named) {
    if (head_named(s, in, named)) return true;
    // "their friction is unknown" of the coefficient of friction: the words after "of" name it as well;
    // read only here, where the question says something is unknown
    const std::vector<Token>& meaning = texts.of(s.subject.procedure, in).meaning;
    const std::vector<std::string> of_words = read_noun_phrase(meaning, 0, meaning.size()).complement;
    return !of_words.empty() && std::ranges::all_of(of_words, [&](const std::string& w) {
      return is_stop_word(fold_word(w)) || named.contains(fold_word(w));
    });
  };
  for (std::size_t k = 1; k + 1 < t.size(); ++k) {
    if (!in_word_list(t[k].lower, COPULAS)) continue;
    // "is unknown", "is not known"
    const bool unknown = in_word_list(t[k + 1].lower, UNKNOWN_WORDS);
    const bool not_known = k + 2 < t.size() && in_word_list(t[k + 1].lower, DENIAL_WORDS) &&
                           in_word_list(t[k + 2].lower, KNOWN_WORDS);
    if (!unknown && !not_known) continue;
    const std::size_t said_end = k + (unknown ? 2 : 3);
    std::size_t from = k;
    while (from > 0 && k - from < kWordsOfName && t[from - 1].kind == TokenKind::Word) --from;
    WordSet named;
    for (const WordPiece& piece : word_pieces(t, from, k)) named.insert(piece.word);
    if (said_in(named)) return text_of(t, from, said_end);
  }
  return {};
}

// "E = 207 GPa at room temperature ... working at 300 C": conditions said in words after "at", where
// the question states a temperature of its own elsewhere. That temperature as written, or empty.
std::string temperature_of_its_own(const FitState& s, std::pair<std::size_t, std::size_t> conditions) {
  const std::vector<Token>& t = s.subject.tokens;
  const auto [first, end] = conditions;
  if (t[first].lower != "at") return {};
  for (std::size_t k = first; k < end; ++k)
    if (t[k].kind == TokenKind::Number) return {};
  static const OrError<Unit> kelvin = parse_unit("K");
  static const OrError<Unit> coulomb = parse_unit("C");
  if (!kelvin.ok() || !coulomb.ok()) return {};
  for (std::size_t v = 0; v < t.size(); ++v) {
    if (t[v].kind != TokenKind::Number || (v >= first && v < end)) continue;
    const auto unit = read_unit_after(t, v);
    // "running at 400 C": a charge in a question of machines is a temperature written short
    if (unit && (unit->unit.dim == kelvin->dim || (unit->tokens == 1 && unit->unit.dim == coulomb->dim)))
      return text_of(t, v, v + unit->tokens + 1);
  }
  return {};
}

// Why the value at `value`, placed on `in`, is given for another case than the question's own; empty
// when it is not.
// The words of the case a condition opener says right after the value at `value` and its unit, a
// word of its own aside ("2 MPa inside when cold": cold), up to a mark, a connector or a number.
std::vector<WordPiece> case_said_after(const std::vector<Token>& t, std::size_t value) {
  std::size_t p = value + unit_or_percent_tokens_after(t, value) + 1;
  if (p < t.size() && t[p].kind == TokenKind::Word && !in_word_list(t[p].lower, CONDITION_OPENERS)) ++p;
  if (p >= t.size() || !in_word_list(t[p].lower, CONDITION_OPENERS)) return {};
  std::vector<WordPiece> words;
  for (++p; p < t.size() && t[p].kind == TokenKind::Word && !in_word_list(t[p].lower, CONNECTOR_WORDS); ++p)
    if (!is_stop_word(t[p].lower)) words.push_back({fold_word(bare_lower(t[p])), p});
  return words;
}

bool same_case(const std::vector<WordPiece>& a, const std::vector<WordPiece>& b) {
  return std::ranges::equal(a, b, [](const WordPiece& x, const WordPiece& y) { return x.word == y.word; });
}

// "2 MPa inside when cold, 2.4 MPa when hot. Hoop stress when hot?": a value said for one case where
// another value of its dimension is said for another, of a case the question asks in nowhere else.
// The case as written, or empty.
std::string case_not_asked(const FitState& s, std::size_t value) {
  const std::vector<Token>& t = s.subject.tokens;
  const std::vector<WordPiece> own = case_said_after(t, value);
  const auto unit = read_unit_after(t, value);
  if (own.empty() || !unit) return {};
  std::vector<bool> of_a_value(t.size(), false);
  bool another_case = false;
  for (std::size_t v = 0; v < t.size(); ++v) {
    if (t[v].kind != TokenKind::Number) continue;
    const std::vector<WordPiece> said = case_said_after(t, v);
    for (const WordPiece& piece : said) of_a_value[piece.token] = true;
    const auto other_unit = read_unit_after(t, v);
    another_case = another_case || (v != value && other_unit && other_unit->unit.dim == unit->unit.dim &&
                                    !said.empty() && !same_case(said, own));
  }
  if (!another_case) return {};
  // said where the question asks, apart from the values' own cases
  for (std::size_t k = 0; k < t.size(); ++k)
    if (!of_a_value[k] && s.subject.phrases.in_asking_sentence(k) && t[k].kind == TokenKind::Word &&
        std::ranges::any_of(own, [&](const WordPiece& piece) { return piece.word == fold_word(bare_lower(t[k])); }))
      return {};
  std::string said;
  for (const WordPiece& piece : own) said += (said.empty() ? "" : " ") + t[piece.token].text;
  return said;
}

// "pressure 2 MPa. All pressures are absolute.", "The strength quoted is the ultimate.": a statement
// with no number of its own, apart from the sentence that asks, that names the input's quantity
// (head_named) and says of it a word that is no word of the input (word_belongs_to_input), or a count
// in words ("The mass sits on four such springs"). The statement and that word as written; none
// where no statement says so.
struct UnreadStatement {
  std::string said, word;
};

std::optional<UnreadStatement> statement_not_of_input(const FitState& s, const InputSpec& in) {
  const std::vector<Token>& t = s.subject.tokens;
  for (auto [first, end] : statements_of_no_value(s)) {
    // "Note: pressure given as absolute": a label before a colon opens the statement
    if (first + 2 < end && t[first].kind == TokenKind::Word && t[first + 1].text == ":") first += 2;
    const std::vector<WordPiece> pieces = word_pieces(t, first, end);
    WordSet named;
    for (const WordPiece& piece : pieces) named.insert(piece.word);
    if (!head_named(s, in, named)) continue;
    for (const WordPiece& piece : pieces)
      if (!is_stop_word(piece.word) &&
          (num::starts_with_number_word(piece.word) || !word_belongs_to_input(s, piece, in)))
        return UnreadStatement{text_of(t, first, end), t[piece.token].text};
  }
  return std::nullopt;
}

std::string given_for_another_case(const FitState& s, std::size_t value, const InputSpec& in) {
  const std::vector<Token>& t = s.subject.tokens;
  const std::size_t written_end = value + unit_or_percent_tokens_after(t, value) + 1;
  const std::string written = text_of(t, value, written_end);
  const std::string& symbol = in.symbol;
  if (const auto end = difference_from_another(s, value))
    return "the question gives '" + text_of(t, value, *end) + "', a difference from another value, which this reader "
           "does not add up";
  if (const auto bound = bound_before(s, value); bound && !is_a_bound(s, in))
    return "the question gives '" + text_of(t, *bound, written_end) + "', a bound, not the " +
           meaning_without_default(in.meaning) + " " + symbol;
  if (const auto conditions = conditions_after(s, value)) {
    const std::string said = text_of(t, conditions->first, conditions->second);
    if (narrowed_to_another_part(s, *conditions, in))
      return "the question gives " + symbol + " = " + written + " '" + said + "', which is not the " +
             meaning_without_default(in.meaning) + " " + symbol + " of the whole";
    if (const std::string contrast = contrast_after(t, conditions->second); !contrast.empty())
      return "the question gives " + symbol + " = " + written + " '" + said + "' and then says '" + contrast +
             "': a value given for other conditions than the question's is not used";
    if (const std::string own = temperature_of_its_own(s, *conditions); !own.empty())
      return "the question gives " + symbol + " = " + written + " '" + said + "' and states " + own +
             " of its own: a value given for other conditions than the question's is not used";
  }
  if (const std::string other = case_not_asked(s, value); !other.empty())
    return "the question gives " + symbol + " = " + written + " when " + other +
           ", a case it does not ask the result in: a value given for other conditions than the question's is not used";
  if (const std::string unknown = said_unknown(s, in); !unknown.empty())
    return "the question gives " + symbol + " = " + written + " and says '" + unknown +
           "': a value given for other conditions than the question's is not used";
  if (const auto statement = statement_not_of_input(s, in))
    return "the question gives " + symbol + " = " + written + " and says '" + statement->said + "': '" +
           statement->word + "' is no word of " + input_named(in);
  const auto for_another_state = [&](const std::vector<WordSet>& states) -> std::string {
    const auto said = given_for_another_state(s, value, states);
    return said ? "the question gives " + symbol + " = " + written + " for '" + said->value_said + "' and says '" +
                      said->question_says + "' of its own: a value given for other conditions than the question's is not used"
                : std::string();
  };
  const ModelWords& words = s.subject.index.words;
  const Dimension* dim = dimension_of(s, in);
  if (!dim || is_dimensionless(*dim))
    if (std::string why = for_another_state(words.surface_states); !why.empty()) return why;
  // a strength or a stress is found under one kind of loading; a moment or a force is of none
  static const OrError<Unit> pascal = parse_unit("Pa");
  if (dim && pascal.ok() && *dim == pascal->dim) return for_another_state(words.loading_kinds);
  return {};
}

}  // namespace

const std::vector<std::pair<std::size_t, std::size_t>>& statements_of_no_value(const FitState& s) {
  auto& statements = s.subject.phrases.statements;
  if (statements) return *statements;
  statements.emplace();
  const std::vector<Token>& t = s.subject.tokens;
  std::size_t next = 0;
  for (std::size_t end = 0; end <= t.size(); ++end) {
    if (end < t.size() && !is_sentence_end(t[end])) continue;
    const std::size_t first = std::exchange(next, end + 1);
    if (first >= end || s.subject.phrases.in_asking_sentence(first) ||
        std::any_of(t.begin() + static_cast<std::ptrdiff_t>(first), t.begin() + static_cast<std::ptrdiff_t>(end),
                    [](const Token& k) { return k.kind == TokenKind::Number || k.kind == TokenKind::List; }))
      continue;
    statements->emplace_back(first, end);
  }
  return *statements;
}

bool head_named(const FitState& s, const InputSpec& in, const WordSet& named) {
  const std::vector<std::string>& head = s.subject.texts.of(s.subject.procedure, in).head;
  if (head.empty()) return false;
  const CapabilityTexts& texts = s.subject.texts;
  const bool head_said = std::ranges::all_of(head, [&](const std::string& w) {
    return named.contains(w) || (w != head.back() && (texts.part_nouns.contains(w) || texts.name_word_set.contains(w)));
  });
  return head_said || (named.contains(head.back()) && noun_of_no_other_input(s, in, head.back()));
}

void check_values_for_other_conditions(FitState& s) {
  std::vector<std::string> refused;
  for (const auto& [value, symbol] : s.placement.placed_in_written_order()) {
    const InputSpec* in = find_by(s.subject.procedure.inputs, &InputSpec::symbol, symbol);
    if (value >= s.subject.tokens.size() || !in || !s.placement.placed.contains(symbol)) continue;
    if (std::string why = given_for_another_case(s, value, *in); !why.empty()) {
      s.reading.problems.push_back(std::move(why));
      refused.push_back(symbol);
    }
  }
  for (const std::string& symbol : refused) {
    s.placement.refuse(symbol);
    // no note says how a value that is not used was read
    std::erase_if(s.reading.notes, [&](const std::string& note) { return note.starts_with(symbol + " = "); });
  }
}

}  // namespace mk::ask
