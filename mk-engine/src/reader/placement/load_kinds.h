#pragma once
// A load's kind as the question gives it. A total load said to be spread over the span ("15 kN
// spread evenly along it", "a uniformly distributed load totalling 60 kN") is never a point load:
// it goes to a uniform load per unit length of the capability as total / span, and the reading
// says so, or it stays unread.
#include <vector>

#include "pack/model.h"
#include "placement/context_words.h"
#include "placement/fit_stage.h"
#include "units/dimension.h"

namespace mk::ask {

// Whether the words written around a value say it is spread over a length.
bool says_spread(const ModelWords& words, const std::vector<ContextWord>& written);

// Whether an input of this dimension is a load per unit length of a load of `total`'s dimension,
// uniform along the span by its meaning.
bool takes_spread_total(const ModelWords& words, const InputSpec& input, const Dimension& input_dim,
                        const Dimension& total);

// After every value is placed: each spread total placed on a load per unit length is divided by
// the span, or refused (taken away, still needed).
void read_spread_loads(FitState& s);

// A load per unit length its own words lay on part of the member only ("2 kN/m over half its
// length", "a partial UDL") is refused: the capability's load lies along the whole member.
void refuse_partial_loads(FitState& s);

}  // namespace mk::ask
