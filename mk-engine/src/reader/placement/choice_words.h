#pragma once
// Choices and values said in ordinary words rather than as the capability spells them: "a
// spherical vessel" is the sphere, "pinned at both ends" is pinned-pinned, "fixed at the base and
// free at the top" is fixed-free, "the ring is held fixed" gives the ring a speed of zero.
#include <optional>
#include <string>
#include <vector>

#include "pack/model.h"
#include "placement/fit_stage.h"

namespace mk::ask {

// The one choice of `input` the question's words (question_words) say in other words, or none.
std::optional<std::string> choice_said_otherwise(const ModelWords& model_words, const InputSpec& input, const std::vector<std::string>& words);

// "machined and then shot-peened": a state said right after the choice, joined to it by "and" or
// "then", that is no choice of the input; the choice alone is not what the words say. The words from
// the choice to that state and the state, as written, or none.
struct JoinedState {
  std::string said, state;
};
std::optional<JoinedState> state_joined_to_choice(const std::vector<Token>& tokens, const InputSpec& input,
                                                  std::string_view choice);

// "a 0/45/90 rosette": numbers joined by slashes that a choice's meaning writes in brackets
// ("rectangular (0/45/90)") name that choice, and are taken so that no reader places them.
void take_numbers_naming_choices(FitState& s);

// Optional speeds of members the question says are held still ("ring held fixed"): zero.
void read_held_members(FitState& s);

// The damping of a system the question says is undamped ("an undamped isolator"): zero, for each
// damping input (a damping ratio or coefficient) without a value.
void read_undamped(FitState& s);

// "the 2nd bending mode", "the third mode": the mode's place, on an integer input whose meaning names
// the mode ("mode number") and that has no value.
void read_mode_number(FitState& s);

}  // namespace mk::ask
