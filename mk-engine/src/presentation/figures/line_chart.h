#pragma once
// Line charts: curves through path data clipped to the plot area, dots, shaded bands of the x
// axis, a legend of the curves and bands above the plot and the user's marked point.
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "figures/axes.h"
#include "figures/records.h"
#include "figures/text_metrics.h"
#include "figures/texts.h"

namespace mk::figures {

struct PlotPoint {
  bool present = false;  // an absent point breaks the curve
  double x = 0, y = 0;
};

struct LineSeries {
  std::string label;  // plain
  std::vector<PlotPoint> points;
};

// The value at x falls in the region named by the label.
struct ShadeSample {
  double x = 0;
  std::optional<std::string> label;
};

struct LineChart {
  std::vector<LineSeries> series;
  std::vector<ShadeSample> shades;
  LabelForms x_label;
  double x_low = 0, x_high = 0;
  LabelForms y_label;
  std::optional<std::pair<double, double>> marked;
  LabelForms marked_label;  // the fullest form that fits beside the point is written
  std::string headline;
  bool spaced = false;       // points at a few separate x positions: margins and a dot for each
  bool log_request = false;  // a logarithmic x axis is allowed
  // Values beyond this magnitude run off the plot instead of setting its range (the branches
  // of a curve near a pole).
  std::optional<double> y_cap;
  // The band labels in the order of their colours on the page; a label not among them takes the
  // next colour after them.
  std::vector<std::string> category_order;
};

// A curve in pixels: the runs of drawable points that are joined, each run one piece.
using PixelPoint = std::pair<double, double>;
std::vector<std::vector<PixelPoint>> curve_pieces(const std::vector<PlotPoint>& points, const AxisScale& x,
                                                  const AxisScale& y);

// The d attribute of a path through the drawable points; empty when none is drawable.
std::string path_data(const std::vector<PlotPoint>& points, const AxisScale& x, const AxisScale& y);

std::string line_chart_svg(const LineChart& chart);
std::string line_chart_svg(const std::vector<LineSeries>& series, const std::vector<ShadeSample>& shades,
                           const LabelForms& x_label, double x_low, double x_high, const LabelForms& y_label,
                           std::optional<std::pair<double, double>> marked, const LabelForms& marked_label,
                           std::string_view headline, bool spaced, bool log_request,
                           std::optional<double> y_cap = std::nullopt);

// A thin leader from a marker of radius r at (px, py) to its label's box, drawn when the label
// stands away from the marker (more than a few pixels beyond its ring).
void leader_svg(std::string& out, double px, double py, double r, const TextBox& label);

// An output's name, or "name[k]" with the 1-based entry number.
std::string series_ref_text(const SeriesRef& ref);

}  // namespace mk::figures
