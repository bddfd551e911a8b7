/*
 * Draws grouped bars: a slot for each category, with the bars of the series side by side in it.
 * bar_rows_svg scans the values for their range, value_axis turns that into a scale, and axes_svg
 * draws the frame with no x scale, since the category names take the place of x ticks. The bars
 * and their texts follow slot by slot, then a legend when there are several series. Without a
 * category or a value the result is an empty text.
 */
#include "figures/bar_rows.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "figures/axes.h"
#include "figures/document.h"
#include "figures/svg_number.h"
#include "figures/texts.h"

namespace mk::figures {

namespace {

AxisScale value_axis(double smallest, double largest) {
  // Positive values spread over more than a factor of 10000 get a log axis, as 0.1 to 5000 does.
  // The factor 1.3 leaves room below the smallest bar's end, which would otherwise have no height.
  if (smallest > 0 && largest / smallest > 10000)
    return AxisScale{smallest / 1.3, 1.3 * largest, kPlotBottom, kPlotTop, true};
  // Zero is kept in the range because the bars of a linear axis start there: values 3 to 8 give 0
  // to 8, and the margin makes it -0.48 to 8.48.
  double a = std::min(smallest, 0.0), b = std::max(largest, 0.0);
  if (b <= a || std::isinf(b - a)) {
    // When every value is zero the range has no width, so it becomes -1 to 1.
    const double p = a == 0 ? 1 : 0.1 * std::fabs(a);
    a -= p, b += p;
  }
  const double span = b - a;
  return AxisScale{a - 0.06 * span, b + 0.06 * span, kPlotBottom, kPlotTop, false};
}

std::string bar_class(const std::vector<BarSeries>& series, const std::vector<std::size_t>& highlighted,
                      std::size_t k, std::size_t j) {
  // Highlighting applies to a single series; with several, the class has to tell the series apart.
  if (highlighted.empty() || series.size() > 1) return series_class("mkp-b", j);
  return std::find(highlighted.begin(), highlighted.end(), k) != highlighted.end() ? "mkp-b" : "mkp-b4";
}

}  // namespace

std::string bar_rows_svg(const std::vector<std::string>& categories, const std::vector<BarSeries>& series,
                         const std::vector<std::size_t>& highlighted, std::string_view x_label,
                         std::string_view y_label, std::string_view headline) {
  double smallest = std::numeric_limits<double>::infinity(), largest = -smallest;
  bool any = false;
  for (const BarSeries& s : series)
    for (const auto& v : s.values) {
      if (!v) continue;
      any = true;
      // A NaN counts as a value but must not reach the range.
      if (std::isnan(*v)) continue;
      smallest = std::min(smallest, *v);
      largest = std::max(largest, *v);
    }
  if (categories.empty() || !any) return {};
  const AxisScale axis = value_axis(smallest, largest);
  std::string out;
  axes_svg(out, std::nullopt, axis, x_label, y_label, headline);

  const std::size_t n = categories.size();
  const std::size_t s = std::max<std::size_t>(series.size(), 1);
  const double slot = kPlotWidth / double(n);
  // The bars of a slot share 78% of its width, and the rest separates the categories: two series
  // in a 100 px slot get 39 px each.
  const double w = std::min(0.78 * slot / double(s), 60.0);
  // A log axis has no row for zero, so its bars stand on the bottom of the plot.
  const double base = axis.log ? kPlotBottom : axis.pixel(0);
  const bool value_labels = s * n <= 16;
  // n / 14 rounded up, so at most 14 names are written: 30 categories give a step of 3 and ten
  // names.
  const std::size_t label_step = std::max<std::size_t>((n + 13) / 14, 1);
  const std::size_t label_chars = n <= 8 ? 12 : 6;
  for (std::size_t k = 0; k < n; ++k) {
    const double centre = kPlotLeft + (double(k) + 0.5) * slot;
    for (std::size_t j = 0; j < series.size(); ++j) {
      if (k >= series[j].values.size() || !series[j].values[k]) continue;
      const double v = *series[j].values[k];
      const double row = axis.pixel(v);
      const double x = centre - double(s) * w / 2 + double(j) * w;
      // Pixel rows grow downwards, so a positive bar starts at its value's row and a negative one
      // at the base.
      const double top = std::min(row, base);
      const double extent = std::fabs(row - base);
      // The pixel taken off the width parts neighbouring bars, and the least height keeps a zero
      // value visible.
      out += "<rect class=\"" + bar_class(series, highlighted, k, j) + "\" x=\"" + fixed1(x) + "\" y=\"" +
             fixed1(top) + "\" width=\"" + fixed1(std::max(w - 1, 1.0)) + "\" height=\"" +
             fixed1(std::max(extent, 0.5)) + "\"/>";
      if (!value_labels) continue;
      // The text goes above the bar, or below it for a negative value on a linear axis; the limit
      // on the next line keeps it beneath the frame's top edge.
      double ty = axis.log || v >= 0 ? top - 4 : top + extent + 13;
      ty = std::max(ty, 55.0);
      out += "<text class=\"mkp-bt\" x=\"" + fixed1(x + w / 2) + "\" y=\"" + fixed1(ty) +
             "\" text-anchor=\"middle\">" + xml_escape(sig4(v)) + "</text>";
    }
    if (k % label_step == 0)
      out += "<text class=\"mkp-t\" x=\"" + fixed1(centre) + "\" y=\"298\" text-anchor=\"middle\">" +
             xml_escape(truncate_chars(categories[k], label_chars)) + "</text>";
  }
  if (series.size() > 1) {
    std::vector<LegendItem> items;
    for (std::size_t j = 0; j < series.size(); ++j) items.push_back({series[j].name, series_class("mkp-b", j)});
    legend_svg(out, items);
  }
  return out;
}

}  // namespace mk::figures
