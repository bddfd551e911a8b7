#pragma once
// Choices and values said in ordinary words rather than as the capability spells them: "a
// spherical vessel" is the sphere, "pinned at both ends" is pinned-pinned, "fixed at the base and
// free at the top" is fixed-free, "the ring is held fixed" gives the ring a speed of zero.
#include <optional>
#include <string>
#include <vector>

#include "pack/model.h"
#include "placement/fit_stage.h"
#include "placement/member_ends.h"

namespace mk::ask {

// "a fixed-fixed beam" read by a capability whose name says a cantilever: the question holds the
// member's ends otherwise than the capability's name does. Not for a capability whose ends are a
// choice it takes.
void check_member_ends(FitState& s, const std::optional<EndPair>& said);

// The one choice of `input` the question's words (question_words) say in other words, or none.
std::optional<std::string> choice_said_otherwise(const ModelWords& model_words, const InputSpec& input, const std::vector<std::string>& words);

// Optional speeds of members the question says are held still ("ring held fixed"): zero.
void read_held_members(FitState& s);

// The damping of a system the question says is undamped ("an undamped isolator"): zero, for each
// damping input (a damping ratio or coefficient) without a value.
void read_undamped(FitState& s);

// An input the question says is zero in the model's words ("no external pressure"): zero, with a
// note quoting the words, for each such input without a value.
void read_stated_zeros(FitState& s);

// The tokens without the phrases by which the question says an input is zero: "no" of "no external
// pressure" is read, not a word that changes the meaning unread.
std::vector<Token> without_stated_zeros(const ModelWords& words, const std::vector<Token>& tokens);

// The words of the phrases by which the question says an input is zero, folded: "fully reversed
// bending" says what the mean is, not what the value after it is.
WordSet stated_zero_words(const ModelWords& words, const std::vector<Token>& tokens);

// The token written as a comma, in its place: words that ask nothing, set aside.
void blank_as_comma(Token& t);

// The tokens with the words that state a zero written as commas, so that each keeps its place.
std::vector<Token> with_stated_zeros_blanked(const ModelWords& words, std::vector<Token> tokens);

}  // namespace mk::ask
