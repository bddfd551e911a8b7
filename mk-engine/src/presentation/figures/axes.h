#pragma once
// The numeric frame of a figure: axis scales, tick values, grid lines, labels and the headline.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "figures/texts.h"

namespace mk::figures {

// The plot area every axis and chart uses.
inline constexpr double kPlotLeft = 96, kPlotRight = 504, kPlotTop = 44, kPlotBottom = 278;
inline constexpr double kPlotWidth = 408, kPlotHeight = 234;

// Maps data values low..high onto pixels from..to, linearly or by their logarithms.
struct AxisScale {
  double low = 0, high = 1, from = 0, to = 1;
  bool log = false;
  double pixel(double v) const;
};

std::vector<double> nice_ticks(const AxisScale& scale);
// 10 to an integer power by repeated squaring.
double power_of_ten(int exponent);

// The x axis label's baseline; bar rows whose category labels take two lines move it lower.
inline constexpr double kXLabelBaseline = 326, kLowXLabel = 333;

void axes_svg(std::string& out, const std::optional<AxisScale>& x, const std::optional<AxisScale>& y,
              const LabelForms& x_label, const LabelForms& y_label, std::string_view headline,
              double x_label_baseline = kXLabelBaseline);

}  // namespace mk::figures
