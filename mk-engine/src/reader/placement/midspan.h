#pragma once
// A load or a position put at the middle of the span ("a 10 kN load at midspan", "1 m right of
// midspan", "40 kN at midspan and 20 kN at 2 m"): the position is half the span, or half the span
// and the offset, once the span is placed, and the reading says so.
#include <cstddef>
#include <optional>
#include <vector>

#include "pack/model.h"
#include "placement/fit_stage.h"
#include "tokens/token.h"
#include "words/model_words.h"

namespace mk::ask {

// Where the words that put something mid-span start at `at` ("midspan", "the centre of the
// span"): the token after them.
std::optional<std::size_t> midspan_at(const PointWords& points, const std::vector<Token>& tokens, std::size_t at);

// The one position the capability reads along its span when the question puts its load mid-span:
// no stated length is that position ("a 4 m beam with a central load": 4 m is the span).
const InputSpec* position_at_midspan(const FitState& s);

// "a 10 kN load at midspan": the one position the capability reads along its span is half the
// span, and the reading says so; without the span it is not read, and the reading says why.
void read_midspan(FitState& s);

// "a 10 kN load 1 m right of midspan": a value measured to a side from the middle of the span is
// the position's offset from half the span, taken before the numbers are placed.
void read_midspan_offset(FitState& s);

}  // namespace mk::ask
