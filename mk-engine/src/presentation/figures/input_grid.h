#pragma once
// A categorical answer over a grid of combinations of two numeric inputs.
#include <optional>

#include "figures/document.h"
#include "figures/records.h"
#include "figures/solve_budget.h"

namespace mk::figures {

// A map over two inputs, or none, with what its solves showed: whether the answer's category
// changes along each input (some row of the grid, or some column, holds two categories).
struct InputGrid {
  std::optional<FigureDraft> draft;
  bool a_moves = false, b_moves = false;
};

// Candidate a runs across, b up; a's shade_by names the categorical answer. A map is drawn only
// when each of the two inputs moves the category: along an input that moves nothing, every
// point of a row has one category and the map shows one input's story twice.
InputGrid input_grid(SolveBudget& budget, const FigureContext& context, const SweepCandidate& a,
                     const SweepCandidate& b);
inline std::optional<FigureDraft> input_grid_figure(SolveBudget& budget, const FigureContext& context,
                                                    const SweepCandidate& a, const SweepCandidate& b) {
  return input_grid(budget, context, a, b).draft;
}

}  // namespace mk::figures
