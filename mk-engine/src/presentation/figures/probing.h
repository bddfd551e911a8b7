#pragma once
// Before any sweep: a few trial solves around each candidate's entered value find out whether the
// answer reacts to it, how strongly and over what kind of range. Candidates that move nothing are
// dropped; the rest come back strongest first, each with what its sweep plots and shades.
#include <vector>

#include "figures/records.h"
#include "figures/solve_budget.h"

namespace mk::figures {

std::vector<SweepCandidate> probe_candidates(SolveBudget& budget, const FigureContext& context,
                                             std::vector<SweepCandidate> candidates);

}  // namespace mk::figures
