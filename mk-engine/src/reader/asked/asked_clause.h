#pragma once
// Where a question says what it asks of one capability. The words that name the asked result
// are read there, and only there: the asked output, the checks of the asked words, and the words
// that ask rather than describe a value all look at the same clause, so a word that describes
// the object ("Steel frame on isolators: transmissibility ...?") is never taken for what is asked.
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "index/question_index.h"
#include "pack/model.h"
#include "tokens/token.h"
#include "words/model_words.h"
#include "words/reader_words.h"
#include "words/words.h"

namespace mk::ask {

// [from, to): a run of the question's words.
using Span = std::pair<std::size_t, std::size_t>;

// Whether the capability's document (document_of) does not hold the word piece, of those long enough
// to name something and none the model lists as saying nothing.
bool piece_not_of_document(const QuestionIndex& index, std::size_t doc, std::string_view piece);
// The token of the first word of the clause the capability's document does not hold, of those long
// enough to name something and none the model lists as saying nothing ("Wobble", "continuous" of a
// simply supported beam); none when the document holds every one.
std::optional<std::size_t> word_not_of_document(const QuestionIndex& index, const Procedure& p,
                                                const std::vector<Token>& words, Span clause);

// The words that close a question after its last value, and a mark ("Thin cylinder p=1.2MPa
// r=400mm t=6mm hoop stress"); empty when the question does not end so.
Span closing_span(const std::vector<Token>& words);
std::vector<Token> closing_words(const std::vector<Token>& words);

// The tokens that say what the question (as words, its stated values blanked) asks of the
// capability: the whole question when it has a question verb or ends with a short asked clause;
// otherwise the first of these that names one of the capability's outputs: its last clause before
// "?" ("...: life in hours at 90% reliability?"), the clause after a title made of the
// capability's own name ("Belt friction: tight side tension with ..."), the
// clause of words alone nearest the final "?" in its sentence ("...; Goodman safety factor, with Se
// = 150 MPa?"), its opening words, the words after its last value; else the whole question.
Span where_asked(const QuestionIndex& index, const Procedure& procedure, const std::vector<Token>& words);

// Where the words said of the asked result itself end, read from `from` up to `end`: at the first
// value, "=", "," or ";", or at a word of `ends` that goes on to describe the object ("with", ...).
template <std::size_t N>
std::size_t said_of_result_end(const std::vector<Token>& tokens, std::size_t from, std::size_t end,
                               const std::array<std::string_view, N>& ends) {
  std::size_t i = from;
  for (; i < end && i < tokens.size(); ++i) {
    const Token& t = tokens[i];
    if (t.kind == TokenKind::Number || t.kind == TokenKind::List || t.text == "=" || t.text == "," || t.text == ";")
      break;
    if (t.kind == TokenKind::Word && in_word_list(bare_lower(t), ends)) break;
  }
  return i;
}

// The fit's part that says what the question asks of the capability. The placement stage writes
// the question as words (blank_stated_values) and the words of the asked noun (place_numbers), and
// reads the asked clause (keep_asked_labels); the second stage reads the results asked
// (read_asked_outputs) and the words its checks of them share (fit_capability.cpp).
struct AskedState {
  // The question as words: the tokens with every stated value, its symbol and "=", and the unit
  // or "%" written after any number turned into blank numbers, so no part of a value is read
  // as a word of what is asked.
  std::vector<Token> words;
  // Where the question says what it asks of this capability (where_asked): read once the stated
  // values are blanked.
  std::optional<std::vector<Token>> clause;
  std::optional<std::vector<Token>> may_ask;  // the words the asked clause is looked for in, read once
  std::optional<NounPhrase> phrase;           // the clause's asked phrase (asked_phrase), read once
  std::optional<Span> place;                  // where the clause says the result is (asked_place_tokens), read once
  std::optional<Span> verb;                   // the clause's question verb and sentence end (find_question_verb), read once
  // The clause's words from its question verb to the end of that sentence, read once for the checks
  // of the asked place (asked_place_checks.cpp).
  std::optional<std::vector<Token>> asking;
  Span span;                                  // its place in `words`
  // The folded words of the noun phrase the question asks for, read before the numbers are placed
  // (place_numbers): they name the result, not a value they stand near ("the hoop stress in a
  // cylinder of 500 mm radius").
  WordSet noun_words;
  // The outputs asked for when the question asks for several at once (then there is no target).
  std::vector<std::string> outputs;
  std::optional<std::string> leading_output;  // the one of those the answer leads with
  // The words of the asked result, read once the result is read, for the checks of the asked
  // words (asked_checks.cpp).
  std::optional<WordSet> own_result_words;
  std::optional<WordSet> own_words;  // the capability's own words (asked_checks.cpp)
  // The words of the asked result and the capability's own words as read: the index's, read once
  // per model, or those above when the question adds to them.
  const WordSet* own_result = nullptr;
  const WordSet* own = nullptr;
};

// The reading asks where the span says: its words are the asked clause (asked_clause, fit_stage.h).
struct FitState;
void ask_in(FitState& state, Span span);

// Whether an output's meaning writes the word and the number together ("rotor 1" of "distance of
// the node from rotor 1"): the number there labels the part the result is of.
bool output_names_label(const CapabilityTexts& texts, std::string_view word, std::string_view number);

}  // namespace mk::ask
