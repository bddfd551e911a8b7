/*
 * Turns lists of numbers among the answers into one figure. number_lists first gathers the usable
 * lists; computed_series_figure then looks for one that rises strictly and has companions of its
 * length, and plotted_against draws those over it. When no such pair exists, entry_mode draws the
 * first list and its relatives entry by entry, as bars or, for long lists, as lines. The gathered
 * lists point into the context's answers and the drawing functions point into the gathered lists,
 * so both must outlive the drawing.
 */
#include "figures/computed_series.h"

#include <algorithm>
#include <cmath>

#include "coerce/coerce.h"
#include "figures/axes.h"
#include "figures/bar_rows.h"
#include "figures/line_chart.h"
#include "figures/svg_number.h"
#include "figures/texts.h"
#include "text/case.h"
#include "text/utf8.h"

namespace mk::figures {

std::optional<std::vector<std::vector<double>>> number_rows(const json::Value& v) {
  const json::Array* rows = v.as_array();
  if (rows == nullptr || rows->empty() || rows->size() > 40) return std::nullopt;
  std::vector<std::vector<double>> out;
  for (const json::Value& row : *rows) {
    const json::Array* items = row.as_array();
    if (items == nullptr || items->empty() || items->size() > 40) return std::nullopt;
    // Each row is held to the length of the first, so the result is a full rectangle that can be
    // indexed by row and column.
    if (!out.empty() && items->size() != out[0].size()) return std::nullopt;
    std::vector<double> numbers;
    for (const json::Value& item : *items) {
      const auto x = finite_number(item);
      if (!x) return std::nullopt;
      numbers.push_back(*x);
    }
    out.push_back(std::move(numbers));
  }
  return out;
}

std::string computed_phrase(std::string_view meaning) {
  const std::string m(meaning);
  const std::string lower = text::utf8_lower(m);
  // The lower-case copy serves only this test; the words shown keep their own case. "the
  // reactions" becomes "The reactions, as computed", which avoids "The computed the reactions".
  if (lower.size() > 3 && lower.compare(0, 4, "the ") == 0) return capitalize_first(m) + ", as computed";
  return "The computed " + phrase_in_sentence(m);
}

namespace {

// A list answer made up of finite numbers. answer points into the caller's vector; whole means
// that no entry has a fractional part, which marks lists of counts or indices.
struct NumberList {
  const AnswerValue* answer;
  std::vector<double> values;
  bool whole;
};

std::vector<NumberList> number_lists(const std::vector<AnswerValue>& answers) {
  std::vector<NumberList> out;
  for (const AnswerValue& a : answers) {
    const json::Array* items = a.value.as_array();
    if (items == nullptr || items->size() < 2 || items->size() > 400) continue;
    NumberList list{&a, {}, true};
    for (const json::Value& item : *items) {
      const auto x = finite_number(item);
      if (!x) break;
      list.values.push_back(*x);
      if (*x - std::trunc(*x) != 0) list.whole = false;
    }
    // The loop above stops at the first entry that is no finite number, so a shorter copy means a
    // mixed list, and the answer is dropped whole rather than drawn in part.
    if (list.values.size() == items->size()) out.push_back(std::move(list));
  }
  return out;
}

// Fewer than 4 points do not make an axis, and a repeated value disqualifies the list.
bool rises_strictly(const std::vector<double>& v) {
  if (v.size() < 4) return false;
  for (std::size_t i = 1; i < v.size(); ++i)
    if (!(v[i] > v[i - 1])) return false;
  return true;
}

// Widens a degenerate range and adds margins of 6 % on each side.
std::pair<double, double> padded_range(double lo, double hi, bool infinite_only) {
  // A range without width would leave the axis nothing to scale by. For 5 to 5, p is 0.5, giving
  // 4.5 to 5.5 and, with the margins, 4.44 to 5.56; for 0 to 0 it is 1, since a tenth of zero
  // would widen nothing.
  if (hi <= lo || (infinite_only ? std::isinf(hi - lo) : !std::isfinite(hi - lo))) {
    const double p = lo == 0 ? 1 : 0.1 * std::fabs(lo);
    lo -= p, hi += p;
  }
  const double d = hi - lo;
  return {lo - 0.06 * d, hi + 0.06 * d};
}

std::string joined_names(const std::vector<const NumberList*>& lists, std::string_view sep) {
  std::string out;
  for (std::size_t i = 0; i < lists.size(); ++i) {
    if (i > 0) out += sep;
    out += lists[i]->answer->name;
  }
  return out;
}

// The unit the lists share; empty when they differ.
std::string common_unit(const std::vector<const NumberList*>& lists) {
  // Needs at least one list, as the first sets the unit the others are held to.
  const std::string unit = answer_unit(*lists[0]->answer);
  for (const NumberList* l : lists)
    if (answer_unit(*l->answer) != unit) return {};
  return unit;
}

// Draws each list of ts as a curve with dots over the values of s. Every t must have as many
// values as s, because they are paired by index; computed_series_figure sees to that.
FigureDraft plotted_against(const FigureContext& ctx, const NumberList& s, const std::vector<const NumberList*>& ts) {
  const std::size_t n = s.values.size();
  // s rises strictly, so its first and last values are its extremes.
  auto [x0, x1] = padded_range(s.values.front(), s.values.back(), false);
  // Starting both bounds at 0 keeps the zero line inside the plot, where the stems below begin:
  // values from 3 to 8 give the range 0 to 8, then -0.48 to 8.48 with margins.
  double a = 0, b = 0;
  for (const NumberList* t : ts)
    for (double v : t->values) a = std::min(a, v), b = std::max(b, v);
  auto [y0, y1] = padded_range(a, b, true);
  const AxisScale xs{x0, x1, kPlotLeft, kPlotRight, false};
  const AxisScale ys{y0, y1, kPlotBottom, kPlotTop, false};
  const LabelForms x_label = series_label_forms(ctx.answers, SeriesRef::output(s.answer->name));
  const LabelForms y_label = ts.size() == 1 ? series_label_forms(ctx.answers, SeriesRef::output(ts[0]->answer->name))
                                            : LabelForms(value_axis_label(common_unit(ts)));
  FigureDraft d;
  axes_svg(d.body, xs, ys, x_label, y_label, ctx.headline);
  const double zero_row = ys.pixel(0);
  for (std::size_t j = 0; j < ts.size(); ++j) {
    std::vector<PlotPoint> points;
    for (std::size_t i = 0; i < n; ++i) points.push_back({true, s.values[i], ts[j]->values[i]});
    d.body += "<path class=\"" + series_class("mkp-c", j) + "\" d=\"" + path_data(points, xs, ys) + "\"/>";
    // The path holds all n points, but dots stop after 200 and stems are drawn only for up to 40
    // points, which keeps the picture readable and its text short.
    for (std::size_t i = 0; i < n && i < 200; ++i) {
      const double px = xs.pixel(points[i].x), py = ys.pixel(points[i].y);
      if (n <= 40)
        d.body += "<line class=\"mkp-g\" x1=\"" + fixed1(px) + "\" y1=\"" + fixed1(zero_row) + "\" x2=\"" + fixed1(px) +
                  "\" y2=\"" + fixed1(py) + "\"/>";
      d.body += "<circle class=\"" + series_class("mkp-d", j) + "\" cx=\"" + fixed1(px) + "\" cy=\"" + fixed1(py) +
                "\" r=\"3.5\"/>";
    }
  }
  if (ts.size() >= 2) {
    std::vector<LegendItem> items;
    for (std::size_t j = 0; j < ts.size(); ++j) items.push_back({ts[j]->answer->name, series_class("mkp-b", j)});
    legend_svg(d.body, items);
  }
  const std::vector<std::string> y_words = title_forms(y_label), x_words = title_forms(x_label);
  d.title = fitted_title(y_words, x_words, [](const std::string& y, const std::string& x) {
    return y + " against " + phrase_in_sentence(x);
  });
  d.caption = "The computed " + joined_names(ts, " and ") + " plotted against " + s.answer->name + " (" +
              std::to_string(n) + " points, from your inputs).";
  return d;
}

// The names a list's meaning gives its n entries, one in parentheses each, in a run: "stresses at
// the corners (+x,+y), (-x,+y), (-x,-y), (+x,-y)" names its four entries "+x,+y" ... "+x,-y". The
// figure's words leave such asides out, so its categories carry them. None when the meaning has
// no such run of n names.
std::vector<std::string> entry_names(std::string_view meaning, std::size_t n) {
  std::vector<std::string> names;
  for (std::size_t at = meaning.find(" ("); at != std::string_view::npos && names.size() < n;) {
    const std::size_t close = meaning.find(')', at);
    const std::size_t open = meaning.find('(', at + 2);
    // Another opening parenthesis before the closing one means nesting, which this simple scan
    // does not read.
    if (close == std::string_view::npos || open < close) break;
    names.emplace_back(meaning.substr(at + 2, close - at - 2));
    if (!meaning.substr(close + 1).starts_with(", (")) break;
    // Steps over the comma to the space before the next parenthesis, the same place the first find
    // stopped at, so the offsets of 2 hold on each round.
    at = close + 2;
  }
  // Only the run that starts at the first " (" is read: for n = 4, "stresses (MPa) at the corners
  // (a), (b), (c), (d)" yields just "MPa" and so no names.
  if (names.size() != n) names.clear();
  return names;
}

// The request's one edge-list input of n edges, whose order a list of n entries follows (a
// truss's member forces, in the order the members are given): its name and each edge written
// "1-2". None when there is no such input, or more than one.
struct EdgeEntries {
  std::string input;
  std::vector<std::string> names;
};
std::optional<EdgeEntries> edge_entries(const FigureContext& ctx, std::size_t n) {
  std::optional<EdgeEntries> found;
  for (const auto& [name, raw] : ctx.request_inputs) {
    const FigureInput* f = input_named(ctx.inputs, name);
    if (f == nullptr || f->type != "edges" || !f->spec) continue;
    // With two edge lists there is no telling which one the entries follow, so neither is used.
    if (found) return std::nullopt;
    const CoerceResult r = coerce_input(*f->spec, raw);
    const std::vector<Edge>* edges = r.ok() ? r.value().as_edges() : nullptr;
    if (edges == nullptr || edges->size() != n) return std::nullopt;
    found = EdgeEntries{f->name, {}};
    for (const Edge& e : *edges) found->names.push_back(e.u + "-" + e.v);
  }
  return found;
}

// Whether two answers look like parts of one result, judged by the first or last three characters:
// "stress_x" and "stress_y" share a head, "M_max" and "V_max" a tail. Names such as "Mx" and "My",
// both under three bytes, pass without comparison, while a short name never joins a long one.
// Splitting into characters first keeps a multi-byte letter from being cut.
bool same_name_family(std::string_view a, std::string_view b) {
  if (a == b || (a.size() < 3 && b.size() < 3)) return true;
  const auto ca = text::split_chars(a), cb = text::split_chars(b);
  if (ca.size() < 3 || cb.size() < 3) return false;
  const bool head = std::equal(ca.begin(), ca.begin() + 3, cb.begin());
  const bool tail = std::equal(ca.end() - 3, ca.end(), cb.end() - 3);
  return head || tail;
}

// Needs at least one list, and the first leads the figure: it picks the family, and its values are
// the ones quoted in the caption.
FigureDraft entry_mode(const FigureContext& ctx, const std::vector<NumberList>& lists) {
  const NumberList& f = lists[0];
  const std::size_t n = f.values.size();
  std::vector<const NumberList*> family;
  for (const NumberList& g : lists) {
    if (family.size() == 3) break;
    // The leader is recognised by address, so lists must be walked by reference. Others need its
    // length, unit and wholeness as well as a related name, since all share one value axis.
    if (&g == &f || (g.values.size() == n && g.answer->unit == f.answer->unit && g.whole == f.whole &&
                     same_name_family(g.answer->name, f.answer->name)))
      family.push_back(&g);
  }
  std::vector<std::string> categories;
  // Categories come from the first source that has them: an answer made of n texts, the names in
  // the leader's meaning, the edges of the one edge-list input, then plain numbers from 1.
  for (const AnswerValue& a : ctx.answers) {
    const json::Array* items = a.value.as_array();
    if (items == nullptr || items->size() != n ||
        !std::all_of(items->begin(), items->end(), [](const json::Value& v) { return v.is_string(); }))
      continue;
    for (const json::Value& v : *items) categories.push_back(*v.as_string());
    break;
  }
  // These names belong to the leader's meaning alone, so they are not put on a family of several
  // lists.
  if (categories.empty() && family.size() == 1) categories = entry_names(f.answer->meaning, n);
  std::string x_label = "Entry";
  if (const auto edges = categories.empty() ? edge_entries(ctx, n) : std::nullopt) {
    categories = edges->names;
    x_label = capitalize_first(edges->input);
  }
  if (categories.empty())
    for (std::size_t i = 1; i <= n; ++i) categories.push_back(std::to_string(i));
  const LabelForms y_label = family.size() == 1 ? series_label_forms(ctx.answers, SeriesRef::output(f.answer->name))
                                               : LabelForms(value_axis_label(common_unit(family)));
  FigureDraft d;
  // Up to 40 entries get a bar each with its category; beyond that the entries become points at x
  // = 1 to n, and the categories are not used.
  if (n <= 40) {
    std::vector<BarSeries> bars;
    for (const NumberList* g : family) bars.push_back({g->answer->name, {g->values.begin(), g->values.end()}});
    d.body = bar_rows_svg(categories, bars, {}, x_label, y_label, ctx.headline);
  } else {
    LineChart chart;
    for (const NumberList* g : family) {
      LineSeries s{g->answer->name, {}};
      for (std::size_t i = 0; i < n; ++i) s.points.push_back({true, double(i + 1), g->values[i]});
      chart.series.push_back(std::move(s));
    }
    chart.x_label = "Entry";
    chart.x_low = 1, chart.x_high = double(n);
    chart.y_label = y_label;
    chart.headline = ctx.headline;
    chart.spaced = true;
    d.body = line_chart_svg(chart);
  }
  const std::vector<std::string> y_words = title_forms(y_label);
  d.title = family.size() == 1
                ? fitted_title([&](std::size_t level) { return computed_phrase(form_at(y_words, level)); })
                : "The computed " + joined_names(family, ", ");
  std::string values;
  // Quotes at most 8 values; the caption adds "..." when there are more.
  for (std::size_t i = 0; i < n && i < 8; ++i) values += (i > 0 ? ", " : "") + value_text(f.values[i], answer_unit(*f.answer));
  d.caption = "Every entry of " + joined_names(family, ", ") + " as computed for your inputs (" + std::to_string(n) +
              " entries" + (family.size() > 1 ? ", " + f.answer->name + " first" : std::string()) + ": " + values +
              (n > 8 ? ", ..." : "") + ").";
  return d;
}

}  // namespace

std::optional<FigureDraft> computed_series_figure(const FigureContext& context) {
  const std::vector<NumberList> lists = number_lists(context.answers);
  if (lists.empty()) return std::nullopt;
  // The first rising list with a companion becomes the x axis, even when it is whole, such as 0,
  // 1, 2, 3.
  for (const NumberList& s : lists) {
    if (!rises_strictly(s.values)) continue;
    std::vector<const NumberList*> ts;
    for (const NumberList& t : lists) {
      if (ts.size() == 3) break;
      // Whole lists are not drawn as curves, since they tend to count or number things. At most
      // three companions are taken, in answer order.
      if (t.answer->name != s.answer->name && t.values.size() == s.values.size() && !t.whole) ts.push_back(&t);
    }
    if (!ts.empty()) return plotted_against(context, s, ts);
  }
  return entry_mode(context, lists);
}

}  // namespace mk::figures
