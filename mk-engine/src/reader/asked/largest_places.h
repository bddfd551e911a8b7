#pragma once
// The words that name a result as the largest of its kind on the member: "the maximum deflection"
// of a cantilever is the deflection of its free end, where the model says it is largest.
#include <optional>
#include <string>
#include <vector>

#include "placement/member_ends.h"

namespace mk::ask {

// The forms of the word of a largest value ("maximum", "max", "greatest", ...) when the output is
// the result at the place the model says it is largest on a member of these ends; else none.
const std::vector<std::string>* largest_words(const LargestPlaces& at, const std::optional<EndPair>& ends,
                                              const OutputSpec& out);

}  // namespace mk::ask
