#pragma once
// The direction a result acts in, as a question says it ("along the axis", "in the radial
// direction") and as the capability's results name it ("longitudinal stress", "hoop stress").
#include <string>
#include <vector>

#include "pack/model.h"
#include "tokens/token.h"
#include "words/model_words.h"
#include "words/word_set.h"

namespace mk::ask {

// Of the outputs named alike, those that act in no other direction than the one the asked words
// say, when the capability's results act in several and one of them in that one; all of them
// otherwise.
std::vector<std::string> narrowed_by_direction(const ModelWords& words, const Procedure& p, std::vector<std::string> named,
                                               const std::vector<Token>& tokens, std::size_t from, std::size_t end);

// Whether the word names the direction the output acts in, and the asked words say that direction
// ("longitudinal" of the longitudinal stress asked "along the axis").
bool direction_said_of(const ModelWords& words, const OutputSpec& out, std::string_view word,
                       const std::vector<Token>& asked);

// The words a question says the directions of the capability's results by, when they act in
// several: words of the asked result, not of something else.
WordSet direction_words_of(const ModelWords& words, const Procedure& p);

}  // namespace mk::ask
