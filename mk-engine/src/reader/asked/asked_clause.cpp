#include "asked/asked_clause.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

#include "asked/asked_output.h"
#include "asked/asked_words.h"
#include "placement/fit_stage.h"
#include "placement/stated_zeros.h"
#include "text/utf8.h"
#include "tokens/text_readers.h"
#include "asked/wanted_unit.h"
#include "words/reader_words.h"
#include "words/words.h"

namespace mk::ask {
namespace {

// Marks that may stand between a question's last value and the words that close it.
constexpr std::array<std::string_view, 5> CLOSING_MARKS = {":", ",", ";", ".", "-"};
// Marks that end one clause of a question and open the next.
constexpr std::array<std::string_view, 6> CLAUSE_END_MARKS = {":", ",", ";", ".", "?", "!"};

using Span = std::pair<std::size_t, std::size_t>;  // [from, to) in the question's words

bool is_mark(const Token& t, const auto& marks) { return t.kind == TokenKind::Symbol && in_word_list(t.text, marks); }

// Whether the word at `i` ends a clause: one of its marks, or a dash with space on both sides
// ("load 200 N - deflection?", an em dash as typed).
bool ends_clause(const std::vector<Token>& words, std::size_t i) {
  if (is_mark(words[i], CLAUSE_END_MARKS) || is_arrow_end(words, i)) return true;
  return words[i].kind == TokenKind::Symbol && words[i].text == "-" && words[i].space_before && i + 1 < words.size() &&
         words[i + 1].space_before;
}

std::vector<Token> tokens_between(const std::vector<Token>& words, Span span) {
  return std::vector<Token>(words.begin() + static_cast<std::ptrdiff_t>(span.first),
                            words.begin() + static_cast<std::ptrdiff_t>(span.second));
}

// Whether the question says where it asks: after a question verb, or in a short clause of words
// before its final "?". `asked` is find_question_verb of the words.
bool has_asked_span(const std::vector<Token>& words, Span asked) {
  return question_verb_at(words, asked.first) || asked.first > 0;
}

// Whether the clause opens with words that name a quantity, not with a value and its label
// ("load 5 kN", "E = 200 GPa"): its head words run on to a connector or its end.
bool opens_with_a_name(const std::vector<Token>& words, Span clause) {
  const auto [from, to] = clause;
  if (from >= to || in_word_list(bare_lower(words[from]), STATEMENT_OPENERS)) return false;
  std::size_t i = from;
  while (i < to && words[i].kind == TokenKind::Word && !in_word_list(bare_lower(words[i]), CONNECTOR_WORDS)) ++i;
  if (i == from) return false;
  return i == to || (words[i].kind != TokenKind::Number && words[i].text != "=");
}

// The clause, from its first word past the articles ("a", "the"), when it names an output of the
// capability.
std::optional<Span> clause_naming_output(const QuestionIndex& index, const Procedure& p,
                                         const std::vector<Token>& words, Span clause) {
  const ModelWords& mw = index.words;
  while (clause.first < clause.second && words[clause.first].kind == TokenKind::Word &&
         is_lead_filler(mw, bare_lower(words[clause.first])))
    ++clause.first;
  // "Where is the mass at t = 0.2 s?": a clause may open with a word that stands in for a result.
  const bool opens_with_stand_in = clause.first < clause.second && words[clause.first].kind == TokenKind::Word &&
                                   mw.asked.stand_ins.contains(bare_lower(words[clause.first]));
  if (!(opens_with_stand_in || opens_with_a_name(words, clause)) ||
      names_no_output(index, p, tokens_between(words, clause)))
    return std::nullopt;
  return clause;
}

// Whether the words after the token at `before`, up to `end`, are one unit and nothing else.
bool is_unit_alone(const std::vector<Token>& words, std::size_t before, std::size_t end) {
  const std::optional<UnitReading> unit = read_unit_after(words, before);
  return unit && before + 1 + unit->tokens == end;
}

// The last clause, up to a final "?": it may hold values ("life in hours at 90% reliability?").
std::optional<Span> last_asked_clause(const QuestionIndex& index, const Procedure& p, const std::vector<Token>& words) {
  std::size_t q = words.size();
  while (q > 0 && words[q - 1].kind == TokenKind::Symbol && words[q - 1].text != "?") --q;
  if (q == 0 || words[q - 1].text != "?") return std::nullopt;
  std::size_t from = q - 1;
  while (from > 0 && !ends_clause(words, from - 1)) --from;
  // "whirling speed, rad/s?": a unit alone after a comma is the unit the result is wanted in; the
  // clause before it says what is asked
  if (from > 1 && words[from - 1].text == "," && is_unit_alone(words, from - 1, q - 1))
    for (--from; from > 0 && !ends_clause(words, from - 1);) --from;
  if (from == 0) return std::nullopt;
  return clause_naming_output(index, p, words, {from, q - 1});
}

// Whether every word of the opening title is a word of the capability's name ("Belt friction").
bool title_names_capability(const ModelWords& mw, const Procedure& p, const std::vector<Token>& title) {
  const WordSet name = word_set(index_words(p.name));
  bool any = false;
  for (const Token& t : title)
    for (const std::string& part : hyphen_parts(bare_lower(t))) {
      if (part.empty() || is_stop_word(part)) continue;
      if (!has_word_form(mw, name, part)) return false;
      any = true;
    }
  return any;
}

// "Belt friction: tight side tension with slack side 400 N, ...": after a title that names the
// capability, the next clause.
std::optional<Span> clause_after_title(const QuestionIndex& index, const Procedure& p,
                                       const std::vector<Token>& words) {
  std::size_t colon = 0;
  while (colon < words.size() && words[colon].kind == TokenKind::Word) ++colon;
  if (colon == 0 || colon == words.size() || words[colon].text != ":") return std::nullopt;
  if (!title_names_capability(index.words, p, tokens_between(words, {0, colon}))) return std::nullopt;
  std::size_t end = colon + 1;
  while (end < words.size() && !ends_clause(words, end)) ++end;
  return clause_naming_output(index, p, words, {colon + 1, end});
}

// The question as words, with the numbers that label a part ("in part 1") as written: they say
// which result is asked even when the reading took them as the part's name.
std::vector<Token> with_part_labels(const FitState& s) {
  std::vector<Token> words = s.asked.words;
  for (std::size_t i = 0; i < words.size() && i < s.subject.tokens.size(); ++i)
    if (words[i].kind == TokenKind::Number && words[i].text.empty() && is_part_label(s.subject.tokens, i))
      words[i] = s.subject.tokens[i];
  return words;
}

// Whether the words of a clause before its first connector ("at", "of", ...) hold a word by which
// the model names a quantity: the clause then asks for a result, even one this capability lacks,
// and a word after that noun ("Max shear stress overall?") does not make it a closing remark.
bool head_names_a_quantity(const QuestionIndex& index, const std::vector<Token>& words, Span clause) {
  for (std::size_t i = clause.first;
       i < clause.second && words[i].kind == TokenKind::Word && !in_word_list(bare_lower(words[i]), CONNECTOR_WORDS); ++i) {
    const std::vector<std::string> pieces = hyphen_parts(bare_lower(words[i]));
    if (!pieces.empty() && index.quantity_words.contains(fold_word(pieces.back()))) return true;
  }
  return false;
}

// "Goodman: sa = ..., Sut = 600 MPa. Wobble?": a word of the clause the capability's document does not
// hold (word_not_of_document). Such a clause asks for something, if nothing this capability gives; it
// does not merely close the question.
bool holds_a_word_not_of(const QuestionIndex& index, const Procedure& p, const std::vector<Token>& words, Span clause) {
  return word_not_of_document(index, p, words, clause).has_value();
}

// Whether the clause writes a symbol: a word in a letter outside the Latin alphabet ("τxy"), or one
// with a prime right after it ("sx'"). A closing symbol asks for a result, though not by its name.
bool writes_a_symbol(const std::vector<Token>& words, Span clause) {
  for (std::size_t i = clause.first; i < clause.second && i < words.size(); ++i) {
    if (words[i].kind != TokenKind::Word) continue;
    if (std::ranges::any_of(words[i].text, [](char c) { return static_cast<unsigned char>(c) >= 0x80; })) return true;
    if (i + 1 < words.size() && words[i + 1].text == "'" && !words[i + 1].space_before) return true;
  }
  return false;
}

// "Plane stress: σx = 90 MPa, ..., θ = 25°. σy'?": a symbol alone before the closing "?", in a
// sentence of its own, is what is asked.
std::optional<Span> closing_symbol_asked(const std::vector<Token>& words) {
  constexpr std::size_t kLongestSymbol = 4;  // "τx'y'": letters and primes
  std::size_t end = words.size();
  while (end > 0 && words[end - 1].kind == TokenKind::Symbol && words[end - 1].text == "?") --end;
  if (end == words.size()) return std::nullopt;
  std::size_t from = end;
  while (from > 0 && !is_mark(words[from - 1], SENTENCE_END_MARKS) && end - from < kLongestSymbol + 1) --from;
  if (from == 0 || from == end || end - from > kLongestSymbol || !is_mark(words[from - 1], SENTENCE_END_MARKS))
    return std::nullopt;
  const bool only_symbol = std::all_of(words.begin() + static_cast<std::ptrdiff_t>(from),
                                       words.begin() + static_cast<std::ptrdiff_t>(end), [](const Token& t) {
                                         return t.kind == TokenKind::Word || (t.kind == TokenKind::Symbol && t.text == "'");
                                       });
  if (!only_symbol || !writes_a_symbol(words, {from, end})) return std::nullopt;
  return Span{from, end};
}

// "Lowest natural frequency of a spring-mass chain: masses ..., fixed-free?": with no question
// verb, a final clause that names no result only closes the question; the opening clause, when it
// names one, says what is asked. `asked` is find_question_verb of the words.
std::optional<Span> opening_clause_before_bare_end(const QuestionIndex& index, const Procedure& p,
                                                   const std::vector<Token>& words, Span asked) {
  const auto [verb, end] = asked;
  if (verb == 0 || question_verb_at(words, verb)) return std::nullopt;
  if (!names_no_output(index, p, tokens_between(words, {verb, end}))) return std::nullopt;
  if (head_names_a_quantity(index, words, {verb, end})) return std::nullopt;  // "Slope at the prop?"
  // "... 45 deg. Wobble?": a sentence of its own that asks something this capability does not hold
  if (is_mark(words[verb - 1], SENTENCE_END_MARKS) && holds_a_word_not_of(index, p, words, {verb, end}))
    return std::nullopt;
  std::size_t stop = 0;
  while (stop < words.size() && !ends_clause(words, stop)) ++stop;
  if (stop >= verb) return std::nullopt;
  return clause_naming_output(index, p, words, {0, stop});
}

// "Stress cycles from 20 to 180 MPa; Goodman safety factor, with Se = 150 MPa ...?": with no
// question verb, the clause of words alone nearest the last "?" in its sentence that names an
// output says what is asked, before the question's opening words; so in "Major principal stress?
// Mohr's circle for sx = ...", where a sentence that states the values comes after it.
std::optional<Span> last_clause_naming_output(const QuestionIndex& index, const Procedure& p,
                                              const std::vector<Token>& words) {
  const auto mark = std::ranges::find_if(words.rbegin(), words.rend(), [](const Token& t) {
    return t.kind == TokenKind::Symbol && t.text == "?";
  });
  if (mark == words.rend()) return std::nullopt;
  std::size_t end = static_cast<std::size_t>(words.rend() - mark) - 1;
  // "design life 20000 h at 720 rpm": a noun right before a number names a stated value, not the
  // result ("torque for each of 8 bolts" asks)
  const auto states_a_value = [&](std::size_t from, std::size_t to) {
    std::size_t k = from;
    while (k < to && words[k].kind == TokenKind::Word) ++k;
    return k > from && k < to && words[k].kind == TokenKind::Number && !is_stop_word(words[k - 1].lower) &&
           !in_word_list(words[k - 1].lower, CONNECTOR_WORDS);
  };
  while (end > 0) {
    std::size_t from = end;
    while (from > 0 && !ends_clause(words, from - 1)) --from;
    if (from < end && !states_a_value(from, end))
      if (auto clause = clause_naming_output(index, p, words, {from, end})) return clause;
    if (from == 0 || is_mark(words[from - 1], SENTENCE_END_MARKS)) break;
    end = from - 1;
  }
  return std::nullopt;
}

// "Stress between 250 and 50 MPa; Soderberg factor with Se = 220 MPa": with no question verb and
// no "?", a later sentence whose opening clause names an output says what is asked, not the
// opening words that describe the load.
std::optional<Span> last_sentence_naming_output(const QuestionIndex& index, const Procedure& p,
                                                const std::vector<Token>& words) {
  std::size_t end = words.size();
  while (end > 0 && words[end - 1].kind == TokenKind::Symbol) --end;
  std::size_t from = end;
  while (from > 0 && !is_mark(words[from - 1], SENTENCE_END_MARKS)) --from;
  if (from == 0 || from == end) return std::nullopt;
  std::size_t clause_end = from;
  while (clause_end < end && !ends_clause(words, clause_end)) ++clause_end;
  if (!clause_naming_output(index, p, words, {from, clause_end})) return std::nullopt;
  return clause_naming_output(index, p, words, {from, end});
}
// "..., a 6 kN load 2 m from the fixed end: deflection under the load": with no "?", a closing
// clause of words alone after a colon that names an output says what is asked.
std::optional<Span> closing_clause_after_colon(const QuestionIndex& index, const Procedure& p,
                                               const std::vector<Token>& words) {
  std::size_t end = words.size();
  while (end > 0 && words[end - 1].kind == TokenKind::Symbol && words[end - 1].text != ":") --end;
  std::size_t from = end;
  while (from > 0 && words[from - 1].kind == TokenKind::Word) --from;
  if (from == 0 || from == end || words[from - 1].text != ":") return std::nullopt;
  return clause_naming_output(index, p, words, {from, end});
}

// "Resultant of three concurrent forces: 300 N at 0 deg, ... (angles from +x)": with no "?", an
// opening title of words alone before a colon that names an output says what is asked; the
// remarks on the values after it do not.
std::optional<Span> opening_title_naming_output(const QuestionIndex& index, const Procedure& p,
                                                const std::vector<Token>& words) {
  if (std::ranges::any_of(words, [](const Token& t) { return t.text == "?"; })) return std::nullopt;
  std::size_t colon = 0;  // "three" of the title may be read as a number
  while (colon < words.size() && (words[colon].kind == TokenKind::Word || words[colon].kind == TokenKind::Number)) ++colon;
  if (colon == 0 || colon == words.size() || words[colon].text != ":") return std::nullopt;
  return clause_naming_output(index, p, words, {0, colon});
}
}  // namespace


bool piece_not_of_document(const QuestionIndex& index, std::size_t doc, std::string_view piece) {
  const std::string f = fold_word(piece);
  if (text::count_chars(f) < kWordChars || is_stop_word(f) || is_unit_word(piece) || index.words.neutral.contains(f) ||
      !std::ranges::all_of(f, [](char c) { return c >= 'a' && c <= 'z'; }))
    return false;
  return !doc_has_word_form(index, doc, f);
}

std::optional<std::size_t> word_not_of_document(const QuestionIndex& index, const Procedure& p,
                                                const std::vector<Token>& words, Span clause) {
  const auto doc = document_of(index, p.key);
  if (!doc) return std::nullopt;
  for (std::size_t i = clause.first; i < clause.second; ++i) {
    if (words[i].kind != TokenKind::Word) continue;
    for (const std::string& piece : hyphen_parts(bare_lower(words[i])))
      if (piece_not_of_document(index, *doc, piece)) return i;
  }
  return std::nullopt;
}

Span closing_span(const std::vector<Token>& words) {
  std::size_t end = words.size();
  while (end > 0 && words[end - 1].kind == TokenKind::Symbol) --end;
  std::size_t start = end;
  while (start > 0 && words[start - 1].kind == TokenKind::Word) --start;
  if (start == end || start == 0) return {0, 0};
  std::size_t before = start - 1;
  if (is_mark(words[before], CLOSING_MARKS) && before > 0) --before;
  if (words[before].kind != TokenKind::Number) return {0, 0};
  return {start, end};
}

std::vector<Token> closing_words(const std::vector<Token>& words) { return tokens_between(words, closing_span(words)); }

Span where_asked(const QuestionIndex& index, const Procedure& procedure, const std::vector<Token>& words) {
  const Span whole{0, words.size()};
  const Span asked = find_question_verb(words);
  if (auto symbol = closing_symbol_asked(words)) return *symbol;
  if (auto clause = opening_clause_before_bare_end(index, procedure, words, asked)) return *clause;
  if (has_asked_span(words, asked)) return whole;
  if (auto clause = last_asked_clause(index, procedure, words)) return *clause;
  if (auto clause = clause_after_title(index, procedure, words)) return *clause;
  if (auto clause = last_clause_naming_output(index, procedure, words)) return *clause;
  if (auto clause = last_sentence_naming_output(index, procedure, words)) return *clause;
  if (auto clause = closing_clause_after_colon(index, procedure, words)) return *clause;
  if (auto clause = opening_title_naming_output(index, procedure, words)) return *clause;
  if (!names_no_output(index, procedure, words)) return whole;
  const Span closing = closing_span(words);
  if (closing.first < closing.second && !names_no_output(index, procedure, tokens_between(words, closing)))
    return closing;
  return whole;
}
namespace {


// Whether the tokens from `at` are the words of the text, one by one.
bool written_at(const std::vector<Token>& tokens, std::size_t at, const std::vector<Token>& words) {
  if (words.empty() || at + words.size() > tokens.size()) return false;
  for (std::size_t k = 0; k < words.size(); ++k)
    if (tokens[at + k].lower != words[k].lower) return false;
  return true;
}

// "ground surface", "axial loading": a choice the question states, with its input's noun after it,
// is written as commas, so that each word keeps its place.
std::vector<Token> with_stated_choices_blanked(const FitState& s, std::vector<Token> tokens) {
  for (const InputSpec& in : s.subject.procedure.inputs) {
    if (in.choices.empty()) continue;
    const std::vector<std::string>& meaning = s.subject.texts.of(s.subject.procedure, in).meaning_words;
    for (const std::string& choice : in.choices) {
      const std::vector<Token> words = tokenize(choice);
      for (std::size_t at = 0; at < tokens.size(); ++at) {
        if (!written_at(tokens, at, words)) continue;
        std::size_t end = at + words.size();
        if (end < tokens.size() && tokens[end].kind == TokenKind::Word &&
            std::ranges::find(meaning, fold_word(bare_lower(tokens[end]))) != meaning.end())
          ++end;
        for (std::size_t k = at; k < end; ++k) blank_as_comma(tokens[k]);
      }
    }
  }
  return tokens;
}

// The words the asked clause is looked for in: a zero ("no shear") or a choice ("ground surface")
// the question states asks for nothing, nor does a closing remark on the unit wanted.
const std::vector<Token>& words_that_may_ask(FitState& s) {
  if (!s.asked.may_ask) {
    std::vector<Token> words =
        with_stated_choices_blanked(s, with_stated_zeros_blanked(s.subject.index.words, with_part_labels(s)));
    if (const auto remark = unit_remark_at_end(words))
      words.erase(words.begin() + static_cast<std::ptrdiff_t>(remark->open),
                  words.begin() + static_cast<std::ptrdiff_t>(remark->close + 1));
    s.asked.may_ask = std::move(words);
  }
  return *s.asked.may_ask;
}
}  // namespace


namespace {

// "L10 life, hours?": a unit alone after a comma that closes the clause is the unit the result is
// wanted in, read as "L10 life in hours?" (one token for one, so the clause keeps its places).
void read_closing_unit_as_wanted(std::vector<Token>& clause) {
  constexpr std::size_t kLongestUnit = 7;  // tokens, as the unit reader reads them
  std::size_t end = clause.size();
  while (end > 0 && clause[end - 1].kind == TokenKind::Symbol && clause[end - 1].text != ",") --end;
  for (std::size_t comma = end; comma-- > 1 && end - comma <= kLongestUnit + 1;) {
    if (clause[comma].kind == TokenKind::Number) return;
    if (clause[comma].text != ",") continue;
    if (clause[comma - 1].kind != TokenKind::Word || comma + 1 >= end) return;
    const std::optional<UnitReading> unit = read_unit_after(clause, comma);
    if (unit && comma + 1 + unit->tokens == end) clause[comma] = Token{"in", "in", clause[comma].number, true, TokenKind::Word};
    return;
  }
}

}  // namespace

void ask_in(FitState& s, Span span) {
  s.asked.clause = tokens_between(words_that_may_ask(s), span);
  read_closing_unit_as_wanted(*s.asked.clause);
  s.asked.span = span;
  s.asked.phrase.reset();
  s.asked.place.reset();
  s.asked.verb.reset();
  s.asked.asking.reset();
}

const std::vector<Token>& asked_clause(FitState& s) {
  if (!s.asked.clause) ask_in(s, where_asked(s.subject.index, s.subject.procedure, words_that_may_ask(s)));
  return *s.asked.clause;
}

const NounPhrase& asked_clause_phrase(FitState& s) {
  if (!s.asked.phrase) s.asked.phrase = asked_phrase(s.subject.index.words, asked_clause(s));
  return *s.asked.phrase;
}

Span asked_clause_verb(FitState& s) {
  if (!s.asked.verb) s.asked.verb = find_question_verb(asked_clause(s));
  return *s.asked.verb;
}

Span asked_clause_place(FitState& s) {
  if (!s.asked.place) s.asked.place = asked_place_tokens(s.subject.index.words, asked_clause(s));
  return *s.asked.place;
}


// Whether an output's meaning writes the word and the number together ("rotor 1" of "distance of
// the node from rotor 1"): the number there labels the part the result is of.
bool output_names_label(const CapabilityTexts& texts, std::string_view word, std::string_view number) {
  return std::ranges::any_of(texts.output_labels, [&](const std::pair<std::string, std::string>& label) {
    return label.second == number && label.first == word;
  });
}

}  // namespace mk::ask
