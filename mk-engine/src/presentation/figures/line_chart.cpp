/*
 * Turns series of points into an SVG line chart with shaded bands, dots, a legend and one labelled
 * marker. Scales for both axes are settled first, since the rest of the plot is placed through
 * them. Bands are written before axes and curves because SVG paints in document order. While the
 * curves are drawn, their pieces and dots are gathered as obstacles, and the marker's label is
 * placed last, once that list is complete. Without a y value to scale by, the chart stops at
 * bands, axes and legend.
 */
#include "figures/line_chart.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "figures/document.h"
#include "figures/svg_number.h"
#include "figures/text_metrics.h"
#include "figures/texts.h"

namespace mk::figures {

// Splits a curve wherever a point is absent, is not positive on a log axis or has no finite pixel,
// so that no line bridges the gap. The same pieces serve path_data and the label's obstacles.
std::vector<std::vector<PixelPoint>> curve_pieces(const std::vector<PlotPoint>& points, const AxisScale& x,
                                                  const AxisScale& y) {
  std::vector<std::vector<PixelPoint>> pieces;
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
    // A jump across zero, as at a pole, is not joined.
    const bool jump = any_drawn && last_y * p.y < 0 && std::fabs(py - last_py) > 0.6 * kPlotHeight;
    // The first drawable point opens a piece, since previous_drawn starts false, so back() has
    // something to return.
    if (!previous_drawn || jump) pieces.emplace_back();
    pieces.back().emplace_back(px, py);
    previous_drawn = any_drawn = true;
    last_y = p.y;
    last_py = py;
  }
  return pieces;
}

// Each piece starts with its own M, so pieces stay unjoined within one path; no drawable point
// gives an empty string.
std::string path_data(const std::vector<PlotPoint>& points, const AxisScale& x, const AxisScale& y) {
  std::string d;
  for (const std::vector<PixelPoint>& piece : curve_pieces(points, x, y))
    for (std::size_t i = 0; i < piece.size(); ++i)
      d += (i == 0 ? "M" : "L") + fixed1(piece[i].first) + "," + fixed1(piece[i].second) + " ";
  if (!d.empty()) d.pop_back();
  return d;
}

namespace {

// The marked label keeps this far from a curve.
constexpr double kCurveClearance = 2;

AxisScale chart_x_scale(const LineChart& c) {
  const bool log_x = c.log_request && c.x_low > 0 && c.x_high > c.x_low;
  const bool pad = c.spaced || c.x_low == c.x_high;
  double low = c.x_low, high = c.x_high;
  if (log_x) {
    if (pad) low /= 1.3, high *= 1.3;
  } else {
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
  if (ys.size() <= 9) return;
  // NaN is ordered last, because a plain < with NaN breaks the ordering std::sort requires.
  std::sort(ys.begin(), ys.end(), [](double a, double b) {
    return std::isnan(b) ? !std::isnan(a) : a < b;
  });
  const std::size_t n = ys.size();
  const double q10 = ys[n / 10], q90 = ys[9 * n / 10];
  if (!(q10 < q90) || !(high - low > 8 * (q90 - q10))) return;
  const double r = q90 - q10;
  low = std::max(low, q10 - r);
  high = std::min(high, q90 + r);
  // The marked point is let back in: a value of 45 would raise that 20 to 45.
  if (c.marked && !std::isnan(c.marked->second)) {
    low = std::min(low, c.marked->second);
    high = std::max(high, c.marked->second);
  }
}

std::optional<AxisScale> chart_y_scale(const LineChart& c) {
  std::vector<double> ys;
  // A point beyond y_cap is kept out of the range but still goes to the curve, cut by the clip
  // where it leaves the plot. The marked value counts whatever the cap.
  for (const LineSeries& s : c.series)
    for (const PlotPoint& p : s.points)
      if (p.present && !(c.y_cap && std::fabs(p.y) > *c.y_cap)) ys.push_back(p.y);
  if (c.marked) ys.push_back(c.marked->second);
  if (ys.empty()) return std::nullopt;
  double lo = std::numeric_limits<double>::infinity(), hi = -lo;
  for (double y : ys) {
    if (std::isnan(y)) continue;
    lo = std::min(lo, y);
    hi = std::max(hi, y);
  }
  // Tested before trimming, so positive data spanning more than a factor of 1000 keep their whole
  // range on a log axis: 0.1 to 500 becomes about 0.077 to 650.
  if (lo > 0 && hi / lo > 1000) return AxisScale{lo / 1.3, 1.3 * (hi > lo ? hi : 10 * lo), kPlotBottom, kPlotTop, true};
  double low = lo, high = hi;
  trim_far_values(std::move(ys), low, high, c);
  if (low >= high || !std::isfinite(high - low)) {
    const double w = low == 0 ? 1 : 0.1 * std::fabs(low);
    low -= w, high += w;
  }
  const double m = 0.06 * (high - low);
  return AxisScale{low - m, high + m, kPlotBottom, kPlotTop, false};
}

// A band's label and the number of its colour.
struct Band {
  std::string label;
  std::size_t colour;
};

// The bands; their labels are returned in the order they first appear, with their colours.
std::vector<Band> shade_bands(std::string& out, const std::vector<ShadeSample>& shades, const AxisScale& xs,
                              std::vector<std::string> colour_order) {
  std::vector<Band> distinct;
  const auto colour_of = [&](const std::string& label) {
    auto it = std::find(colour_order.begin(), colour_order.end(), label);
    // Unknown labels are added to the local copy of the order, so the colour is the place in that
    // list and not in distinct. With {X, Y} given, a new Z gets 2. The insertion may move the
    // storage, hence the fresh iterator.
    if (it == colour_order.end()) it = colour_order.insert(colour_order.end(), label);
    const std::size_t colour = std::size_t(it - colour_order.begin());
    if (std::none_of(distinct.begin(), distinct.end(), [&](const Band& b) { return b.label == label; }))
      distinct.push_back({label, colour});
    return colour;
  };
  const std::size_t n = shades.size();
  for (std::size_t i = 0; i < n;) {
    if (!shades[i].label) {
      ++i;
      continue;
    }
    const std::string& label = *shades[i].label;
    std::size_t j = i;
    while (j + 1 < n && shades[j + 1].label && *shades[j + 1].label == label) ++j;
    const std::size_t colour = colour_of(label);
    // A band reaches halfway to the neighbouring sample: A, A, B, B at 0, 1, 2, 3 gives A from 0
    // to 1.5 and B from 1.5 to 3. An unlabelled neighbour is met halfway too, which leaves a gap.
    const double start = i == 0 ? shades[0].x : (shades[i - 1].x + shades[i].x) / 2;
    const double end = j == n - 1 ? shades[n - 1].x : (shades[j].x + shades[j + 1].x) / 2;
    const double p0 = std::max(xs.pixel(start), kPlotLeft);
    const double p1 = std::min(xs.pixel(end), kPlotRight);
    if (p1 > p0)
      out += "<rect class=\"" + series_class("mkp-s", colour) + "\" x=\"" + fixed1(p0) + "\" y=\"44\" width=\"" +
             fixed1(p1 - p0) + "\" height=\"234\"/>";
    i = j + 1;
  }
  return distinct;
}

// The legend above the plot: a stroke for each curve when there are several, then a box for
// each of the first four bands, in the bars' stronger shade so that it shows on either card.
void chart_legend(std::string& out, const std::vector<LineSeries>& series, const std::vector<Band>& bands) {
  std::vector<LegendItem> items;
  if (series.size() > 1)
    for (std::size_t i = 0; i < series.size(); ++i) items.push_back({series[i].label, series_class("mkp-c", i), true});
  for (std::size_t k = 0; k < bands.size() && k < 4; ++k)
    items.push_back({bands[k].label, series_class("mkp-b", bands[k].colour)});
  legend_svg(out, items, items.size());
}

void series_dots(std::string& out, const LineSeries& s, std::size_t i, const AxisScale& xs, const AxisScale& ys,
                 bool spaced, std::vector<PixelPoint>& drawn) {
  std::size_t present = 0;
  for (const PlotPoint& p : s.points) present += p.present;
  if (!spaced && present > 12) return;
  std::size_t taken = 0;
  for (const PlotPoint& p : s.points) {
    if (!p.present) continue;
    // The count rises before the drawable checks, so points skipped below also use up the 64.
    if (taken++ >= 64) break;
    if (ys.log && !(p.y > 0)) continue;
    const double px = xs.pixel(p.x), py = ys.pixel(p.y);
    if (!std::isfinite(px) || !std::isfinite(py)) continue;
    out += "<circle class=\"" + series_class("mkp-d", i) + "\" cx=\"" + fixed1(px) + "\" cy=\"" + fixed1(py) +
           "\" r=\"3\"/>";
    drawn.emplace_back(px, py);
  }
}

// Whether the segment from a to b passes through the box (Liang-Barsky clipping).
bool segment_meets(const PixelPoint& a, const PixelPoint& b, const TextBox& r) {
  double t0 = 0, t1 = 1;
  const double dx = b.first - a.first, dy = b.second - a.second;
  // For each side, q / p is where along the segment it is crossed; negative p enters and positive
  // p leaves. From (0, 0) to (10, 0) with a box over x 4 to 6 and y -1 to 1, t0 ends at 0.4 and t1
  // at 0.6, so they meet.
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {a.first - r.x0, r.x1 - a.first, a.second - r.y0, r.y1 - a.second};
  for (int k = 0; k < 4; ++k) {
    if (p[k] == 0) {
      if (q[k] < 0) return false;
    } else if (p[k] < 0) {
      t0 = std::max(t0, q[k] / p[k]);
    } else {
      t1 = std::min(t1, q[k] / p[k]);
    }
  }
  return t0 <= t1;
}

bool circle_meets(const PixelPoint& centre, double r, const TextBox& b) {
  // Distance is taken to the nearest point of the box, so a centre inside gives 0. Just touching
  // does not count.
  const double nx = std::clamp(centre.first, b.x0, b.x1), ny = std::clamp(centre.second, b.y0, b.y1);
  return std::hypot(nx - centre.first, ny - centre.second) < r;
}

// What the marked label must keep clear of: the curves, their dots and the marker.
struct Obstacles {
  std::vector<std::vector<PixelPoint>> pieces;
  std::vector<PixelPoint> dots;

  bool clear(const TextBox& text, const PixelPoint& marker) const {
    const TextBox wide{text.x0 - kCurveClearance, text.y0 - kCurveClearance, text.x1 + kCurveClearance,
                       text.y1 + kCurveClearance};
    for (const auto& piece : pieces) {
      // A lone point has no segment to test, so it counts as a disc of radius 2.
      if (piece.size() == 1 && circle_meets(piece[0], 2, wide)) return false;
      for (std::size_t i = 0; i + 1 < piece.size(); ++i)
        if (segment_meets(piece[i], piece[i + 1], wide)) return false;
    }
    // The radii 3 here and 6 below match the circles drawn by series_dots and marked_point, so
    // they change together.
    for (const PixelPoint& d : dots)
      if (circle_meets(d, 3, wide)) return false;
    return !circle_meets(marker, 6, wide);
  }
};

// The label beside the marked point, nearest first: right or left of it just above or below,
// then ever further above and below; the first place inside the plot area that keeps clear of
// every curve. None when no place does (the caption then carries the value alone).
std::optional<std::pair<double, TextBox>> marked_label_place(const PixelPoint& p, double w, const Obstacles& obstacles) {
  const double ascent = kTextAscent * kMarkStyle.size, descent = kTextDescent * kMarkStyle.size;
  const double left = kPlotLeft + 2, right = kPlotRight - 2, top = kPlotTop + 2, bottom = kPlotBottom - 2;
  for (int level = 0; level < 24; ++level) {
    // Integer division pairs the levels: baselines lie at -10, +22, -28, +40 and so on from the
    // point, 18 further for each pair.
    const double rise = 18.0 * (level / 2);
    const double baseline = level % 2 == 0 ? p.second - 10 - rise : p.second + 22 + rise;
    if (baseline - ascent < top || baseline + descent > bottom) continue;
    for (const double start : {p.first + 10, p.first - 10 - w, p.first - w / 2}) {
      // The inner max keeps the bounds in order for std::clamp. A label that is too wide then
      // starts at left and fails the right edge test.
      const double x0 = std::clamp(start, left, std::max(left, right - w));
      const TextBox box{x0, baseline - ascent, x0 + w, baseline + descent};
      if (box.x1 <= right && obstacles.clear(box, p)) return std::pair{baseline, box};
    }
  }
  return std::nullopt;
}

void marked_point(std::string& out, const LineChart& c, const AxisScale& xs, const AxisScale& ys, Obstacles obstacles) {
  const auto [mx, my] = *c.marked;
  if (ys.log && !(my > 0)) return;
  const double px = xs.pixel(mx), py = ys.pixel(my);
  if (!std::isfinite(px) || !std::isfinite(py)) return;
  out += "<circle class=\"mkp-m\" cx=\"" + fixed1(px) + "\" cy=\"" + fixed1(py) + "\" r=\"6\"/>";
  // The fullest form of the label that fits the plot and finds a place clear of the curves.
  std::string label;
  std::optional<std::pair<double, TextBox>> place;
  for (const std::string& form : c.marked_label.forms) {
    const double w = text_width(form, kMarkStyle);
    if (w > kPlotWidth - 4) continue;
    // The first form that finds a place wins, and place stays empty if none does, so the marker is
    // left without text.
    if ((place = marked_label_place({px, py}, w, obstacles))) {
      label = form;
      break;
    }
  }
  if (!place) return;
  leader_svg(out, px, py, 6, place->second);
  out += "<text class=\"mkp-mt\" x=\"" + fixed1(place->second.x0) + "\" y=\"" + fixed1(place->first) + "\">" +
         xml_escape(label) + "</text>";
}

}  // namespace

std::string line_chart_svg(const LineChart& c) {
  std::string out;
  const AxisScale xs = chart_x_scale(c);
  const std::optional<AxisScale> ys = chart_y_scale(c);
  Obstacles obstacles;
  const std::vector<Band> bands = shade_bands(out, c.shades, xs, c.category_order);
  axes_svg(out, xs, ys, c.x_label, c.y_label, c.headline);
  if (!ys) {
    chart_legend(out, {}, bands);
    return out;
  }
  // The clip cuts curves and dots that run outside the y range after trimming or y_cap.
  out += "<clipPath id=\"CLIPID\"><rect x=\"96\" y=\"44\" width=\"408\" height=\"234\"/></clipPath><g clip-path=\"url(#CLIPID)\">";
  for (std::size_t i = 0; i < c.series.size(); ++i) {
    const std::string d = path_data(c.series[i].points, xs, *ys);
    if (!d.empty()) out += "<path class=\"" + series_class("mkp-c", i) + "\" d=\"" + d + "\"/>";
    series_dots(out, c.series[i], i, xs, *ys, c.spaced, obstacles.dots);
    for (auto& piece : curve_pieces(c.series[i].points, xs, *ys)) obstacles.pieces.push_back(std::move(piece));
  }
  out += "</g>";
  chart_legend(out, c.series, bands);
  // Drawn after the clipped group closes, so a marker at the edge is not cut.
  if (c.marked) marked_point(out, c, xs, *ys, std::move(obstacles));
  return out;
}

std::string line_chart_svg(const std::vector<LineSeries>& series, const std::vector<ShadeSample>& shades,
                           const LabelForms& x_label, double x_low, double x_high, const LabelForms& y_label,
                           std::optional<std::pair<double, double>> marked, const LabelForms& marked_label,
                           std::string_view headline, bool spaced, bool log_request, std::optional<double> y_cap) {
  // The values follow the field order of LineChart; the empty last one leaves band colours to be
  // numbered by first appearance.
  return line_chart_svg(LineChart{series, shades, x_label, x_low, x_high, y_label, marked,
                                  marked_label, std::string(headline), spaced, log_request, y_cap, {}});
}

void leader_svg(std::string& out, double px, double py, double r, const TextBox& label) {
  // A label this close to the ring reads as its own without a line.
  constexpr double kNearby = 8;
  const double nx = std::clamp(px, label.x0, label.x1), ny = std::clamp(py, label.y0, label.y1);
  const double d = std::hypot(nx - px, ny - py);
  // Past this test d exceeds r + 8, so the division below is not by zero. With r 6 at (100, 100)
  // and the label's nearest point at (100, 70), the line runs from y 93 to 72.
  if (!(d - r > kNearby)) return;
  const double ux = (nx - px) / d, uy = (ny - py) / d;
  out += "<line class=\"mkp-f\" x1=\"" + fixed1(px + (r + 1) * ux) + "\" y1=\"" + fixed1(py + (r + 1) * uy) +
         "\" x2=\"" + fixed1(nx - 2 * ux) + "\" y2=\"" + fixed1(ny - 2 * uy) + "\"/>";
}

std::string series_ref_text(const SeriesRef& ref) {
  if (!ref.index) return ref.name;
  // Stored from 0, shown from 1: index 2 reads [3].
  return ref.name + "[" + std::to_string(*ref.index + 1) + "]";
}

}  // namespace mk::figures
