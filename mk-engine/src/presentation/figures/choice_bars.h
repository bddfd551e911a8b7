#pragma once
// The main answer for every choice of a choice or yes/no input, the entered choice highlighted.
#include <optional>

#include "figures/document.h"
#include "figures/records.h"
#include "figures/solve_budget.h"

namespace mk::figures {

// From the first request input, in order, whose choices give differing answers.
std::optional<FigureDraft> choice_bars_figure(SolveBudget& budget, const FigureContext& context);

}  // namespace mk::figures
