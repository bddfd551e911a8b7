#pragma once
// The small readers of a value's words that value_phrases.cpp and phrase_agreement.cpp share.
#include <string_view>
#include <utility>
#include <vector>

#include "phrases/value_phrases.h"
#include "tokens/token.h"

namespace mk::ask {

bool is_mark_token(const Token& t, std::string_view text);
// What each token says of how a load lies: whole ("non-uniform"), by its pieces ("linearly" of
// "linearly-varying"), or with the words after it ("linear load").
std::vector<LoadKind> token_loads(const LoadWords& loads, const std::vector<Token>& tokens);

// The position after the words written right after the value, and whether they end the value's
// clause there (a connector, a mark, the end): words that run on into the next value are its own.
std::pair<std::size_t, bool> phrase_end(const std::vector<Token>& tokens, std::size_t value);

// A dash written apart between a name and its value, as a label's: "Stress range - 240 MPa".
bool is_label_dash(const Token& t);

// Words that may stand between a quantity's name and its value: "modulus of rigidity of 80 GPa",
// "stroke = 120 mm", "the range is about 200 MPa", "stroke - 120 mm".
bool leads_to_value(const Token& t);

// The words of a value's own phrase (ValuePhrase::own), folded, each with its token.
// `quantity_words` are the words by which the model names quantities; `fillers` the participles that
// only report a value ("measured", "taken").
std::vector<WordPiece> own_words(const ModelWords& words, const WordSet& quantity_words,
                                 const std::vector<std::string>& fillers, const std::vector<Token>& tokens,
                                 std::size_t value);

// "a key 10 mm wide, 8 mm high and 50 mm long": the value before this one in a list of sizes, each
// a value and its size word, joined by commas and "and"; `value` itself when there is none. What
// the list's first words name, every size of it is of.
std::size_t size_listed_before(const ModelWords& words, const std::vector<Token>& tokens, std::size_t value);

}  // namespace mk::ask
