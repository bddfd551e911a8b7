/*
 * Places up to four complex answers as marked points in the complex plane and, given a sweep
 * candidate, draws the line each follows as that input changes. root_paths_figure picks the
 * outputs, lets sweep_tracks spend re-solves from the shared budget, then hands the collected
 * coordinates to plane_ranges. The scales must be settled before any SVG is written, because the
 * pixel positions of the circle, tracks, points and labels come from them. Track k belongs to
 * output k throughout.
 */
#include "figures/root_paths.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "figures/answers.h"
#include "figures/axes.h"
#include "figures/line_chart.h"
#include "figures/svg_number.h"
#include "figures/sweep.h"
#include "figures/texts.h"

namespace mk::figures {

namespace {

// Looks only for the two keys. Whether they hold usable numbers is left to complex_of, so an
// output can pass here and still get no point.
bool complex_shaped(const json::Value& v) { return v.find("re") != nullptr && v.find("im") != nullptr; }

// An unknown name and a value that is not complex both give none, and callers treat the two alike
// as a missing point.
std::optional<std::pair<double, double>> first_complex(const std::vector<AnswerValue>& answers, std::string_view name) {
  const AnswerValue* a = find_answer(answers, name);
  return a != nullptr ? complex_of(a->value) : std::nullopt;
}

struct CurrentPoint {
  std::string name;
  double re, im;
};

using Track = std::vector<std::pair<double, double>>;

// Returns one track per output, in the order of `outputs`, each running along ascending values of
// the swept input. A track is empty when no solve gave that output a complex value.
std::vector<Track> sweep_tracks(SolveBudget& b, const FigureContext& ctx, const SweepCandidate& c,
                                const std::vector<std::string>& outputs) {
  const std::uint64_t s = solves_left(b);
  // Takes three tenths of the solves left, but up to 9 when that share is smaller, and at most 31:
  // 400 left gives 31, 100 gives 30, 20 gives 9. Fewer than 3 becomes 2, the two ends of the
  // range.
  std::uint64_t n = std::max<std::uint64_t>(std::min<std::uint64_t>(s, 9), s * 3 / 10);
  if (n < 3) n = 2;
  n = std::min<std::uint64_t>(n, 31);
  const std::vector<double> samples = sweep_samples(c, n);
  std::vector<std::pair<double, std::vector<std::optional<std::pair<double, double>>>>> recorded;
  for (std::size_t i : bisection_order(samples.size())) {
    // The samples come in bisection order, so stopping here still leaves points spread over the
    // range instead of only its lower part.
    if (budget_refuses(b)) break;
    const auto r = sweep_solve(b, inputs_with_number(ctx.request_inputs, c, samples[i]));
    if (!r) continue;
    const std::vector<AnswerValue> answers = answer_values(*b.model, b.key, *r);
    std::vector<std::optional<std::pair<double, double>>> points;
    for (const std::string& name : outputs) points.push_back(first_complex(answers, name));
    recorded.emplace_back(samples[i], std::move(points));
  }
  // Solving order is not drawing order: without this sort the line would jump back and forth
  // between the ends and the middle.
  std::stable_sort(recorded.begin(), recorded.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<Track> tracks(outputs.size());
  for (const auto& [x, points] : recorded)
    for (std::size_t k = 0; k < outputs.size(); ++k)
      if (points[k]) tracks[k].push_back(*points[k]);
  return tracks;
}

// Gives both axes the same length per unit, by making the half width w the half height h times the
// plot's width over its height. Shapes keep their proportions, which the unit circle relies on.
// The larger of the two spans sets the size: a span of 2 gives h = 1.16, a margin of 0.16 beyond
// each end.
std::pair<AxisScale, AxisScale> plane_ranges(std::vector<double> xs, std::vector<double> ys) {
  double xmin = INFINITY, xmax = -INFINITY, ymin = INFINITY, ymax = -INFINITY;
  for (double x : xs)
    if (!std::isnan(x)) xmin = std::min(xmin, x), xmax = std::max(xmax, x);
  for (double y : ys)
    if (!std::isnan(y)) ymin = std::min(ymin, y), ymax = std::max(ymax, y);
  const double cx = (xmin + xmax) / 2, cy = (ymin + ymax) / 2;
  const double s = std::max(xmax - xmin, ymax - ymin);
  const double h = 0.58 * std::max(s, 1e-300), w = h * kPlotWidth / kPlotHeight;
  // Opens a range whose ends have rounded to the same number, since a scale needs some width: 5 to
  // 5 becomes 4.5 to 5.5.
  const auto widen = [](double lo, double hi) {
    if (lo >= hi || !std::isfinite(hi - lo)) {
      const double p = lo == 0 ? 1 : 0.1 * std::fabs(lo);
      lo -= p, hi += p;
    }
    return std::pair{lo, hi};
  };
  const auto [x0, x1] = widen(cx - w, cx + w);
  const auto [y0, y1] = widen(cy - h, cy + h);
  // The vertical scale runs from kPlotBottom to kPlotTop because SVG's y grows downwards while the
  // imaginary part grows upwards.
  return {AxisScale{x0, x1, kPlotLeft, kPlotRight, false}, AxisScale{y0, y1, kPlotBottom, kPlotTop, false}};
}

}  // namespace

// Returns none, before any solve is spent, when no answer has the shape of a complex number.
std::optional<FigureDraft> root_paths_figure(SolveBudget& budget, const FigureContext& ctx,
                                             const std::vector<SweepCandidate>& candidates) {
  std::vector<std::string> outputs;
  for (const AnswerValue& a : ctx.answers)
    if (complex_shaped(a.value) && outputs.size() < 4) outputs.push_back(a.name);
  if (outputs.empty()) return std::nullopt;
  std::vector<CurrentPoint> current;
  for (const std::string& name : outputs)
    if (const auto z = first_complex(ctx.answers, name)) current.push_back({name, z->first, z->second});
  // The unit circle is shown when an answer is named "radius" or has that lower-case text anywhere
  // in its meaning.
  const bool unit_circle = std::any_of(ctx.answers.begin(), ctx.answers.end(), [](const AnswerValue& a) {
    return a.meaning.find("radius") != std::string::npos || a.name == "radius";
  });
  const SweepCandidate* swept = candidates.empty() ? nullptr : &candidates[0];
  const std::vector<Track> tracks = swept ? sweep_tracks(budget, ctx, *swept, outputs) : std::vector<Track>{};

  std::vector<double> xs, ys;
  for (const Track& t : tracks)
    for (const auto& [re, im] : t) xs.push_back(re), ys.push_back(im);
  for (const CurrentPoint& p : current) xs.push_back(p.re), ys.push_back(p.im);
  // The origin is always in view, which also keeps the lists from being empty, so plane_ranges has
  // finite ends to start from.
  xs.push_back(0), ys.push_back(0);
  if (unit_circle) xs.insert(xs.end(), {-1, 1}), ys.insert(ys.end(), {-1, 1});
  const auto [sx, sy] = plane_ranges(xs, ys);

  FigureDraft d;
  std::string& out = d.body;
  axes_svg(out, sx, sy, "Real part", "Imaginary part", ctx.headline);
  // The clip rectangle is written in plain numbers, so it has to be kept in step with the kPlot
  // constants by hand. Only the unit circle and the tracks are inside the group; points and labels
  // come after it and are not clipped.
  out += "<clipPath id=\"CLIPID\"><rect x=\"96\" y=\"44\" width=\"408\" height=\"234\"/></clipPath><g clip-path=\"url(#CLIPID)\">";
  if (unit_circle)
    out += "<circle class=\"mkp-c4\" stroke-dasharray=\"5 4\" cx=\"" + fixed1(sx.pixel(0)) + "\" cy=\"" +
           fixed1(sy.pixel(0)) + "\" r=\"" + fixed1(std::fabs(sx.pixel(1) - sx.pixel(0))) + "\"/>";
  for (std::size_t i = 0; i < tracks.size(); ++i) {
    std::vector<PlotPoint> points;
    for (const auto& [re, im] : tracks[i]) points.push_back({true, re, im});
    const std::string path = path_data(points, sx, sy);
    // The class follows the track's index, so an output keeps its own even when an earlier track
    // has no path.
    if (!path.empty()) out += "<path class=\"" + series_class("mkp-c", i) + "\" d=\"" + path + "\"/>";
  }
  out += "</g>";
  std::string listed;
  for (std::size_t j = 0; j < current.size(); ++j) {
    const CurrentPoint& p = current[j];
    const double px = sx.pixel(p.re), py = sy.pixel(p.im);
    const std::string text = p.name + " = " + complex_text(p.re, p.im);
    // Each label sits 16 lower against its own point than the one before: py - 8, then py + 8,
    // then py + 24. Labels of roots that coincide therefore do not overprint.
    const double baseline = py - 8 + 16 * double(j);
    out += "<circle class=\"mkp-m\" cx=\"" + fixed1(px) + "\" cy=\"" + fixed1(py) + "\" r=\"6\"/>";
    // The box handed over is the label's own extent, so its 9 and the baseline must match the text
    // element written below.
    leader_svg(out, px, py, 6,
               {px + 9, baseline - kTextAscent * kMarkStyle.size, px + 9 + text_width(text, kMarkStyle),
                baseline + kTextDescent * kMarkStyle.size});
    out += "<text class=\"mkp-mt\" x=\"" + fixed1(px + 9) + "\" y=\"" + fixed1(baseline) + "\">" + xml_escape(text) +
           "</text>";
    listed += (j > 0 ? ", " : "") + text;
  }
  d.title = swept ? "The roots in the complex plane as " + candidate_name(*swept) + " varies"
                  : std::string("The roots in the complex plane");
  d.caption = "Your inputs give " + listed + ".";
  if (swept) {
    const auto [lo, hi] = sweep_range(*swept);
    d.caption += " The lines trace each root as " + candidate_name(*swept) + " runs from " + sig4(lo) + " to " +
                 value_text(hi, swept->unit) + " (the other inputs as entered).";
  }
  if (unit_circle) d.caption += " Dashed: the unit circle.";
  return d;
}

}  // namespace mk::figures
