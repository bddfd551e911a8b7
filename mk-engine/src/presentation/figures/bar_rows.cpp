#include "figures/bar_rows.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "figures/axes.h"
#include "figures/document.h"
#include "figures/svg_number.h"
#include "figures/text_metrics.h"
#include "figures/texts.h"
#include "num/number_text.h"
#include "text/utf8.h"

namespace mk::figures {

namespace {

// The value axis; with value labels over the bars, room for them above the tallest bar and
// below the deepest one.
AxisScale value_axis(double smallest, double largest, bool value_labels) {
  if (smallest > 0 && largest / smallest > 10000)
    return AxisScale{smallest / 1.3, (value_labels ? 2.0 : 1.3) * largest, kPlotBottom, kPlotTop, true};
  double a = std::min(smallest, 0.0), b = std::max(largest, 0.0);
  if (b <= a || std::isinf(b - a)) {
    const double p = a == 0 ? 1 : 0.1 * std::fabs(a);
    a -= p, b += p;
  }
  const double span = b - a, pad = value_labels ? 0.12 : 0.06;
  return AxisScale{a - pad * span, b + pad * span, kPlotBottom, kPlotTop, false};
}

std::string bar_class(const std::vector<BarSeries>& series, const std::vector<std::size_t>& highlighted,
                      std::size_t k, std::size_t j) {
  if (highlighted.empty() || series.size() > 1) return series_class("mkp-b", j);
  return std::find(highlighted.begin(), highlighted.end(), k) != highlighted.end() ? "mkp-b" : "mkp-b4";
}

// Category labels are tick texts, set a little smaller when a word would not fit its slot
// otherwise; a line keeps 2 px clear of each side of the room it has.
constexpr double kLabelSizes[] = {14, 13, 12, 11};

// Where a line that must fit `room` best ends: before an underscore or after a blank or a
// hyphen, as late as possible; where it stops fitting when there is no such place.
std::size_t line_break(const std::vector<std::string_view>& chars, std::size_t from, double room, TextStyle style) {
  std::size_t fit = from;
  std::string line;
  while (fit < chars.size() && text_width(line + std::string(chars[fit]), style) <= room) line += chars[fit++];
  if (fit == chars.size()) return fit;
  for (std::size_t b = fit; b > from + 1; --b)
    if (chars[b] == "_" || chars[b - 1] == " " || chars[b - 1] == "-") return b;
  return std::max(fit, from + 1);
}

struct LabelLines {
  std::vector<std::string> lines;
  bool cut = false;  // the last line ends in "..."
};

// A label as lines that fit the room, at most `most` of them, the last one cut when it must be.
LabelLines label_lines(std::string_view label, double room, std::size_t most, TextStyle style) {
  const std::vector<std::string_view> chars = text::split_chars(label);
  const auto join = [&](std::size_t a, std::size_t b) {
    std::string out;
    for (std::size_t i = a; i < b; ++i) out += chars[i];
    return std::string(text::trim(out));
  };
  LabelLines out;
  std::size_t at = 0;
  while (out.lines.size() + 1 < most && at < chars.size()) {
    const std::size_t b = line_break(chars, at, room, style);
    // A word split with only a letter or two left over ("cantileve", "r") reads worse than a cut.
    if (b == chars.size()) break;
    const bool mid_word = chars[b - 1] != " " && chars[b - 1] != "-" && chars[b] != " " && chars[b] != "_";
    if (mid_word && chars.size() - b < 3) break;
    out.lines.push_back(join(at, b));
    at = b;
  }
  const std::string last = join(at, chars.size());
  out.lines.push_back(fit_width(last, style, room));
  out.cut = out.lines.back() != last;
  return out;
}

// The labels under every step-th slot, all in one size: the largest at which none is cut, or
// the smallest when some must be.
struct CategoryLabels {
  TextStyle style = kTickStyle;
  std::vector<std::vector<std::string>> lines;  // per labelled slot
  bool wrapped = false;                         // some label takes more than one line
};

CategoryLabels category_labels(const std::vector<std::string>& categories, std::size_t step, double room,
                               std::size_t most) {
  CategoryLabels labels;
  for (const double size : kLabelSizes) {
    labels = CategoryLabels{{kTickStyle.font, size}, {}, false};
    bool cut = false;
    for (std::size_t k = 0; k < categories.size(); k += step) {
      LabelLines l = label_lines(categories[k], room, most, labels.style);
      cut = cut || l.cut;
      labels.wrapped = labels.wrapped || l.lines.size() > 1;
      labels.lines.push_back(std::move(l.lines));
    }
    if (!cut) break;
  }
  return labels;
}

void category_label(std::string& out, double centre, const std::vector<std::string>& lines, TextStyle style) {
  const std::string size = style.size == kTickStyle.size ? std::string()
                                                          : " style=\"font-size:" + num::plain_decimal(style.size) + "px\"";
  for (std::size_t i = 0; i < lines.size(); ++i)
    out += "<text class=\"mkp-t\" x=\"" + fixed1(centre) + "\" y=\"" + num::plain_decimal(298 + style.size * double(i)) +
           "\" text-anchor=\"middle\"" + size + ">" + xml_escape(lines[i]) + "</text>";
}

}  // namespace

std::string bar_rows_svg(const std::vector<std::string>& categories, const std::vector<BarSeries>& series,
                         const std::vector<std::size_t>& highlighted, const LabelForms& x_label,
                         const LabelForms& y_label, std::string_view headline) {
  double smallest = std::numeric_limits<double>::infinity(), largest = -smallest;
  bool any = false;
  for (const BarSeries& s : series)
    for (const auto& v : s.values) {
      if (!v) continue;
      any = true;
      if (std::isnan(*v)) continue;
      smallest = std::min(smallest, *v);
      largest = std::max(largest, *v);
    }
  if (categories.empty() || !any) return {};
  const std::size_t n = categories.size();
  const std::size_t s = std::max<std::size_t>(series.size(), 1);
  const double slot = kPlotWidth / double(n);
  const double w = std::min(0.78 * slot / double(s), 60.0);
  // A value is written over its bar when every value's text fits the bar's share of the slot.
  bool value_labels = s * n <= 16;
  for (const BarSeries& b : series)
    for (const auto& v : b.values)
      if (v && text_width(sig4(*v), kBarStyle) > slot / double(s) - 2) value_labels = false;
  const AxisScale axis = value_axis(smallest, largest, value_labels);
  const std::size_t label_step = std::max<std::size_t>((n + 13) / 14, 1);
  // A category label takes lines that fit the slots up to the next label: two of them above a
  // horizontal axis label (which then moves down a little), three without one.
  const double room = slot * double(label_step) - 4;
  const CategoryLabels labels = category_labels(categories, label_step, room, x_label.empty() ? 3 : 2);
  std::string out;
  axes_svg(out, std::nullopt, axis, x_label, y_label, headline, labels.wrapped ? kLowXLabel : kXLabelBaseline);
  const double base = axis.log ? kPlotBottom : axis.pixel(0);
  for (std::size_t k = 0; k < n; ++k) {
    const double centre = kPlotLeft + (double(k) + 0.5) * slot;
    for (std::size_t j = 0; j < series.size(); ++j) {
      if (k >= series[j].values.size() || !series[j].values[k]) continue;
      const double v = *series[j].values[k];
      const double row = axis.pixel(v);
      const double x = centre - double(s) * w / 2 + double(j) * w;
      const double top = std::min(row, base);
      const double extent = std::fabs(row - base);
      out += "<rect class=\"" + bar_class(series, highlighted, k, j) + "\" x=\"" + fixed1(x) + "\" y=\"" +
             fixed1(top) + "\" width=\"" + fixed1(std::max(w - 1, 1.0)) + "\" height=\"" +
             fixed1(std::max(extent, 0.5)) + "\"/>";
      if (!value_labels) continue;
      const double ty = axis.log || v >= 0 ? top - 4 : top + extent + 13;
      out += "<text class=\"mkp-bt\" x=\"" + fixed1(x + w / 2) + "\" y=\"" + fixed1(ty) +
             "\" text-anchor=\"middle\">" + xml_escape(sig4(v)) + "</text>";
    }
    if (k % label_step == 0) category_label(out, centre, labels.lines[k / label_step], labels.style);
  }
  if (series.size() > 1) {
    std::vector<LegendItem> items;
    for (std::size_t j = 0; j < series.size(); ++j) items.push_back({series[j].name, series_class("mkp-b", j)});
    legend_svg(out, items);
  }
  return out;
}

}  // namespace mk::figures
