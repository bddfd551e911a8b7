#pragma once
// A categorical answer over a grid of combinations of two numeric inputs.
#include <optional>

#include "figures/document.h"
#include "figures/records.h"
#include "figures/solve_budget.h"

namespace mk::figures {

// Candidate a runs across, b up; a's shade_by names the categorical answer.
std::optional<FigureDraft> input_grid_figure(SolveBudget& budget, const FigureContext& context,
                                             const SweepCandidate& a, const SweepCandidate& b);

}  // namespace mk::figures
