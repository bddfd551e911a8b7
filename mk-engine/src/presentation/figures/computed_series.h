#pragma once
// Lists of numbers a solve returned, drawn as curves against a rising list or entry by entry.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "figures/document.h"
#include "figures/records.h"
#include "json/value.h"

namespace mk::figures {

// 1 to 40 rows of one length 1 to 40, all finite numbers; none for anything else.
std::optional<std::vector<std::vector<double>>> number_rows(const json::Value& v);
// "The computed {}" of a meaning, or "{}, as computed" for one that begins with "the ".
std::string computed_phrase(std::string_view meaning);

std::optional<FigureDraft> computed_series_figure(const FigureContext& context);

}  // namespace mk::figures
