#pragma once
// The asked words held to the words the capability and the model know.
#include <cstddef>
#include <optional>
#include <string>

#include "placement/fit_stage.h"

namespace mk::ask {

// "the true max shear stress": a word unknown to the capability, where the other asked words name
// several results alike, may be what tells them apart, or ask for another quantity: the reading's
// problem, naming those results, or none.
std::optional<std::string> unknown_word_among_alike(FitState& s, const AskedPhrase& asked, const std::string& word);

// "creep deflection", "inelastic buckling load": the head's word at `i`, before the asked noun, that
// this capability does not know, and that is a word of one other capability alone giving a result of
// the asked one's dimension, or of no capability's document nor any list of the model, may ask for
// another result: the reading's problem, or none.
std::optional<std::string> word_no_capability_knows(FitState& s, const AskedPhrase& asked, std::size_t i);

}  // namespace mk::ask
