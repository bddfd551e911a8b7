#pragma once
// The gate a number passes before its words place it on an input: every word of its own phrase is
// a word of that input (its symbol, the words of its meaning and the words the model says stand for
// them), a word of the capability's name or of the parts its inputs are said of, or a word the model
// lists as saying nothing of which quantity is meant ("carries", "steel"). A phrase with any other
// word ("the ultimate shear strength is 400 MPa" for a yield strength) is not placed by its unit:
// it is quoted instead, naming the word that was not read.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "placement/fit_stage.h"

namespace mk::ask {

// A word the model says may stand for a word of the input's meaning ("spring" of a stiffness), or
// a word of a phrase of the quantity the input is ("fully reversed" of an amplitude); `own` is
// input_words of the input.
bool stands_for_input(const FitState& s, const std::string& word, const InputSpec& in, const WordSet& own);

// The first word of the value's own phrase that is no word of the input, or none; the word at the
// token `label` (a symbol written as the value's label) aside.
const WordPiece* word_not_of_input(const FitState& s, std::size_t value, const InputSpec& in,
                                   std::optional<std::size_t> label = std::nullopt);

// Whether one word said of the input's quantity is of the input by the gate above: a word of the
// input, or one that says nothing of which quantity is meant.
bool word_belongs_to_input(const FitState& s, const WordPiece& piece, const InputSpec& in);

// Whether the word says nothing of which quantity any value is ("carries", "steel", "at the
// critical point"): the gate passes it for every input.
bool says_nothing_of_any_quantity(const FitState& s, const std::string& word);

// The input as a reading names it: "the yield strength Sy".
std::string input_named(const InputSpec& in);

// The first word that qualifies a value written against the input's symbol at `symbol` and is no
// word of the input, or none: the word right before the symbol ("shear Sy = 180 MPa"), a remark in
// brackets right after the value ("Sy = 180 MPa (shear)"), or the line it is taken about ("I =
// 2.5e7 mm^4 about the strong axis" of the least second moment of area).
const WordPiece* qualifier_not_of_symbol(const FitState& s, std::size_t symbol, std::size_t value, const InputSpec& in);

// The axis, as a point's side ("horizontal", "vertical"), that the words of an input's meaning say a
// load acts along: by the axis's own word or by a sense along it ("downward" is vertical); 0 for none.
unsigned axis_of_meaning(const FitState& s, const InputSpec& in);
// "the vertical reaction" of a beam whose loads act downward: the word names the axis the
// capability's loads act along, and so that of its reactions.
bool names_the_axis_of_its_loads(const FitState& s, std::string_view word);

// The first word of a phrase that names a quantity ("shear yield strength 210 MPa") that is no word of
// that quantity and says something of which quantity the value is ("shear"), or none.
const WordPiece* word_not_of_quantity(const FitState& s, std::size_t value);

// The value with every word of its own phrase, as the question writes them: "shear yield strength
// 210 MPa". `span` is the number of unit tokens after the value.
std::string quoted_with_own_words(const FitState& s, std::size_t value, std::size_t span);

// "'ultimate shear strength of the material is 400 MPa': 'ultimate' is no word of the yield
// strength Sy": the word that kept the value off the input, or off the quantity `named`.
std::string word_not_read(const FitState& s, std::size_t value, std::size_t span, const WordPiece& word,
                          const InputSpec& in);
std::string word_not_read(const FitState& s, std::size_t value, std::size_t span, const WordPiece& word,
                          const std::string& named);

}  // namespace mk::ask
