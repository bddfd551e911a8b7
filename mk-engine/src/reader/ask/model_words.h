#pragma once
// The words a model teaches its question reader, read once from the "words" of the model's terms
// when the question index is built. The reader's stages hold the mechanism (how a word that says
// a value is a diameter, or a point a position is measured from, is used); which words say so is
// the model's. A model that brings no words gets a reader that reads values by symbol, unit and
// the words of its capabilities' own texts only.
#include <string>
#include <string_view>
#include <vector>

#include "ask/word_set.h"
#include "json/value.h"

namespace mk::ask {

struct ModelWords {
  // Words that name the same thing in a question: each word of a group stands for every other
  // ("largest" for "maximum", "disc" for "disk", "rectangle" for "rectangular").
  WordMap<std::vector<std::string>> same;
};

// The words under "words" of a model's terms. Entries of the wrong shape are passed over: a model
// whose words are missing or malformed gets fewer words, never a failure.
ModelWords read_model_words(const json::Value& terms);

}  // namespace mk::ask
