/*
 * Maps data values to pixels, picks round tick values and writes the frame a chart is drawn in.
 * For each axis that has a scale, axes_svg takes the values from nice_ticks, places them with the
 * scale's pixel method and appends a grid line and a text for each. The frame rectangle, the axis
 * labels and the headline follow. SVG paints in document order, so what a caller appends before
 * this call lies beneath the grid, and what it appends afterwards lies above it.
 */
#include "figures/axes.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "figures/document.h"
#include "figures/svg_number.h"
#include "figures/texts.h"

namespace mk::figures {

double AxisScale::pixel(double v) const {
  // The fraction of the way from low to high, in powers of ten on a log scale. It is not clamped,
  // so a value outside the range gives a pixel outside the plot; low and high must differ, and
  // both must be positive on a log scale.
  const double t = log ? (std::log10(v) - std::log10(low)) / (std::log10(high) - std::log10(low))
                       : (v - low) / (high - low);
  return from + t * (to - from);
}

double power_of_ten(int exponent) {
  // Widened before the sign is changed, because negating the smallest int would overflow.
  std::uint64_t e = exponent < 0 ? std::uint64_t(-std::int64_t(exponent)) : std::uint64_t(exponent);
  double result = 1, base = 10;
  // Squares the base once per bit of the exponent: 5 is binary 101, so the result takes 10 and
  // then 10^4, giving 100000.
  for (; e != 0; e >>= 1) {
    if (e & 1) result *= base;
    base *= base;
  }
  return exponent < 0 ? 1 / result : result;
}

namespace {

// A float to a 32-bit integer, saturating, NaN giving 0.
std::int32_t saturating_i32(double x) {
  // Casting a double outside the integer's range is undefined in C++, so NaN and both limits are
  // settled before the cast.
  if (std::isnan(x)) return 0;
  if (x <= double(std::numeric_limits<std::int32_t>::min())) return std::numeric_limits<std::int32_t>::min();
  if (x >= double(std::numeric_limits<std::int32_t>::max())) return std::numeric_limits<std::int32_t>::max();
  return std::int32_t(x);
}

std::vector<double> linear_ticks(double low, double high) {
  const double d = high - low;
  // An empty, reversed or non-finite range has no usable step, so low is its single tick.
  if (!(d > 0) || !std::isfinite(d)) return {low};
  const double raw = d / 5;
  const double e = std::pow(10.0, std::floor(std::log10(raw)));
  const double f = raw / e;
  // Rounds the raw step to 1, 2, 5 or 10 times a power of ten. For 0 to 12 the raw step is 2.4, e
  // is 1 and m is 2, so the ticks are 0, 2, 4 up to 12.
  const double m = f < 1.5 ? 1 : f < 3 ? 2 : f < 7 ? 5 : 10;
  const double step = e * m;
  const double tolerance = 1e-9 * step;
  std::vector<double> ticks;
  // The tolerance keeps a last tick that rounding errors pushed just past high, and writes a tick
  // that is almost zero as 0. The limit of 12 also ends the loop when the step is too small to
  // change t.
  for (double t = std::ceil(low / step) * step; t <= high + tolerance && ticks.size() < 12; t += step)
    ticks.push_back(std::fabs(t) < tolerance ? 0.0 : t);
  return ticks;
}

std::vector<double> log_ticks(double low, double high) {
  const std::int64_t a = saturating_i32(std::ceil(std::log10(low)));
  const std::int64_t b = saturating_i32(std::floor(std::log10(high)));
  std::int64_t n = b - a + 1;
  if (n < 2) n = 1;
  // The step in whole powers, n / 6 rounded up, which leaves at most six ticks: 13 powers give a
  // step of 3 and five ticks.
  const std::int64_t k = std::max<std::int64_t>(1, (n + 5) / 6);
  // No power of ten lies in the range, so the one tick is the geometric mean, the middle of a log
  // axis: 2 to 8 gives 4.
  if (b < a) return {std::sqrt(high / low) * low};
  std::vector<double> ticks;
  for (std::int64_t p = a; p <= b; p += k) ticks.push_back(power_of_ten(int(p)));
  return ticks;
}

}  // namespace

std::vector<double> nice_ticks(const AxisScale& scale) {
  return scale.log ? log_ticks(scale.low, scale.high) : linear_ticks(scale.low, scale.high);
}

// The horizontal label stands centred at x = 300, 220 px from the right edge: 440 px of 15 px
// bold text, about 7.7 px a character in words.
constexpr std::size_t kXLabelChars = 56;

void axes_svg(std::string& out, const std::optional<AxisScale>& x, const std::optional<AxisScale>& y,
              std::string_view x_label, std::string_view y_label, std::string_view headline) {
  if (x) {
    for (double t : nice_ticks(*x)) {
      const std::string p = fixed1(x->pixel(t));
      out += "<line class=\"mkp-g\" x1=\"" + p + "\" y1=\"44\" x2=\"" + p + "\" y2=\"278\"/><text class=\"mkp-t\" x=\"" +
             p + "\" y=\"298\" text-anchor=\"middle\">" + xml_escape(sig4(t)) + "</text>";
    }
  }
  if (y) {
    for (double t : nice_ticks(*y)) {
      const double q = y->pixel(t);
      out += "<line class=\"mkp-g\" x1=\"96\" y1=\"" + fixed1(q) + "\" x2=\"504\" y2=\"" + fixed1(q) +
             "\"/><text class=\"mkp-t\" x=\"90\" y=\"" + fixed1(q + 5) + "\" text-anchor=\"end\">" +
             xml_escape(sig4(t)) + "</text>";
    }
  }
  out += "<rect class=\"mkp-f\" x=\"96\" y=\"44\" width=\"408\" height=\"234\"/>";
  if (!x_label.empty())
    out += "<text class=\"mkp-l\" x=\"300.0\" y=\"326\" text-anchor=\"middle\">" +
           xml_escape(truncate_chars(x_label, kXLabelChars)) + "</text>";
  if (!y_label.empty())
    out += "<text class=\"mkp-l\" transform=\"translate(16,161.0) rotate(-90)\" text-anchor=\"middle\">" +
           xml_escape(truncate_chars(y_label, 34)) + "</text>";
  headline_svg(out, headline);
}

}  // namespace mk::figures
