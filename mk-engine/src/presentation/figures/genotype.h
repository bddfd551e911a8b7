#pragma once
// How the answer depends on genotypes written as text inputs ("AaBb"): a bar per genotype of
// each gene of the last such input, and a grid crossing the first gene of the first two.
#include <vector>

#include "figures/document.h"
#include "figures/records.h"
#include "figures/solve_budget.h"

namespace mk::figures {

std::vector<FigureDraft> genotype_figures(SolveBudget& budget, const FigureContext& context);

}  // namespace mk::figures
