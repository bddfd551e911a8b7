#pragma once
// Tables of numbers as grids of cells shaded by magnitude and coloured by sign.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "figures/document.h"
#include "figures/records.h"

namespace mk::figures {

using NumberRows = std::vector<std::vector<double>>;

// A non-finite entry draws an empty framed cell; small tables show each number.
std::string heat_map_svg(const NumberRows& rows, std::size_t nrows, const std::vector<std::string>& row_labels,
                         const std::vector<std::string>& column_labels, std::string_view headline);

// The first matrix-valued answer (not an edge list), entry by entry.
std::optional<FigureDraft> matrix_heat_map_figure(const FigureContext& context);

}  // namespace mk::figures
