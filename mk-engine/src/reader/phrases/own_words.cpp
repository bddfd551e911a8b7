// The words of a value's own phrase, which the gate holds against the input it is placed on.
#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "words/reader_english.h"
#include "num/spelled_number.h"
#include "phrases/phrase_words.h"
#include "phrases/value_phrases.h"
#include "placement/context_words.h"
#include "tokens/text_readers.h"
#include "units/unit.h"
#include "units/unit_names.h"
#include "words/reader_words.h"
#include "words/words.h"

namespace mk::ask {
namespace {

// A word before a value that opens a clause of its own ("given", "when", "which") or asks: what stands
// before it is said of something else.
bool opens_own_clause(const Token& t) {
  return t.kind == TokenKind::Word && in_word_list(t.lower, OWN_CLAUSE_OPENERS);
}

bool is_filler(std::string_view word) { return in_word_list(word, LEAD_FILLER_WORDS) && word != WHOLE_FILLER_WORD; }

bool says_something(const std::string& piece, const Token& t) {
  if (in_word_list(t.lower, CONNECTOR_WORDS) || is_filler(t.lower) || is_stop_word(t.lower)) return false;
  return !is_stop_word(piece) && !in_word_list(piece, CONNECTOR_WORDS) && !is_filler(piece) && !is_list_noun(piece);
}

bool is_verb_of(const ModelWords& words, const Token& t) {
  return t.kind == TokenKind::Word && words.verbs.contains(fold_word(bare_lower(t)));
}

// "working load 20 kN", "running torque 5 N*m": a verb's form that the model also lists as naming a
// case of a quantity, right before a noun, qualifies that noun rather than opening a clause.
bool qualifies_next_noun(const ModelWords& words, const std::vector<Token>& tokens, std::size_t at) {
  if (!words.asked.other_quantities.contains(fold_word(bare_lower(tokens[at]))) || at + 1 >= tokens.size()) return false;
  const Token& next = tokens[at + 1];
  return next.kind == TokenKind::Word && !is_stop_word(next.lower) && !in_word_list(next.lower, CONNECTOR_WORDS) &&
         !is_verb_of(words, next);
}

// "Belt wrapped 180 deg": a verb the model lists as standing for a word of a quantity ("wrapped" of
// the wrap) says what the value after it is.
bool is_standing_verb(const ModelWords& words, const Token& t) {
  if (!is_verb_of(words, t)) return false;
  const std::string folded = fold_word(bare_lower(t));
  return std::ranges::any_of(words.stand_for, [&](const std::vector<std::string>& row) {
    return row.size() > 2 && std::find(row.begin() + 2, row.end(), folded) != row.end();
  });
}

bool is_reading_verb(const ModelWords& words, const Token& t) {
  return t.kind == TokenKind::Word && words.reading_verbs.contains(fold_word(bare_lower(t)));
}

// Whether a word between `from` and `to` is one by which the model names a quantity.
bool names_a_quantity(const WordSet& quantity_words, const std::vector<Token>& tokens, std::size_t from, std::size_t to) {
  for (std::size_t p = from; p < to; ++p)
    if (tokens[p].kind == TokenKind::Word)
      for (const std::string& piece : token_pieces(tokens[p]))
        if (quantity_words.contains(piece)) return true;
  return false;
}

// "the maximum shear stress is known to be 50 MPa", "... is taken as 0.2", "its safety valve is set
// at 18 bar": a participle between "is" and "to be", "as" or "at" links its subject to the value,
// which the subject names.
bool links_subject_to_value(const std::vector<Token>& tokens, std::size_t verb) {
  if (verb == 0 || verb + 1 >= tokens.size() || !in_word_list(tokens[verb - 1].lower, COPULAS)) return false;
  const std::string& next = tokens[verb + 1].lower;
  // "the previous bolt was tightened to 30 kN": "to" right before the value links as "at" does
  const bool to_value = next == "to" && verb + 2 < tokens.size() &&
                        (tokens[verb + 2].lower == "be" || tokens[verb + 2].kind == TokenKind::Number);
  return next == "as" || next == "at" || to_value;
}

// "loosening torque measured at 85 N m", "the factor taken as 0.2": a participle that only reports a
// value, right before its "at" or "as" and the value, links its subject to it.
bool reports_subjects_value(const std::vector<std::string>& fillers, const std::vector<Token>& tokens,
                            std::size_t verb, std::size_t value) {
  return verb + 2 == value && has_folded(fillers, fold_word(bare_lower(tokens[verb]))) &&
         (tokens[verb + 1].lower == "at" || tokens[verb + 1].lower == "as");
}

// "Line shaft: 15 kW at 1450 rpm", "Soderberg line - alternating 120 MPa": words before a colon or a
// label's dash that name no quantity title what the question is about, not the value after them.
// Where they name one ("Proof stress: 300 MPa") they are the value's.
std::size_t past_title(const WordSet& quantity_words, const std::vector<Token>& tokens, std::size_t from,
                       std::size_t value) {
  std::size_t mark = value;
  for (std::size_t p = from; p < value; ++p)
    if (is_mark_token(tokens[p], ":") || is_label_dash(tokens[p])) mark = p;
  if (mark == value || names_a_quantity(quantity_words, tokens, from, mark)) return from;
  return mark + 1;
}

// A direction phrase ("along the axis") said from `from` to the end of its clause, with up to
// kWordsBetween words in place of its middle ("along the bracket's own axis"): its last word's token and
// the first of the direction's own words, in order.
bool direction_said_after(const ModelWords& words, const std::vector<Token>& tokens, std::size_t from, WordPiece& out) {
  constexpr std::size_t kLongestClause = 10, kWordsBetween = 4;
  for (std::size_t p = from; p < tokens.size() && p < from + kLongestClause && tokens[p].kind == TokenKind::Word; ++p)
    for (const DirectionWords& direction : words.directions) {
      if (direction.held.empty()) continue;
      for (const std::vector<std::string>& phrase : direction.said) {
        if (phrase.size() < 2 || tokens[p].lower != phrase.front()) continue;
        for (std::size_t q = p + 1; q < tokens.size() && q <= p + kWordsBetween + 1 && tokens[q].kind == TokenKind::Word; ++q)
          if (tokens[q].lower == phrase.back()) {
            out = WordPiece{*std::ranges::min_element(direction.held), q};
            return true;
          }
      }
    }
  return false;
}

// "the torque at which it first yielded in the test was 2.4 kN*m": a clause on the value's subject,
// complete before the copula that links the subject to the value, is said of that subject, and its
// words are the value's. Where the clause ends in a quantity's noun ("the torque at which the stress
// is 100 MPa") the copula is the clause's and the value that quantity's. The token the clause starts
// at (its preposition first), or `value` when there is none.
std::size_t clause_on_subject(const WordSet& quantity_words, const std::vector<Token>& tokens, std::size_t value) {
  if (value < 4 || !in_word_list(tokens[value - 1].lower, COPULAS)) return value;
  for (std::size_t p = value - 1; p-- > 1;) {
    if (tokens[p].kind != TokenKind::Word) return value;
    if (!in_word_list(tokens[p].lower, RELATIVE_PRONOUNS)) continue;
    if (p + 2 >= value || names_a_quantity(quantity_words, tokens, value - 2, value - 1)) return value;
    const std::size_t start = in_word_list(tokens[p - 1].lower, PLACE_OPENERS) ? p - 1 : p;
    if (start == 0 || !names_a_quantity(quantity_words, tokens, start - 1, start)) return value;
    return start;
  }
  return value;
}

// "145 MPa is the shear yield strength of the steel", "the 160 MPa figure we have is the torsional
// endurance limit", "180 MPa, is the ...", "540 MPa as the fatigue strength": what a copula right after
// the value (past a few words that name no verb), or "as", says it is, from its article to the end of
// the clause, as the tokens [first, end). After "which" ("10 coils, of which 2 are inactive") the
// copula needs no article: what it says of the part counted is the value's.
std::optional<std::pair<std::size_t, std::size_t>> predicate_after(const ModelWords& words, const std::vector<Token>& tokens,
                                                                   std::size_t after, bool after_which) {
  constexpr std::size_t kWordsBefore = 4;
  std::size_t p = after;
  // "the endurance limit we have, 180 MPa, is the ...": a value set apart by commas goes straight on
  const bool set_apart = p < tokens.size() && (is_mark_token(tokens[p], ",") || is_mark_token(tokens[p], ")"));
  if (set_apart) ++p;
  // "we have": the one who asks, and their verb, say nothing of the value
  const auto of_asker = [&](std::size_t q) {
    return in_word_list(tokens[q].lower, ASKING_PERSONS) || (q > after && in_word_list(tokens[q - 1].lower, ASKING_PERSONS));
  };
  while (!set_apart && p < tokens.size() && p < after + kWordsBefore && tokens[p].kind == TokenKind::Word &&
         !in_word_list(tokens[p].lower, COPULAS) && !is_question_verb(tokens[p].lower) &&
         (of_asker(p) || (!is_verb_of(words, tokens[p]) && !in_word_list(tokens[p].lower, CONNECTOR_WORDS))))
    ++p;
  // "gives 540 MPa as the fatigue strength at 1000 cycles": "as" right after the value names it too
  const bool named_as = p == after && p < tokens.size() && tokens[p].lower == "as";
  if (p + 1 >= tokens.size() || !(in_word_list(tokens[p].lower, COPULAS) || named_as)) return std::nullopt;
  const bool article = p + 2 < tokens.size() && (in_word_list(tokens[p + 1].lower, ARTICLE_WORDS) ||
                                                 in_word_list(tokens[p + 1].lower, POSSESSIVE_WORDS));
  if (!article && !(after_which && p == after && !named_as)) return std::nullopt;
  const std::size_t first = article ? p + 2 : p + 1;
  std::size_t end = first;
  while (end < tokens.size() && tokens[end].kind == TokenKind::Word && !in_word_list(tokens[end].lower, CLAUSE_WORDS)) ++end;
  if (end == first) return std::nullopt;
  return std::pair{first, end};
}

// "Ultimate shear strength (400 MPa) is all we have": where a bracket holds the value alone, the words
// before it name it, from the token returned; none where the bracket holds more, or where those words
// say a number that the value restates ("half-wrap (180 deg)").
std::optional<std::size_t> named_before_bracket(const WordSet& quantity_words, const std::vector<Token>& tokens,
                                                std::size_t value) {
  const std::size_t after_unit = value + unit_or_percent_tokens_after(tokens, value) + 1;
  if (value < 2 || !is_mark_token(tokens[value - 1], "(") || after_unit >= tokens.size() ||
      !is_mark_token(tokens[after_unit], ")"))
    return std::nullopt;
  const std::size_t named = past_title(quantity_words, tokens, phrase_start(tokens, value - 1), value - 1);
  for (const WordPiece& piece : word_pieces(tokens, named, value - 1))
    if (num::starts_with_number_word(piece.word) || piece.word == HALF_WORD) return std::nullopt;
  return named;
}

bool is_size_word(const ModelWords& words, const Token& t) {
  return t.kind == TokenKind::Word && words.sizing.contains(fold_word(bare_lower(t)));
}

// "0.5 MPa on its outside", "0.04 mm on diameter": the side of the body a value acts on, or the size
// it is measured on, said at `at` ("on", "at" and the word), is its own.
void add_side_said_at(const ModelWords& words, const std::vector<Token>& tokens, std::size_t at,
                      std::vector<WordPiece>& out) {
  if (at + 1 >= tokens.size() || (tokens[at].lower != "on" && tokens[at].lower != "at")) return;
  std::size_t side = at + 1;
  if (in_word_list(tokens[side].lower, ARTICLE_WORDS) || in_word_list(tokens[side].lower, POSSESSIVE_WORDS)) ++side;
  const auto side_or_round_size = [&](const std::string& w) {
    return words.measures.side_named(w) != 0 || words.measures.names_diameter(w) || words.measures.names_radius(w);
  };
  if (side < tokens.size() && tokens[side].kind == TokenKind::Word && side_or_round_size(fold_word(bare_lower(tokens[side]))))
    for (WordPiece& piece : word_pieces(tokens, side, side + 1)) out.push_back(std::move(piece));
}

// "1.5 MPa on the shell from outside": the side a value acts from, said after "from" among the few
// words written right after it (from `after`), is its own.
void add_side_acted_from(const ModelWords& words, const std::vector<Token>& tokens, std::size_t after,
                         std::vector<WordPiece>& out) {
  constexpr std::size_t kMaxWordsBefore = 3;
  for (std::size_t p = after; p + 1 < tokens.size() && p <= after + kMaxWordsBefore && tokens[p].kind == TokenKind::Word;
       ++p) {
    if (tokens[p].lower != "from") continue;
    std::size_t side = p + 1;
    if (in_word_list(tokens[side].lower, ARTICLE_WORDS) && side + 1 < tokens.size()) ++side;
    if (tokens[side].kind == TokenKind::Word && words.measures.side_named(fold_word(bare_lower(tokens[side]))) != 0)
      for (WordPiece& piece : word_pieces(tokens, side, side + 1)) out.push_back(std::move(piece));
    return;
  }
}

// "endurance limit 220 MPa in torsion", "... for bending": the kind of loading a value is found under,
// right after it (at `after`), is its own; so is a word the model pairs with its opposite that ends
// the words there ("Sy = 350 MPa in compression", not "under a compressive axial force").
void add_loading_kind_after(const ModelWords& words, const std::vector<Token>& tokens, std::size_t after,
                            std::vector<WordPiece>& out) {
  if (after + 1 >= tokens.size() || !in_word_list(tokens[after].lower, LOADING_OPENERS)) return;
  std::size_t kind = after + 1;
  if (in_word_list(tokens[kind].lower, ARTICLE_WORDS) && kind + 1 < tokens.size()) ++kind;
  const auto names_a_loading = [&](const std::string& w) {
    const bool ends_the_words = kind + 1 >= tokens.size() || tokens[kind + 1].kind != TokenKind::Word ||
                                in_word_list(tokens[kind + 1].lower, CONNECTOR_WORDS);
    return loading_kind_of(words, w) || (ends_the_words && words.asked.opposites.contains(w) && !is_stop_word(w));
  };
  if (tokens[kind].kind == TokenKind::Word && names_a_loading(fold_word(bare_lower(tokens[kind]))))
    for (WordPiece& piece : word_pieces(tokens, kind, kind + 1)) out.push_back(std::move(piece));
}

// "2.2 MPa of sea pressure outside": the words after "of" right after a unit of measure name what the
// value is, and so does a side said after them ("... of pressure on the outside"); after a percentage
// or a plain number they name what it is a part of ("8 % of its shaking force").
void add_words_after_of(const ModelWords& words, const std::vector<Token>& tokens, std::size_t value,
                        std::size_t after, std::vector<WordPiece>& out) {
  constexpr std::size_t kMaxNamingWords = 4;
  const std::optional<UnitReading> unit = read_unit_after(tokens, value);
  if (!unit || is_dimensionless(unit->unit.dim) || after + 1 >= tokens.size() || tokens[after].lower != "of") return;
  std::size_t end = after + 1;
  while (end < tokens.size() && end <= after + kMaxNamingWords && tokens[end].kind == TokenKind::Word &&
         !in_word_list(tokens[end].lower, CONNECTOR_WORDS) && !opens_next_value(tokens[end]) &&
         !is_verb_of(words, tokens[end]))
    ++end;
  for (WordPiece& piece : word_pieces(tokens, after + 1, end))
    if (says_something(piece.word, tokens[piece.token])) out.push_back(std::move(piece));
  add_side_said_at(words, tokens, end, out);
}

// "the 500 mm portion carries 800 N*m", "a 2 m length of it": the noun right after a value written
// between an article and it, where it names a measure or a lengthwise part of a member, says what
// the value measures.
void add_part_measured_after(const ModelWords& words, const std::vector<Token>& tokens, std::size_t value,
                             std::size_t after, std::vector<WordPiece>& out) {
  if (value == 0 || after >= tokens.size() || tokens[after].kind != TokenKind::Word ||
      !in_word_list(tokens[value - 1].lower, ARTICLE_WORDS))
    return;
  const std::string noun = fold_word(bare_lower(tokens[after]));
  if (names_lengthwise_part(words, noun) || words.measures.nouns.contains(noun))
    for (WordPiece& piece : word_pieces(tokens, after, after + 1)) out.push_back(std::move(piece));
}

// "y = 0.105 on the circular-pitch basis": the words of what a value is reckoned on, after "on" (at
// `after`) and before "basis", are its own.
void add_basis_said_after(const std::vector<Token>& tokens, std::size_t after, std::vector<WordPiece>& out) {
  constexpr std::size_t kLongestBasis = 4;
  if (after + 2 >= tokens.size() || tokens[after].lower != "on") return;
  std::size_t first = after + 1;
  if (in_word_list(tokens[first].lower, ARTICLE_WORDS)) ++first;
  std::size_t end = first;
  while (end < tokens.size() && end < first + kLongestBasis && tokens[end].kind == TokenKind::Word &&
         tokens[end].lower != BASIS_WORD)
    ++end;
  if (end == first || end >= tokens.size() || tokens[end].lower != BASIS_WORD) return;
  for (WordPiece& piece : word_pieces(tokens, first, end))
    if (says_something(piece.word, tokens[piece.token])) out.push_back(std::move(piece));
}

// "8 kN acting horizontally", "an 8 kN horizontal load": the axis a load acts along, after the word of
// how it acts or right before it (from `after` on), is the value's own.
void add_axis_acted_along(const ModelWords& words, const std::vector<Token>& tokens, std::size_t after,
                          std::vector<WordPiece>& out) {
  const auto names_an_axis = [&](std::size_t p) {
    return p < tokens.size() && tokens[p].kind == TokenKind::Word &&
           (words.points.side_of(fold_word(bare_lower(tokens[p]))) & words.points.axes) != 0;
  };
  const auto acting_word = [&](std::size_t p) {
    return p < tokens.size() && tokens[p].kind == TokenKind::Word &&
           words.plane.fillers.contains(fold_word(bare_lower(tokens[p])));
  };
  if (!(acting_word(after) && names_an_axis(after + 1)) && !(names_an_axis(after) && acting_word(after + 1))) return;
  const std::size_t axis = names_an_axis(after) ? after : after + 1;
  for (WordPiece& piece : word_pieces(tokens, axis, axis + 1)) out.push_back(std::move(piece));
}


}  // namespace

std::size_t size_listed_before(const ModelWords& words, const std::vector<Token>& tokens, std::size_t value) {
  const std::size_t after = value + unit_or_percent_tokens_after(tokens, value) + 1;
  if (after >= tokens.size() || !is_size_word(words, tokens[after])) return value;
  std::size_t p = value;
  while (p > 0 && (is_mark_token(tokens[p - 1], ",") || tokens[p - 1].lower == "and")) --p;
  if (p == value || p < 3 || !is_size_word(words, tokens[p - 1])) return value;
  constexpr std::size_t kLongestUnit = 4;
  for (std::size_t q = p - 2; q + kLongestUnit + 2 > p; --q) {
    if (tokens[q].kind == TokenKind::Number) return q + unit_or_percent_tokens_after(tokens, q) + 2 == p ? q : value;
    if (q == 0) break;
  }
  return value;
}

// "(uncorrected)" of "rotating beam (uncorrected) endurance limit": the "(" of a remark of words in
// brackets that closes right before `from`, if there is one.
std::optional<std::size_t> remark_closing_before(const std::vector<Token>& tokens, std::size_t from) {
  constexpr std::size_t kLongestRemark = 6;
  if (from < 3 || !is_mark_token(tokens[from - 1], ")")) return std::nullopt;
  std::size_t open = from - 2;
  while (open > 0 && from - open <= kLongestRemark && tokens[open].kind == TokenKind::Word) --open;
  if (!is_mark_token(tokens[open], "(") || open + 2 == from) return std::nullopt;  // words only, at least one
  return open;
}

// Where the phrase that ends at `at` starts, read on over remarks in brackets among its words ("the
// torsional (shear) one"); a remark that closes the words ("disc (no hole),") ends them.
std::size_t start_over_remarks(const std::vector<Token>& tokens, std::size_t at) {
  std::size_t from = phrase_start(tokens, at);
  while (from < at && tokens[from].kind == TokenKind::Word) {
    const std::optional<std::size_t> open = remark_closing_before(tokens, from);
    if (!open || *open == 0 || tokens[*open - 1].kind != TokenKind::Word) break;
    from = phrase_start(tokens, *open);
  }
  return from;
}

// The words of a value's own phrase: those before it after the last verb ("a thin cylinder ... holds a
// vacuum of 60 kPa"), and none when a question verb stands before it (the words between ask); words
// written right after the value before it are that value's ("a beam 6 m long with a load of 10 kN",
// "8 mm pitch lifts 20 kN"); words after its unit stop at a verb ("2 m length carries a torque").
std::vector<WordPiece> own_words(const ModelWords& words, const WordSet& quantity_words,
                                 const std::vector<std::string>& fillers, const std::vector<Token>& tokens,
                                 std::size_t value) {
  std::size_t from = past_title(quantity_words, tokens, phrase_start(tokens, value), value);
  // "its shear yield strength, 180 MPa": a value set apart by a comma alone right after the words
  // that name its quantity is theirs, unless they are another value's ("5 kN radial load, 600 rpm")
  if (from == value && value >= 2 && is_mark_token(tokens[value - 1], ",")) {
    std::size_t named = start_over_remarks(tokens, value - 1);
    // "(outside is ordinary atmosphere, 101.325 kPa)": an aside's words start after its bracket
    for (std::size_t p = value - 1; p > named && !is_mark_token(tokens[p - 1], ")"); --p)
      if (is_mark_token(tokens[p - 1], "(")) {
        named = p;
        break;
      }
    const bool in_aside = named > 0 && is_mark_token(tokens[named - 1], "(");
    // "the outside is atmospheric, 0.1 MPa": what a clause says its subject is, the value restates
    const bool restated = std::any_of(tokens.begin() + static_cast<std::ptrdiff_t>(named),
                                      tokens.begin() + static_cast<std::ptrdiff_t>(value - 1), [](const Token& t) {
                                        return t.kind == TokenKind::Word && in_word_list(t.lower, COPULAS);
                                      });
    if ((named == 0 || !ends_a_value(tokens, named - 1)) &&
        (in_aside || restated || names_a_quantity(quantity_words, tokens, named, value - 1)))
      from = named;
    // "all I know of it is its shear yield strength, 180 MPa": the name starts after the verb
    for (std::size_t p = from; p + 1 < value; ++p)
      if (tokens[p].kind == TokenKind::Word && in_word_list(tokens[p].lower, COPULAS)) from = p + 1;
  }
  // "rotating beam (uncorrected) endurance limit 300 MPa": a parenthesis inside the words that name
  // the value is theirs; so is one that closes them ("modulus of rupture (flexural strength) 380 MPa")
  while (from <= value && (from == value || tokens[from].kind == TokenKind::Word)) {
    const std::optional<std::size_t> open = remark_closing_before(tokens, from);
    if (!open) break;
    from = phrase_start(tokens, *open);
  }
  const std::optional<std::size_t> before_bracket = named_before_bracket(quantity_words, tokens, value);
  if (before_bracket) from = *before_bracket;
  // "12 kN/m over its full length (E 200 GPa, ...)": a value inside an aside is named after its bracket
  for (std::size_t p = value; p > from && !before_bracket; --p)
    if (is_mark_token(tokens[p - 1], ")")) break;
    else if (is_mark_token(tokens[p - 1], "(")) {
      from = p;
      break;
    }
  // "the rms torque on a 40 mm solid shaft": a value between an article and its noun is that noun's
  if (value > 0 && tokens[value - 1].kind == TokenKind::Word && in_word_list(tokens[value - 1].lower, ARTICLE_WORDS))
    from = value;
  const bool follows_value = from > 0 && ends_a_value(tokens, from - 1);
  bool new_clause = false;  // "..., while the sea around it is at 2 MPa": "while" opens a clause of its own
  const std::size_t subject_clause = clause_on_subject(quantity_words, tokens, value);
  for (std::size_t p = value; p > from; --p) {
    if (p > subject_clause) continue;
    const Token& t = tokens[p - 1];
    // "a mixture in which the partial pressure of hydrogen is 6 bar": "which" after a preposition
    // opens a clause of its own, which names the value, and asks nothing
    const bool relative = p >= 2 && in_word_list(tokens[p - 2].lower, CONNECTOR_WORDS);
    if (t.kind == TokenKind::Word && is_question_verb(t.lower) && !relative) {
      from = value;
      break;
    }
    if (is_reading_verb(words, t)) continue;  // "the vacuum gauge reads 80 kPa": its subject names it
    // "Belt wrapped 180 deg": the verb is the value's own word, and the words before it its subject's
    if (p == value && is_standing_verb(words, t) && !(p >= 2 && ends_a_value(tokens, p - 2))) {
      from = p - 1;
      break;
    }
    if (is_verb_of(words, t) && links_subject_to_value(tokens, p - 1)) continue;
    if (reports_subjects_value(fillers, tokens, p - 1, value)) continue;
    // "the report gives its true fracture strength as 980 MPa": "as" right before the value links the
    // name before it to the value
    if (p == value && t.lower == "as" && p >= 2 && tokens[p - 2].kind == TokenKind::Word && !is_verb_of(words, tokens[p - 2]))
      continue;
    if ((is_verb_of(words, t) && !qualifies_next_noun(words, tokens, p - 1)) || opens_own_clause(t)) {
      from = p;
      new_clause = opens_own_clause(t);
      break;
    }
  }
  // "a 50 kN/m spring with damping 200 N s/m": the words after the value before, up to the first
  // connector, are that value's, unless a clause opener ("while") starts this value's clause. A link
  // to a value ("is", "of about") is one only where nothing but links stand between it and this
  // value: "a 50 kg mass is dropped from 10 mm" ends the mass's words at "is", and "dropped" is the
  // 10 mm's.
  const auto links_this_value = [&](std::size_t p) {
    for (std::size_t q = p; q < value; ++q)
      if (!leads_to_value(tokens[q])) return false;
    return true;
  };
  const bool after_value = follows_value && !new_clause;
  if (after_value)
    for (std::size_t p = from; p < value; ++p)
      if (tokens[p].kind == TokenKind::Word && in_word_list(tokens[p].lower, CONNECTOR_WORDS) &&
          !in_word_list(tokens[p].lower, COMPLEMENT_OPENERS) && !links_this_value(p)) {
        from = p + 1;
        break;
      }
  if (after_value)
    while (from < value && tokens[from].kind == TokenKind::Word &&
           words.sizing.contains(fold_word(bare_lower(tokens[from]))))
      ++from;
  std::vector<WordPiece> out;
  for (WordPiece& piece : word_pieces(tokens, from, value))
    if (says_something(piece.word, tokens[piece.token]) && !is_reading_verb(words, tokens[piece.token]))
      out.push_back(std::move(piece));
  // "4 kN (factored)": a remark of words in parentheses set apart right after the value and its unit
  // is its own ("10 bar(g)" is a unit's mark)
  const std::size_t after = value + unit_or_percent_tokens_after(tokens, value) + 1;
  if (after < tokens.size() && is_mark_token(tokens[after], "(") && tokens[after].space_before) {
    // "(rotating beam, uncorrected)": words, and commas between them; "(nominal, Kf = 1.6 to be
    // applied)": the words before a comma that opens more than words
    std::size_t close = after + 1, last_comma = after;
    while (close < tokens.size() &&
           (tokens[close].kind == TokenKind::Word || (is_mark_token(tokens[close], ",") && close > after + 1))) {
      if (is_mark_token(tokens[close], ",")) last_comma = close;
      ++close;
    }
    const bool closed = close > after + 1 && close < tokens.size() && is_mark_token(tokens[close], ")");
    if (!closed && last_comma > after) close = last_comma;
    if (closed || last_comma > after)
      for (WordPiece& piece : word_pieces(tokens, after + 1, close))
        if (says_something(piece.word, tokens[piece.token])) out.push_back(std::move(piece));
  }
  add_side_said_at(words, tokens, after, out);
  add_side_acted_from(words, tokens, after, out);
  add_loading_kind_after(words, tokens, after, out);
  add_words_after_of(words, tokens, value, after, out);
  add_part_measured_after(words, tokens, value, after, out);
  add_basis_said_after(tokens, after, out);
  // "a 4 kN force pushes along the bracket's own axis": the way a load's own clause says it acts, a
  // phrase of the model's directions with words between its first and its last, is the value's own,
  // as the direction's word
  if (after < tokens.size() && tokens[after].kind == TokenKind::Word &&
      words.plane.fillers.contains(fold_word(bare_lower(tokens[after])))) {
    if (WordPiece direction; direction_said_after(words, tokens, after + 1, direction)) out.push_back(std::move(direction));
    // "1.8 kN/m acting upward": a sense in one word right after
    if (after + 1 < tokens.size() && tokens[after + 1].kind == TokenKind::Word &&
        one_word_sense(words, fold_word(bare_lower(tokens[after + 1]))).has_value())
      for (WordPiece& piece : word_pieces(tokens, after + 1, after + 2)) out.push_back(std::move(piece));
  }
  add_axis_acted_along(words, tokens, after, out);
  // "I = 2.5e7 mm^4 about the strong axis": the line a value is taken about, right after it, is its own
  constexpr std::size_t kLongestLine = 4;
  if (after < tokens.size() && tokens[after].kind == TokenKind::Word && words.plane.about.contains(tokens[after].lower))
    for (std::size_t end = after + 1; end < tokens.size() && end <= after + kLongestLine &&
                                      tokens[end].kind == TokenKind::Word;
         ++end)
      if (words.points.generic.contains(fold_word(bare_lower(tokens[end])))) {
        for (WordPiece& piece : word_pieces(tokens, after + 1, end + 1))
          if (says_something(piece.word, tokens[piece.token])) out.push_back(std::move(piece));
        break;
      }
  // "inside at 2.4 MPa and outside at 0.4 MPa (both absolute)": a remark later in the sentence that
  // says it of all the values is this one's too
  for (std::size_t open = after; open + 2 < tokens.size() && !is_sentence_end(tokens[open]); ++open) {
    if (!is_mark_token(tokens[open], "(") || !in_word_list(tokens[open + 1].lower, ALL_OF_WORDS)) continue;
    std::size_t close = open + 2;
    while (close < tokens.size() && tokens[close].kind == TokenKind::Word) ++close;
    if (close < tokens.size() && is_mark_token(tokens[close], ")") && open != after)
      for (WordPiece& piece : word_pieces(tokens, open + 2, close))
        if (says_something(piece.word, tokens[piece.token])) out.push_back(std::move(piece));
    break;
  }
  const bool after_which = value > 0 && tokens[value - 1].lower == "which";
  if (const auto predicate = predicate_after(words, tokens, after, after_which))
    for (WordPiece& piece : word_pieces(tokens, predicate->first, predicate->second))
      if (says_something(piece.word, tokens[piece.token])) out.push_back(std::move(piece));
  const auto [end, closes] = phrase_end(tokens, value);
  if (!closes) return out;
  for (WordPiece& piece : word_pieces(tokens, value + unit_or_percent_tokens_after(tokens, value) + 1, end)) {
    if (is_verb_of(words, tokens[piece.token])) return out;
    if (says_something(piece.word, tokens[piece.token])) out.push_back(std::move(piece));
  }
  // "25000 cycles per hour": a rate's unit after the words is the value's own
  if (end + 1 < tokens.size() && tokens[end].lower == PER_WORD && tokens[end + 1].kind == TokenKind::Word &&
      (unit_symbol_named(tokens[end + 1].lower) || parse_unit(tokens[end + 1].text).ok()))
    for (WordPiece& piece : word_pieces(tokens, end + 1, end + 2)) out.push_back(std::move(piece));
  return out;
}

}  // namespace mk::ask
