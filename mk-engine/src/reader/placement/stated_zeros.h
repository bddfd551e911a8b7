#pragma once
// A zero the question states in the model's words ("no external pressure", "no collar friction",
// "fully reversed bending"): the input it names is zero, and the words that say so are read as
// that, never as words of another value or of what is asked.
#include <vector>

#include "pack/model.h"
#include "placement/fit_stage.h"
#include "tokens/token.h"
#include "words/model_words.h"

namespace mk::ask {

// An input the question says is zero in the model's words ("no external pressure"): zero, with a
// note quoting the words, for each such input without a value.
void read_stated_zeros(FitState& s);

// The tokens without the phrases by which the question says an input is zero: "no" of "no external
// pressure" is read, not a word that changes the meaning unread.
std::vector<Token> without_stated_zeros(const ModelWords& words, const std::vector<Token>& tokens);

// The words of the phrases by which the question says an input is zero, folded: "fully reversed
// bending" says what the mean is, not what the value after it is.
WordSet stated_zero_words(const ModelWords& words, const std::vector<Token>& tokens);

// The tokens with the words that state a zero written as commas, so that each keeps its place.
std::vector<Token> with_stated_zeros_blanked(const ModelWords& words, std::vector<Token> tokens);

}  // namespace mk::ask
