#pragma once
// How far each letter of a text input moved along the alphabet in a text answer.
#include <optional>

#include "figures/document.h"
#include "figures/records.h"

namespace mk::figures {

std::optional<FigureDraft> letter_shift_figure(const FigureContext& context);

}  // namespace mk::figures
