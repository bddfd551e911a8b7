#pragma once
// A word shortened with a point ("max. deflection"): the point ends no sentence.
#include <vector>

#include "tokens/token.h"
#include "words/model_words.h"

namespace mk::ask {

// The tokens without each point written right after a word that the model knows a longer form of,
// beginning with it ("max" of "maximum"), when a word in lower case follows.
std::vector<Token> without_shortening_points(const ModelWords& words, std::vector<Token> tokens);

// "12 bar(a)": a letter in brackets written right after a unit, which the model spells out, read as
// its word ("absolute"); it is still written as the letter.
std::vector<Token> with_unit_marks_spelled(const ModelWords& words, std::vector<Token> tokens);

}  // namespace mk::ask
