#pragma once
// Pictures of the plane at equal scale on both axes: a two-column matrix input as points, or
// vectors of two entries as arrows from the origin.
#include <optional>
#include <vector>

#include "figures/axes.h"
#include "figures/document.h"
#include "figures/records.h"

namespace mk::figures {

// x and y ranges around the values such that one unit is equally long on both axes of the plot.
std::pair<AxisScale, AxisScale> equal_scale_ranges(const std::vector<double>& xs, const std::vector<double>& ys);

std::optional<FigureDraft> plane_points_figure(const FigureContext& context);

}  // namespace mk::figures
