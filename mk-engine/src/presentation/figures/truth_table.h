#pragma once
// How an answer depends on true/false values: every combination of up to six variables of an
// assignment or formula input, re-solved and shown as a truth table or a Karnaugh map.
#include <optional>
#include <string>
#include <vector>

#include "figures/document.h"
#include "figures/records.h"
#include "figures/solve_budget.h"

namespace mk::figures {

struct TruthColumn {
  std::string name;
  std::vector<std::optional<double>> values;  // one per row
};

std::optional<FigureDraft> truth_table_figure(SolveBudget& budget, const FigureContext& context);

std::string truth_table_svg(const std::vector<std::string>& variables, const std::vector<TruthColumn>& columns,
                            std::optional<std::size_t> ring, std::string_view headline);
std::string karnaugh_map_svg(const std::vector<std::string>& variables, const std::vector<std::optional<double>>& values,
                             std::optional<std::size_t> ring, std::string_view headline);

}  // namespace mk::figures
