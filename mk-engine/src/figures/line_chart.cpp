/*
 * Draws a line chart as SVG text: shaded bands, axes, curves with dots, a legend and one marked
 * point. line_chart_svg settles both scales first, because every later step places its points
 * through them. It then appends to one text in painting order, so the bands lie beneath the grid
 * and the marked point on top. Values beyond a scale's range are still written to the path and are
 * hidden by a clip rectangle.
 */
#include "figures/line_chart.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "figures/document.h"
#include "figures/svg_number.h"
#include "figures/texts.h"
#include "py/unicode.h"

namespace mk::figures {

// Builds a path's "d" text, where M starts a new piece and L continues the last one. A point that
// is absent, not positive on a log axis, or without a finite pixel leaves a gap, and the next
// drawable point starts again with M. The text is empty when no point can be drawn.
std::string path_data(const std::vector<PlotPoint>& points, const AxisScale& x, const AxisScale& y) {
  std::string d;
  bool previous_drawn = false, any_drawn = false;
  double last_y = 0, last_py = 0;
  for (const PlotPoint& p : points) {
    const bool drawable = p.present && (!x.log || p.x > 0) && (!y.log || p.y > 0);
    const double px = drawable ? x.pixel(p.x) : 0;
    const double py = drawable ? y.pixel(p.y) : 0;
    if (!drawable || !std::isfinite(px) || !std::isfinite(py)) {
      previous_drawn = false;
      continue;
    }
    // A change of sign across more than 0.6 of the plot's height is treated as a break, as at a
    // pole of a tangent, so no near-vertical line joins the two branches.
    const bool jump = any_drawn && last_y * p.y < 0 && std::fabs(py - last_py) > 0.6 * kPlotHeight;
    d += previous_drawn && !jump ? 'L' : 'M';
    d += fixed1(px) + "," + fixed1(py) + " ";
    previous_drawn = any_drawn = true;
    last_y = p.y;
    last_py = py;
  }
  // Drops the space written after the last pair.
  if (!d.empty()) d.pop_back();
  return d;
}

namespace {

AxisScale chart_x_scale(const LineChart& c) {
  // A log axis needs a positive, ascending range; any other request for one falls back to a linear
  // axis.
  const bool log_x = c.log_request && c.x_low > 0 && c.x_high > c.x_low;
  // Spaced points and a single x get a margin, so that their dots do not sit on the frame's edge.
  const bool pad = c.spaced || c.x_low == c.x_high;
  double low = c.x_low, high = c.x_high;
  if (log_x) {
    if (pad) low /= 1.3, high *= 1.3;
  } else {
    // A range without width is opened by a tenth of its value, or by 1 at zero. A single x of 5
    // gives 4.5 to 5.5, and the margin below makes it 4.44 to 5.56.
    if (low >= high || !std::isfinite(high - low)) {
      const double w = low == 0 ? 1 : 0.1 * std::fabs(low);
      low -= w, high += w;
    }
    if (pad) {
      const double m = 0.06 * (high - low);
      low -= m, high += m;
    }
  }
  return AxisScale{low, high, kPlotLeft, kPlotRight, log_x};
}

// The values between the 10th and 90th percentile places, when a few run far from the rest.
void trim_far_values(std::vector<double> ys, double& low, double& high, const LineChart& c) {
  // With nine values or fewer the percentile places say too little, so the range stays whole.
  if (ys.size() <= 9) return;
  // NaN is ordered after every number, because std::sort needs a consistent order and a plain <
  // does not give one with NaN.
  std::sort(ys.begin(), ys.end(), [](double a, double b) {
    return std::isnan(b) ? !std::isnan(a) : a < b;
  });
  const std::size_t n = ys.size();
  const double q10 = ys[n / 10], q90 = ys[9 * n / 10];
  // Trims only when the full range is more than 8 times the middle spread. With places at 0 and 10
  // and a largest value of 1000, 1000 exceeds 80 and high becomes 10 + 10 = 20.
  if (!(q10 < q90) || !(high - low > 8 * (q90 - q10))) return;
  const double r = q90 - q10;
  low = std::max(low, q10 - r);
  high = std::min(high, q90 + r);
  // The marked point must stay in view, so the trimmed range is widened again to hold it.
  if (c.marked && !std::isnan(c.marked->second)) {
    low = std::min(low, c.marked->second);
    high = std::max(high, c.marked->second);
  }
}

std::optional<AxisScale> chart_y_scale(const LineChart& c) {
  std::vector<double> ys;
  for (const LineSeries& s : c.series)
    for (const PlotPoint& p : s.points)
      if (p.present) ys.push_back(p.y);
  // The marked value counts towards the range even when no series passes through it.
  if (c.marked) ys.push_back(c.marked->second);
  if (ys.empty()) return std::nullopt;
  double lo = std::numeric_limits<double>::infinity(), hi = -lo;
  for (double y : ys) {
    if (std::isnan(y)) continue;
    lo = std::min(lo, y);
    hi = std::max(hi, y);
  }
  // Positive values spread over more than a factor of 1000 get a log axis, which shows them all,
  // so trimming is left to the linear case.
  if (lo > 0 && hi / lo > 1000) return AxisScale{lo / 1.3, 1.3 * (hi > lo ? hi : 10 * lo), kPlotBottom, kPlotTop, true};
  double low = lo, high = hi;
  trim_far_values(std::move(ys), low, high, c);
  // A constant curve needs a range with some height: 20 gives 18 to 22, and the margin makes it
  // 17.76 to 22.24.
  if (low >= high || !std::isfinite(high - low)) {
    const double w = low == 0 ? 1 : 0.1 * std::fabs(low);
    low -= w, high += w;
  }
  const double m = 0.06 * (high - low);
  return AxisScale{low - m, high + m, kPlotBottom, kPlotTop, false};
}

void shade_bands(std::string& out, const std::vector<ShadeSample>& shades, const AxisScale& xs) {
  std::vector<std::string> distinct;
  // A label's index is its place by first appearance, so a label that returns in a later band
  // keeps its class, and the key below uses the same index.
  const auto index_of = [&](const std::string& label) {
    auto it = std::find(distinct.begin(), distinct.end(), label);
    if (it != distinct.end()) return std::size_t(it - distinct.begin());
    distinct.push_back(label);
    return distinct.size() - 1;
  };
  const std::size_t n = shades.size();
  for (std::size_t i = 0; i < n;) {
    if (!shades[i].label) {
      ++i;
      continue;
    }
    const std::string& label = *shades[i].label;
    // Extends the band over the following samples with the same label; a sample without a label
    // ends it.
    std::size_t j = i;
    while (j + 1 < n && shades[j + 1].label && *shades[j + 1].label == label) ++j;
    const std::size_t index = index_of(label);
    // A band ends halfway to the neighbouring sample, so adjacent bands meet: with samples at 2
    // and 3 and a change of label between them, the edge is at 2.5. The first and last samples
    // have no neighbour beyond them and end the band themselves.
    const double start = i == 0 ? shades[0].x : (shades[i - 1].x + shades[i].x) / 2;
    const double end = j == n - 1 ? shades[n - 1].x : (shades[j].x + shades[j + 1].x) / 2;
    // The bands are written outside the clipped group, so they are cut to the plot here.
    const double p0 = std::max(xs.pixel(start), kPlotLeft);
    const double p1 = std::min(xs.pixel(end), kPlotRight);
    if (p1 > p0)
      out += "<rect class=\"" + series_class("mkp-s", index) + "\" x=\"" + fixed1(p0) + "\" y=\"44\" width=\"" +
             fixed1(p1 - p0) + "\" height=\"234\"/>";
    i = j + 1;
  }
  const std::size_t shown = std::min<std::size_t>(distinct.size(), 4);
  // The key holds the first four labels and grows upwards from a last row at 270: three labels
  // stand at 238, 254 and 270.
  double y = 270 - 16 * (double(shown) - 1);
  for (std::size_t k = 0; k < shown; ++k, y += 16)
    out += "<rect class=\"" + series_class("mkp-s", k) + "\" x=\"104\" y=\"" + fixed1(y - 9) +
           "\" width=\"12\" height=\"10\"/><text class=\"mkp-lt\" x=\"120\" y=\"" + fixed1(y) + "\">" +
           xml_escape(truncate_chars(distinct[k], 40)) + "</text>";
}

void series_dots(std::string& out, const LineSeries& s, std::size_t i, const AxisScale& xs, const AxisScale& ys,
                 bool spaced) {
  std::size_t present = 0;
  for (const PlotPoint& p : s.points) present += p.present;
  // Dots on a densely sampled curve would merge, so beyond 12 points only spaced series get them.
  if (!spaced && present > 12) return;
  std::size_t taken = 0;
  for (const PlotPoint& p : s.points) {
    if (!p.present) continue;
    // Counts present points, including those skipped below, so the limit of 64 bounds the points
    // looked at as well as the dots.
    if (taken++ >= 64) break;
    if (ys.log && !(p.y > 0)) continue;
    const double px = xs.pixel(p.x), py = ys.pixel(p.y);
    // This also drops an x that is not positive on a log axis, since its logarithm is infinite or
    // NaN.
    if (!std::isfinite(px) || !std::isfinite(py)) continue;
    out += "<circle class=\"" + series_class("mkp-d", i) + "\" cx=\"" + fixed1(px) + "\" cy=\"" + fixed1(py) +
           "\" r=\"3\"/>";
  }
}

void marked_point(std::string& out, const LineChart& c, const AxisScale& xs, const AxisScale& ys) {
  // The caller must have checked that a marked point is set.
  const auto [mx, my] = *c.marked;
  if (ys.log && !(my > 0)) return;
  const double px = xs.pixel(mx), py = ys.pixel(my);
  const std::string label = truncate_chars(c.marked_label, 40);
  // An estimate of 9 px a character, used to choose the side: right of the point if the label
  // fits, else left, else centred.
  const double w = 9.0 * double(py::utf8_count(label));
  double tx;
  const char* anchor;
  if (px + 10 + w <= kPlotRight) {
    tx = px + 10, anchor = "start";
  } else if (px - 10 - w >= kPlotLeft) {
    tx = px - 10, anchor = "end";
  } else {
    // The inner max keeps the upper limit from falling below the lower one when the label is wider
    // than the plot, which std::clamp does not allow.
    tx = std::clamp(300.0, kPlotLeft + w / 2, std::max(kPlotLeft + w / 2, kPlotRight - w / 2));
    anchor = "middle";
  }
  // Near the top edge the label goes below the point: a point at 60 has its text at 82, one at 100
  // has it at 90.
  const double ty = py < 74 ? py + 22 : py - 10;
  out += "<circle class=\"mkp-m\" cx=\"" + fixed1(px) + "\" cy=\"" + fixed1(py) + "\" r=\"6\"/><text class=\"mkp-mt\" x=\"" +
         fixed1(tx) + "\" y=\"" + fixed1(ty) + "\" text-anchor=\"" + anchor + "\">" + xml_escape(label) + "</text>";
}

}  // namespace

std::string line_chart_svg(const LineChart& c) {
  std::string out;
  const AxisScale xs = chart_x_scale(c);
  const std::optional<AxisScale> ys = chart_y_scale(c);
  if (!c.shades.empty()) shade_bands(out, c.shades, xs);
  axes_svg(out, xs, ys, c.x_label, c.y_label, c.headline);
  // Without a y value there is nothing to plot, so the chart ends with its frame and bands.
  if (!ys) return out;
  // The rectangle matches the frame, so values that trim_far_values left out of the range do not
  // run across the labels. The id and the url must name the same text.
  out += "<clipPath id=\"CLIPID\"><rect x=\"96\" y=\"44\" width=\"408\" height=\"234\"/></clipPath><g clip-path=\"url(#CLIPID)\">";
  for (std::size_t i = 0; i < c.series.size(); ++i) {
    const std::string d = path_data(c.series[i].points, xs, *ys);
    if (!d.empty()) out += "<path class=\"" + series_class("mkp-c", i) + "\" d=\"" + d + "\"/>";
    series_dots(out, c.series[i], i, xs, *ys, c.spaced);
  }
  out += "</g>";
  if (c.series.size() > 1) {
    std::vector<LegendItem> items;
    for (std::size_t i = 0; i < c.series.size(); ++i) items.push_back({c.series[i].label, series_class("mkp-b", i)});
    legend_svg(out, items);
  }
  // Written after the clipped group is closed, so the label is not cut at the frame.
  if (c.marked) marked_point(out, c, xs, *ys);
  return out;
}

std::string line_chart_svg(const std::vector<LineSeries>& series, const std::vector<ShadeSample>& shades,
                           std::string_view x_label, double x_low, double x_high, std::string_view y_label,
                           std::optional<std::pair<double, double>> marked, std::string_view marked_label,
                           std::string_view headline, bool spaced, bool log_request) {
  // The values are matched by position, so their order must follow LineChart's.
  return line_chart_svg(LineChart{series, shades, std::string(x_label), x_low, x_high, std::string(y_label), marked,
                                  std::string(marked_label), std::string(headline), spaced, log_request});
}

std::string series_ref_text(const SeriesRef& ref) {
  // The index counts from 0 and is shown from 1: index 0 of "x" gives "x[1]".
  if (!ref.index) return ref.name;
  return ref.name + "[" + std::to_string(*ref.index + 1) + "]";
}

}  // namespace mk::figures
