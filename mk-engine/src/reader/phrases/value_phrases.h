#pragma once
// Each stated value read with its own phrase: the words bound to it, before it back to a clause
// boundary or the previous value, after it up to the next value or a clause word, and the noun it
// stands in apposition to ("a solid shaft (radius 30 mm)"). A phrase names the quantities the
// model's words give it ("modulus of rigidity", "peak-to-peak", "stroke"), or none ("E = 200 GPa").
#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "index/question_index.h"
#include "phrases/value_terms.h"
#include "tokens/token.h"

namespace mk::ask {

struct ValuePhrase {
  std::vector<std::size_t> quantities;  // the quantities its words name, in question order
  std::size_t first = 0, last = 0;      // the tokens of those words
  std::vector<std::string> subjects;    // the folded nouns the value may be said of, nearest first
  std::string part_size;                // "diameter" of "an 80 mm shaft": the size a part's noun implies
  int extreme = 0;                      // +1 for a value its words name a maximum, -1 a minimum
  std::string compound;                 // "mean diameter": the words of a compound its quantity qualifies
  LoadKind load = LoadKind::Unsaid;     // how its words say a load lies along a length
  std::size_t load_word = 0;            // the token of the word that says so
  // "second moment of area of a rectangle 40 mm": the folded words of a quantity named before it
  // that its unit says it is not; they name what is asked, not this value
  std::vector<std::string> not_named;
  // Its own words, folded, each with its token: those before it back to where its phrase starts or
  // to the last word that opens a clause of its own ("a 2 m beam with a point load of 10 kN"), and
  // those after its unit that end its clause ("0.04 mm measured on the diameter"). Words that say
  // nothing (articles, connectors, fillers) are left out.
  std::vector<WordPiece> own;
};

struct ValuePhrases {
  std::vector<ValuePhrase> at;  // one per token; a value's phrase at the value's token
  // The tokens [first, end) of the sentence that asks (the whole question where none does): the words
  // of the asked result say nothing of a value there only.
  std::pair<std::size_t, std::size_t> asking_sentence{0, static_cast<std::size_t>(-1)};
  bool in_asking_sentence(std::size_t token) const {
    return token >= asking_sentence.first && token < asking_sentence.second;
  }
  WordSet said;                 // every folded word piece of the question
  WordSet subjects;             // every noun some value is said of
  // The token_pieces of each token, read once: the readers of shared wholes ask them of the same
  // words for every capability and value.
  std::vector<std::vector<std::string>> pieces;
  // The folded word of each token (fold_word of its bare_lower), empty for a token that is no word,
  // read once: the readers of shared wholes and turning points compare the model's folded runs of
  // words with the same words for every capability.
  std::vector<std::string> folded;
  // Whether each capability, by its key, reads these values (could_read_values, fit_stage.h):
  // every candidate asks it of the same siblings, so each is read once.
  mutable WordMap<bool> read_by;
  // The question's words as written (question_words) and the ends they hold its member by
  // (member_ends): the same for every capability, read when the first fit asks them.
  mutable std::optional<std::vector<std::string>> said_words;
  mutable std::optional<std::optional<std::pair<int, int>>> said_ends;
  // The tokens [first, end) of each sentence that states no value, apart from the one that asks
  // (statements_of_no_value): read when the first fit asks them.
  mutable std::optional<std::vector<std::pair<std::size_t, std::size_t>>> statements;
  // Whether the question writes one of the model's turning points ("top dead centre"), read when the
  // first fit asks: a question that writes none has no value measured from one, whatever the capability.
  mutable std::optional<bool> turning_point_said;
  // The part of a member each token is said of (segment_scopes), read when the first fit asks.
  mutable std::optional<std::vector<int>> segment_scopes;
  // The words of either turning sense the question writes (sense_words), read when first asked.
  mutable std::optional<std::vector<SenseWord>> sense_words;
  // Each run of words that puts something mid-span ("midspan", "the centre of the span"), in order,
  // read when the first fit asks.
  mutable std::optional<std::vector<std::pair<std::size_t, std::size_t>>> midspan_runs;
  // Whether the question counts parts anywhere ("four bolts"), read when the first fit asks.
  mutable std::optional<bool> counts_parts;
  // Whether some word of the question gives a value to each of several parts ("each", "per"), read
  // when the first fit asks.
  mutable std::optional<bool> says_each;
  // Whether the question states a zero in the model's words ("no external pressure"), read when the
  // first fit asks.
  mutable std::optional<bool> says_a_zero;
  // The first and last tokens of each place a wording no reading reads is said, read when the first
  // fit asks.
  mutable std::optional<std::vector<std::pair<std::size_t, std::size_t>>> unread_wording_places;
  // Whether each token writes a unit the model does not know, read when the first fit asks.
  mutable std::optional<std::vector<bool>> unknown_units;

  const ValuePhrase& of(std::size_t value) const;
  bool names_quantity(std::size_t value) const { return !of(value).quantities.empty(); }
};

// `symbols` are the model's numeric inputs' symbols in lower case: one written right before a value
// names it.
// `quantity_words` are the words by which the model names quantities (QuestionIndex).
ValuePhrases read_value_phrases(const ValueTerms& terms, const ModelWords& words, const WordSet& symbols,
                                const WordSet& quantity_words, const std::vector<Token>& tokens);

// Whether the token is a number that states a value: not the power of a unit written before it
// ("2" of "mm^2").
bool is_stated_number(const std::vector<Token>& tokens, std::size_t i);

// Whether the token is the last of a value: its number, or the last token of the unit after it.
bool ends_a_value(const std::vector<Token>& tokens, std::size_t at);

// Whether the token is one of the unit's after a value: "per" of "0.5 newton seconds per metre".
bool within_a_unit(const std::vector<Token>& tokens, std::size_t at);

// The first token of the words bound to the value at `value` from before: back to a clause mark,
// "and", a closing parenthesis, another value or list, or a ":" that does not stand right before it.
std::size_t phrase_start(const std::vector<Token>& tokens, std::size_t value);

// The value at `value` with the words of its phrase, as the question writes them: "modulus of
// rigidity 77 GPa", "120 mm stroke". `span` is the number of unit tokens after the number.
std::string quoted_value(const std::vector<Token>& tokens, const ValuePhrase& phrase, std::size_t value,
                         std::size_t span);

// How a value whose phrase names quantities goes to an input that is the quantities `own` (the
// input's meaning and kind read with the same words) and a load lying as `own_load` says: as it
// is, through a relation the model states, or not at all. A load its words say varies is never a
// load its input's meaning says is uniform, nor the other way round.
struct PhraseAgreement {
  bool fits = true;
  const QuantityRelation* relation = nullptr;  // a scale relation the value is converted by
  bool other_load = false;                     // its words say another kind of load than the input's
};
PhraseAgreement phrase_agreement(const ValueTerms& terms, const ValuePhrase& phrase,
                                 const std::vector<std::size_t>& own, LoadKind own_load, const WordSet& said);

// How an input's meaning says its load lies along a length ("uniform load per unit length").
LoadKind input_load(const LoadWords& loads, const InputSpec& input);

// "'linear load distribution of 6 kN/m' says 'linear', and w is the uniform load per unit length":
// why a value whose words say another kind of load is not the input's. `span` is the number of
// unit tokens after the value.
std::string said_of_another_load(const std::vector<Token>& tokens, const ValuePhrase& phrase, std::size_t value,
                                 std::size_t span, const InputSpec& input);

// The parts an input is said of: the nouns after "of" in its meaning ("hub" of "outer radius of the
// hub"), folded.
std::vector<std::string> input_parts(const InputSpec& input);

// The quantities an input is, by the words of its meaning, else by its kind.
std::vector<std::size_t> input_quantities(const ValueTerms& terms, const InputSpec& input);

// "'modulus of rigidity 77 GPa' is the shear modulus G": what a value's words make it.
std::string named_as(const ValueTerms& terms, const ValuePhrase& phrase, const std::string& quoted);
std::string named_as(const std::string& quoted, const std::string& named);

// Whether the input's meaning names one of the quantities by its own words (its kind aside: "stress
// history" names no stress range).
bool meaning_names_one_of(const ValueTerms& terms, const InputSpec& input, const std::vector<std::size_t>& quantities);

// "the shear modulus G": the quantities a value's words name.
std::string quantities_named(const ValueTerms& terms, const ValuePhrase& phrase);

// Whether one of the folded words is written in the token, whole or at the end of a symbol ("smax",
// "σmin", "s_max").
bool names_one_of(const Token& t, const std::vector<std::string>& words);
// The same of a word token's pieces (token_pieces), read already.
bool names_one_of(const std::vector<std::string>& pieces, const std::vector<std::string>& words);

// "half", "twice" or "0.25 x": how a scale relation's factor reads in a note.
std::string factor_words(double factor);

}  // namespace mk::ask
