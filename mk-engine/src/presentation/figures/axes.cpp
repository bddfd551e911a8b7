#include "figures/axes.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "figures/document.h"
#include "figures/svg_number.h"
#include "figures/text_metrics.h"
#include "figures/texts.h"
#include "num/number_text.h"

namespace mk::figures {

double AxisScale::pixel(double v) const {
  const double t = log ? (std::log10(v) - std::log10(low)) / (std::log10(high) - std::log10(low))
                       : (v - low) / (high - low);
  return from + t * (to - from);
}

double power_of_ten(int exponent) {
  std::uint64_t e = exponent < 0 ? std::uint64_t(-std::int64_t(exponent)) : std::uint64_t(exponent);
  double result = 1, base = 10;
  for (; e != 0; e >>= 1) {
    if (e & 1) result *= base;
    base *= base;
  }
  return exponent < 0 ? 1 / result : result;
}

namespace {

// Texts keep this far from the canvas's edges; neighbouring x tick labels this far apart.
constexpr double kCanvasWidth = 520, kCanvasMargin = 2, kTickGap = 8;
// A y tick label ends at x = 90 and starts right of the rotated y label (x 4.6 to 19.6).
constexpr double kYTickRoom = 90 - 22;
// The rotated y label is centred on y = 161: from below the headline to above the x labels.
constexpr double kYLabelRoom = 264;
// Tick densities tried before falling back to the two ends of the axis alone.
constexpr int kSparsestTicks = 4;
// An x axis label on two lines: the first below the tick labels, the second at the bottom edge.
constexpr double kTwoLineXLabelBaselines[2] = {318, 335};

// A float to a 32-bit integer, saturating, NaN giving 0.
std::int32_t saturating_i32(double x) {
  if (std::isnan(x)) return 0;
  if (x <= double(std::numeric_limits<std::int32_t>::min())) return std::numeric_limits<std::int32_t>::min();
  if (x >= double(std::numeric_limits<std::int32_t>::max())) return std::numeric_limits<std::int32_t>::max();
  return std::int32_t(x);
}

// Ticks about d / intervals apart, on steps of 1, 2 or 5 times a power of ten.
std::vector<double> linear_ticks(double low, double high, double intervals) {
  const double d = high - low;
  if (!(d > 0) || !std::isfinite(d)) return {low};
  const double raw = d / intervals;
  const double e = std::pow(10.0, std::floor(std::log10(raw)));
  const double f = raw / e;
  const double m = f < 1.5 ? 1 : f < 3 ? 2 : f < 7 ? 5 : 10;
  const double step = e * m;
  const double tolerance = 1e-9 * step;
  std::vector<double> ticks;
  for (double t = std::ceil(low / step) * step; t <= high + tolerance && ticks.size() < 12; t += step)
    ticks.push_back(std::fabs(t) < tolerance ? 0.0 : t);
  return ticks;
}

// Every k-th power of ten, k chosen for about six labels and then made `sparser` times larger.
std::vector<double> log_ticks(double low, double high, std::int64_t sparser) {
  const std::int64_t a = saturating_i32(std::ceil(std::log10(low)));
  const std::int64_t b = saturating_i32(std::floor(std::log10(high)));
  std::int64_t n = b - a + 1;
  if (n < 2) n = 1;
  const std::int64_t k = std::max<std::int64_t>(1, (n + 5) / 6) * sparser;
  if (b < a) return {std::sqrt(high / low) * low};
  std::vector<double> ticks;
  for (std::int64_t p = a; p <= b; p += k) ticks.push_back(power_of_ten(int(p)));
  return ticks;
}

std::vector<double> ticks_of(const AxisScale& scale, int sparser) {
  return scale.log ? log_ticks(scale.low, scale.high, 1 + sparser) : linear_ticks(scale.low, scale.high, 5.0 - sparser);
}

// A tick label: its value, its text and where its centre stands.
struct TickLabel {
  double value;
  std::string text;
  double at;
};

// Labels under the x axis, each moved inward when it would pass the canvas's edge; none
// when two would come closer than a gap.
std::optional<std::vector<TickLabel>> x_tick_labels(const AxisScale& x, int sparser) {
  std::vector<TickLabel> labels;
  double right_of_last = -1e300;
  for (double t : ticks_of(x, sparser)) {
    std::string text = sig4(t);
    const double half = text_width(text, kTickStyle) / 2;
    const double at = std::clamp(x.pixel(t), kCanvasMargin + half, kCanvasWidth - kCanvasMargin - half);
    if (at - half < right_of_last + kTickGap) return std::nullopt;
    right_of_last = at + half;
    labels.push_back({t, std::move(text), at});
  }
  return labels;
}

// Labels left of the y axis: each must end at x = 90 and begin clear of the rotated axis
// label, and consecutive ones must stand apart.
std::optional<std::vector<TickLabel>> y_tick_labels(const AxisScale& y, int sparser) {
  std::vector<TickLabel> labels;
  const double height = (kTextAscent + kTextDescent) * kTickStyle.size;
  for (double t : ticks_of(y, sparser)) {
    std::string text = sig4(t);
    if (text_width(text, kTickStyle) > kYTickRoom) return std::nullopt;
    const double at = y.pixel(t) + 5;
    if (!labels.empty() && std::fabs(at - labels.back().at) < height + 2) return std::nullopt;
    labels.push_back({t, std::move(text), at});
  }
  return labels;
}

// The first density, from the usual one to ever sparser, whose labels fit; the sparsest
// when none does.
template <typename Fit>
std::vector<TickLabel> fitting_ticks(const AxisScale& scale, Fit fit) {
  for (int sparser = 0; sparser < kSparsestTicks; ++sparser)
    if (auto labels = fit(scale, sparser)) return *labels;
  std::vector<TickLabel> labels;
  for (double t : ticks_of(scale, kSparsestTicks - 1)) labels.push_back({t, sig4(t), scale.pixel(t)});
  return labels;
}

// The first form of an axis label that fits its room; the shortest form cut to it when none does.
std::string fitted_label(const LabelForms& label, double room) {
  for (const std::string& form : label.forms)
    if (text_width(form, kAxisStyle) <= room) return form;
  return fit_label(label.forms.back(), kAxisStyle, room);
}

// The text broken at the blank that makes its two lines most even, when both fit the room.
std::optional<std::vector<std::string>> two_lines(const std::string& text, double room) {
  std::optional<std::vector<std::string>> best;
  double longest = room;
  for (std::size_t blank = text.find(' '); blank != std::string::npos; blank = text.find(' ', blank + 1)) {
    std::string first = text.substr(0, blank), second = text.substr(blank + 1);
    const double wider = std::max(text_width(first, kAxisStyle), text_width(second, kAxisStyle));
    if (wider <= longest) longest = wider, best = std::vector<std::string>{std::move(first), std::move(second)};
  }
  return best;
}

// The x axis label's lines: the fuller forms on one line, then (where there is room below the
// tick labels) on two, then the shortest form.
std::vector<std::string> x_label_lines(const LabelForms& label, double room, bool two_lines_allowed) {
  const std::size_t fuller = label.forms.size() - 1;
  for (std::size_t i = 0; i < fuller; ++i)
    if (text_width(label.forms[i], kAxisStyle) <= room) return {label.forms[i]};
  for (std::size_t i = 0; i < fuller && two_lines_allowed; ++i)
    if (auto lines = two_lines(label.forms[i], room)) return std::move(*lines);
  return {fitted_label(label, room)};
}

}  // namespace

std::vector<double> nice_ticks(const AxisScale& scale) { return ticks_of(scale, 0); }

void axes_svg(std::string& out, const std::optional<AxisScale>& x, const std::optional<AxisScale>& y,
              const LabelForms& x_label, const LabelForms& y_label, std::string_view headline,
              double x_label_baseline) {
  if (x) {
    for (const TickLabel& t : fitting_ticks(*x, x_tick_labels)) {
      const std::string p = fixed1(x->pixel(t.value));
      out += "<line class=\"mkp-g\" x1=\"" + p + "\" y1=\"44\" x2=\"" + p + "\" y2=\"278\"/><text class=\"mkp-t\" x=\"" +
             fixed1(t.at) + "\" y=\"298\" text-anchor=\"middle\">" + xml_escape(t.text) + "</text>";
    }
  }
  if (y) {
    for (const TickLabel& t : fitting_ticks(*y, y_tick_labels)) {
      const double q = y->pixel(t.value);
      out += "<line class=\"mkp-g\" x1=\"96\" y1=\"" + fixed1(q) + "\" x2=\"504\" y2=\"" + fixed1(q) +
             "\"/><text class=\"mkp-t\" x=\"90\" y=\"" + fixed1(q + 5) + "\" text-anchor=\"end\">" + xml_escape(t.text) +
             "</text>";
    }
  }
  out += "<rect class=\"mkp-f\" x=\"96\" y=\"44\" width=\"408\" height=\"234\"/>";
  if (!x_label.empty()) {
    // Centred under the plot, or as near it as the canvas allows.
    const std::vector<std::string> lines =
        x_label_lines(x_label, kCanvasWidth - 2 * kCanvasMargin, x_label_baseline == kXLabelBaseline);
    double baseline = lines.size() == 1 ? x_label_baseline : kTwoLineXLabelBaselines[0];
    for (const std::string& line : lines) {
      const double half = text_width(line, kAxisStyle) / 2;
      const double at = std::clamp(300.0, kCanvasMargin + half, kCanvasWidth - kCanvasMargin - half);
      out += "<text class=\"mkp-l\" x=\"" + fixed1(at) + "\" y=\"" + num::plain_decimal(baseline) +
             "\" text-anchor=\"middle\">" + xml_escape(line) + "</text>";
      baseline = kTwoLineXLabelBaselines[1];
    }
  }
  if (!y_label.empty())
    out += "<text class=\"mkp-l\" transform=\"translate(16,161.0) rotate(-90)\" text-anchor=\"middle\">" +
           xml_escape(fitted_label(y_label, kYLabelRoom)) + "</text>";
  headline_svg(out, headline);
}

}  // namespace mk::figures
