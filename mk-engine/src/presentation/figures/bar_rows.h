#pragma once
// Bar charts: category slots along the bottom, one upright bar per series in each slot.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "figures/texts.h"

namespace mk::figures {

struct BarSeries {
  std::string name;                         // shown in the legend
  std::vector<std::optional<double>> values;  // entry k belongs to category k
};

// The body of a bar chart; empty (no axes either) without a category or a present value.
// Highlighted categories take effect only with exactly one series.
std::string bar_rows_svg(const std::vector<std::string>& categories, const std::vector<BarSeries>& series,
                         const std::vector<std::size_t>& highlighted, const LabelForms& x_label,
                         const LabelForms& y_label, std::string_view headline);

}  // namespace mk::figures
