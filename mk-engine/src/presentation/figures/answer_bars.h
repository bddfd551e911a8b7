#pragma once
// Bar charts drawn straight from the first solve's answer: the single numbers of one unit side
// by side, and a table of named numbers.
#include <cstddef>
#include <optional>

#include "figures/document.h"
#include "figures/records.h"

namespace mk::figures {

// One bar per single-number answer of the largest unit group, when it has at least
// `least_group` members.
std::optional<FigureDraft> values_side_by_side_figure(const FigureContext& context, std::size_t least_group);

// One bar per named number of the first answer that is an object of such numbers (not a complex
// number), with at least `least` of them.
std::optional<FigureDraft> named_values_figure(const FigureContext& context, std::size_t least);

}  // namespace mk::figures
