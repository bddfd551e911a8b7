#pragma once
// A graph drawn from an edge-list input or an edge-list answer: nodes on an ellipse or at given
// coordinates, weights on the edges, nodes named by the answer filled and by the inputs ringed.
#include <optional>

#include "figures/document.h"
#include "figures/records.h"

namespace mk::figures {

std::optional<FigureDraft> network_figure(const FigureContext& context);

}  // namespace mk::figures
