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

// How a load per unit length is said to lie along a span.
struct LoadWords {
  // Said of a load that lies evenly along a length ("UDL", "uniformly distributed", "spread
  // evenly"), each word standing for the others; in an input's meaning, the input is such a load.
  WordSet uniform;
  // With the uniform words, said of a total load that lies along a length ("a load distribution").
  WordSet spread;
  WordSet varying;  // said of a load per unit length that varies ("triangular", "linearly")
};

struct ModelWords {
  // Words that name the same thing in a question: each word of a group stands for every other
  // ("largest" for "maximum", "disc" for "disk", "rectangle" for "rectangular").
  WordMap<std::vector<std::string>> same;
  LoadWords loads;
};

// The words under "words" of a model's terms. Entries of the wrong shape are passed over: a model
// whose words are missing or malformed gets fewer words, never a failure.
ModelWords read_model_words(const json::Value& terms);

}  // namespace mk::ask
