#pragma once
// Complex answers in the complex plane, with the path each traces while one input is swept.
#include <optional>
#include <vector>

#include "figures/document.h"
#include "figures/records.h"
#include "figures/solve_budget.h"

namespace mk::figures {

// The first of `candidates`, when there is one, is swept.
std::optional<FigureDraft> root_paths_figure(SolveBudget& budget, const FigureContext& context,
                                             const std::vector<SweepCandidate>& candidates);

}  // namespace mk::figures
