/*
 * Draws the rows of a two-column input matrix as points or, without such a matrix, two-entry
 * inputs and answers as arrows from the origin. read_inputs coerces the inputs once into a
 * Reading, and plane_points_figure picks the mode from it; an edge input rules out both. Each mode
 * first gathers the coordinates that set the range, since equal_scale_ranges needs them to fix the
 * pixel scales, and then appends SVG in painting order, later elements over earlier ones.
 */
#include "figures/plane_points.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "coerce/coerce.h"
#include "figures/computed_series.h"
#include "figures/number_reading.h"
#include "figures/svg_number.h"
#include "figures/text_metrics.h"
#include "figures/texts.h"
#include "text/utf8.h"

namespace mk::figures {

namespace {

// Opens a range with no width: 5 to 5 becomes 4.5 to 5.5, and 0 to 0 becomes -1 to 1.
std::pair<double, double> widened(double low, double high) {
  if (!(high > low) || !std::isfinite(high - low)) {
    const double p = low == 0 ? 1 : 0.1 * std::fabs(low);
    low -= p, high += p;
  }
  return {low, high};
}

// NaN entries do not count; with nothing else the result is reversed, from +infinity to -infinity.
std::pair<double, double> extent(const std::vector<double>& v) {
  double lo = std::numeric_limits<double>::infinity(), hi = -lo;
  for (double x : v)
    if (!std::isnan(x)) lo = std::min(lo, x), hi = std::max(hi, x);
  return {lo, hi};
}

struct Point {
  double x, y;
};

struct VectorItem {
  std::string name;
  Point p;
  bool from_input;
  std::string unit;
  bool plane = false;  // its meaning says it is a vector of the plane
};

// Two numbers are a vector of the plane only when their meaning says so ("force vector",
// "(x, y) components"); two lengths, masses or spring rates in a list are no arrow from the
// origin.
bool plane_vector_meaning(std::string_view meaning) {
  const std::string m = text::ascii_lower(meaning);
  // The list words are tested first and win: "a list of force vectors" is refused although it
  // contains "vector".
  for (std::string_view list_word : {"a list", "each", " per ", "one row"})
    if (m.find(list_word) != std::string::npos) return false;
  for (std::string_view word : {"vector", "(x, y)", "x and y", "components", "coordinates"})
    if (m.find(word) != std::string::npos) return true;
  return false;
}

struct NamedPoints {
  std::string name;
  std::vector<Point> points;
};

struct Reading {
  std::vector<VectorItem> input_vectors;
  std::optional<NamedPoints> point_set;
  std::vector<std::pair<std::string, CoercedValue>> coerced;  // every input that coerced, in order
  bool has_edges = false;
};

std::vector<Point> rows_as_points(const Matrix& m) {
  std::vector<Point> out;
  // A missing column becomes NaN, which extent() skips when the range is set.
  for (const auto& row : m) out.push_back({row.size() > 0 ? row[0] : NAN, row.size() > 1 ? row[1] : NAN});
  return out;
}

Reading read_inputs(const FigureContext& ctx) {
  Reading r;
  if (ctx.request_inputs.empty() || ctx.inputs.empty()) return r;
  for (const auto& [name, raw] : ctx.request_inputs) {
    const FigureInput* f = input_named(ctx.inputs, name);
    if (f == nullptr) continue;
    // Noted before coercion, so an edge input counts even when its value cannot be read.
    if (f->type == "edges") r.has_edges = true;
    if (!f->spec) continue;
    CoerceResult c = coerce_input(*f->spec, raw);
    if (!c.ok()) continue;
    const CoercedValue& v = c.value();
    if (const auto* vec = v.as_vector(); vec != nullptr && vec->size() == 2) {
      // The meaning is only recorded here: points_mode ignores it, while vectors_mode requires it.
      r.input_vectors.push_back({name, {(*vec)[0], (*vec)[1]}, true, f->unit, plane_vector_meaning(f->meaning)});
    } else if (const Matrix* m = v.as_matrix();
               m != nullptr && m->size() >= 3 && m->size() <= 400 && (*m)[0].size() == 2 && !r.point_set) {
      // Only the first matrix with two columns and 3 to 400 rows is the point set; later ones stay
      // in coerced and may be drawn as squares.
      r.point_set = NamedPoints{name, rows_as_points(*m)};
    }
    // v, vec and m look into this value, so it is moved out only after their last use.
    r.coerced.emplace_back(name, std::move(c.value()));
  }
  return r;
}

struct ColourSource {
  std::string name;
  std::vector<std::string> labels;
};

// Finds one label per point, from the answers first and the input vectors after them. A source
// must have exactly n entries; with none the points share one colour.
std::optional<ColourSource> colour_source(const FigureContext& ctx, const Reading& r, std::size_t n) {
  for (const AnswerValue& a : ctx.answers) {
    const json::Array* items = a.value.as_array();
    if (items == nullptr || items->size() != n) continue;
    ColourSource c{a.name, {}};
    for (const json::Value& v : *items) {
      if (const std::string* s = v.as_string()) {
        c.labels.push_back(*s);
      } else if (v.is_number()) {
        c.labels.push_back(sig4(finite_number(v).value_or(0)));
      } else {
        // Stopping leaves fewer than n labels, and the size test below drops this answer.
        break;
      }
    }
    if (c.labels.size() == n) return c;
  }
  for (const auto& [name, v] : r.coerced) {
    const auto* vec = v.as_vector();
    if (vec == nullptr || vec->size() != n) continue;
    ColourSource c{name, {}};
    for (double x : *vec) c.labels.push_back(sig4(x));
    return c;
  }
  return std::nullopt;
}

// Needs a two-entry input named w and an input b that starts with a number; if either is lacking
// there is no line.
std::optional<std::pair<Point, double>> separating_line(const FigureContext& ctx, const Reading& r) {
  const VectorItem* w = nullptr;
  for (const VectorItem& v : r.input_vectors)
    if (v.name == "w") {
      w = &v;
      break;
    }
  if (w == nullptr) return std::nullopt;
  for (const auto& [name, raw] : ctx.request_inputs) {
    if (name != "b") continue;
    const auto text = input_value_text(raw);
    const auto b = text ? leading_number(*text) : std::nullopt;
    if (!b) return std::nullopt;
    return std::pair{w->p, b->first};
  }
  return std::nullopt;
}

std::optional<FigureDraft> points_mode(const FigureContext& ctx, const Reading& r) {
  const NamedPoints& set = *r.point_set;
  const std::size_t n = set.points.size();
  const std::optional<ColourSource> colours = colour_source(ctx, r, n);
  std::vector<NamedPoints> squares;
  for (const AnswerValue& a : ctx.answers) {
    const auto rows = number_rows(a.value);
    if (rows && (*rows)[0].size() == 2) squares.push_back({a.name, rows_as_points(*rows)});
  }
  for (const auto& [name, v] : r.coerced) {
    const Matrix* m = v.as_matrix();
    if (m != nullptr && !m->empty() && m->size() <= 20 && (*m)[0].size() == 2 && name != set.name)
      squares.push_back({name, rows_as_points(*m)});
  }
  const auto line = separating_line(ctx, r);
  std::vector<const VectorItem*> stars;
  for (const VectorItem& v : r.input_vectors)
    if (v.name != "w") stars.push_back(&v);

  // Points, squares and stars set the range. The line does not: it is drawn from edge to edge of
  // whatever range results.
  std::vector<double> xs, ys;
  const auto add = [&](Point p) { xs.push_back(p.x), ys.push_back(p.y); };
  for (Point p : set.points) add(p);
  for (const NamedPoints& s : squares)
    for (Point p : s.points) add(p);
  for (const VectorItem* s : stars) add(s->p);
  const auto scales = equal_scale_ranges(xs, ys);
  const AxisScale& sx = scales.first;
  const AxisScale& sy = scales.second;

  FigureDraft d;
  std::string& out = d.body;
  const FigureInput* source = input_named(ctx.inputs, set.name);
  const std::string unit = source != nullptr ? bracketed_unit(input_unit(*source)) : "";
  axes_svg(out, sx, sy, "First column" + unit, "Second column" + unit, ctx.headline);
  // The group clips markers and the line at the plot's frame, since the line can leave the y
  // range.
  out += "<clipPath id=\"CLIPID\"><rect x=\"96\" y=\"44\" width=\"408\" height=\"234\"/></clipPath><g clip-path=\"url(#CLIPID)\">";
  if (line) {
    const auto [w, b] = *line;
    std::optional<std::pair<Point, Point>> ends;
    // Solves w.x * x + w.y * y + b = 0 at both ends of the x axis: w = (1, 2), b = -4 gives y = 2
    // at x = 0. With w.y practically 0 the line is upright at x = -b / w.x, and with both 0 there
    // is none.
    if (std::fabs(w.y) > 1e-300)
      ends = {{sx.low, -(w.x * sx.low + b) / w.y}, {sx.high, -(w.x * sx.high + b) / w.y}};
    else if (std::fabs(w.x) > 1e-300)
      ends = {{-b / w.x, sy.low}, {-b / w.x, sy.high}};
    if (ends)
      out += "<line class=\"mkp-c4\" stroke-dasharray=\"6 4\" x1=\"" + fixed1(sx.pixel(ends->first.x)) + "\" y1=\"" +
             fixed1(sy.pixel(ends->first.y)) + "\" x2=\"" + fixed1(sx.pixel(ends->second.x)) + "\" y2=\"" +
             fixed1(sy.pixel(ends->second.y)) + "\"/>";
  }
  std::vector<std::string> distinct;
  for (std::size_t i = 0; i < n; ++i) {
    std::size_t place = 0;
    if (colours) {
      const std::string& label = colours->labels[i];
      auto it = std::find(distinct.begin(), distinct.end(), label);
      // Colours follow first appearance: labels 0, 1, 0 get places 0, 1, 0. The place is taken
      // before push_back, which may invalidate the iterator.
      place = std::size_t(it - distinct.begin());
      if (it == distinct.end()) distinct.push_back(label);
    }
    out += "<circle class=\"" + series_class("mkp-d", place) + "\" cx=\"" + fixed1(sx.pixel(set.points[i].x)) +
           "\" cy=\"" + fixed1(sy.pixel(set.points[i].y)) + "\" r=\"5\"/>";
  }
  for (const NamedPoints& s : squares)
    for (std::size_t i = 0; i < s.points.size() && i < 40; ++i)
      out += "<rect class=\"mkp-k\" x=\"" + fixed1(sx.pixel(s.points[i].x) - 6) + "\" y=\"" +
             fixed1(sy.pixel(s.points[i].y) - 6) + "\" width=\"12\" height=\"12\"/>";
  for (const VectorItem* s : stars) {
    const double px = sx.pixel(s->p.x), py = sy.pixel(s->p.y);
    const auto at = [](double x, double y) { return fixed1(x) + "," + fixed1(y); };
    // One stroke through the five tips, joining every second one, gives the star.
    out += "<path class=\"mkp-m\" d=\"M" + at(px, py - 9) + " L" + at(px + 8, py + 6) + " L" + at(px - 8, py - 3) +
           " L" + at(px + 8, py - 3) + " L" + at(px - 8, py + 6) + " Z\"/>";
  }
  // The group closes before the legend so that the legend is not clipped.
  out += "</g>";
  if (colours && distinct.size() <= 4) {
    std::vector<LegendItem> items;
    for (std::size_t k = 0; k < distinct.size(); ++k)
      items.push_back({colours->name + " " + distinct[k], series_class("mkp-d", k)});
    legend_svg(out, items);
  }
  d.title = "The points of " + set.name + " in the plane";
  d.caption = "The " + std::to_string(n) + " rows of " + set.name + " as points (first column across, second up)";
  if (colours) d.caption += ", coloured by " + colours->name;
  d.caption += ".";
  for (const NamedPoints& s : squares)
    d.caption += " Squares: " + s.name + " (" + std::to_string(s.points.size()) + " points).";
  for (const VectorItem* s : stars) d.caption += " Star: " + s->name + " = (" + sig4(s->p.x) + ", " + sig4(s->p.y) + ").";
  if (line) d.caption += " Line: where w.x + b = 0.";
  return d;
}

// Labels beside the arrow heads, measured in their 13 px bold face. Each
// takes the first place beside its point (right above, right below, left above, left below) that
// stays on the canvas below the headline and clear of the labels placed before it; failing that,
// the name alone is tried, and failing that too the label is left out (the caption lists it).
class LabelPlacer {
 public:
  // Returns the SVG text, or an empty string when no spot fits. Each accepted box is remembered,
  // so labels placed earlier take precedence and one placer must serve a whole figure.
  std::string place(double px, double py, const std::string& full, const std::string& name) {
    for (const std::string* text : {&full, &name})
      for (const auto& [dx, dy, end] : kSpots) {
        const double w = text_width(*text, kBarStyle);
        const double left = end ? px + dx - w : px + dx, baseline = py + dy;
        const Box box{left, baseline - kTextAscent * kBarStyle.size, left + w, baseline + kTextDescent * kBarStyle.size};
        if (box.x0 < 2 || box.x1 > 518 || box.y0 < 28 || box.y1 > 338) continue;
        if (std::any_of(placed_.begin(), placed_.end(), [&](const Box& b) { return b.overlaps(box); })) continue;
        placed_.push_back(box);
        return "<text class=\"mkp-bt\" x=\"" + fixed1(px + dx) + "\" y=\"" + fixed1(baseline) + "\"" +
               (end ? " text-anchor=\"end\"" : "") + ">" + xml_escape(*text) + "</text>";
      }
    return {};
  }

 private:
  struct Box {
    double x0, y0, x1, y1;
    bool overlaps(const Box& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
  };
  struct Spot {
    double dx, dy;
    bool end;
  };
  // Offsets in pixels from the point to the text's anchor and baseline, in order of preference;
  // negative dy is upwards.
  static constexpr Spot kSpots[] = {{7, -7, false}, {7, 18, false}, {-7, -7, true}, {-7, 18, true}};
  std::vector<Box> placed_;
};

// Gives a figure only when at least two non-zero plane vectors share the first answer vector's
// unit and one of them is an answer.
std::optional<FigureDraft> vectors_mode(const FigureContext& ctx, const Reading& r) {
  std::vector<VectorItem> answer_vectors;
  for (const AnswerValue& a : ctx.answers) {
    const json::Array* items = a.value.as_array();
    if (items == nullptr || items->size() != 2) continue;
    if (!plane_vector_meaning(a.meaning)) continue;
    if (const auto v = finite_numbers(*items)) answer_vectors.push_back({a.name, {(*v)[0], (*v)[1]}, false, a.unit, true});
  }
  if (answer_vectors.empty()) return std::nullopt;
  const std::string unit = answer_vectors[0].unit;
  std::vector<VectorItem> items;
  std::vector<std::string> zeros;
  bool answer_left = false;
  // Sorts a vector into items or zeros, or passes over one with another unit or no plane meaning.
  // A zero vector has no direction to draw, so it goes to the caption and does not set
  // answer_left.
  const auto consider = [&](const VectorItem& v) {
    if (v.unit != unit || !v.plane) return;
    if (v.p.x == 0 && v.p.y == 0) {
      zeros.push_back(v.name);
      return;
    }
    answer_left |= !v.from_input;
    items.push_back(v);
  };
  for (const VectorItem& v : r.input_vectors) consider(v);
  for (const VectorItem& v : answer_vectors) consider(v);
  if (items.size() < 2 || !answer_left) return std::nullopt;
  if (items.size() > 5) items.resize(5);

  // The origin is part of the range because every arrow starts there.
  std::vector<double> xs{0}, ys{0};
  for (const VectorItem& v : items) xs.push_back(v.p.x), ys.push_back(v.p.y);
  const auto scales = equal_scale_ranges(xs, ys);
  FigureDraft d;
  const std::string shown = bracketed_unit(answer_unit(ctx.answers, answer_vectors[0].name));
  axes_svg(d.body, scales.first, scales.second, "First entry" + shown, "Second entry" + shown, ctx.headline);
  const double ox = scales.first.pixel(0), oy = scales.second.pixel(0);
  std::string listed, labels;
  LabelPlacer placer;
  for (std::size_t k = 0; k < items.size(); ++k) {
    const VectorItem& v = items[k];
    const double px = scales.first.pixel(v.p.x), py = scales.second.pixel(v.p.y);
    // Inputs share one class; answers cycle through three by their position among all items.
    const std::string line_class = v.from_input ? "mkp-c4" : series_class("mkp-c", k % 3);
    const std::string dot_class = v.from_input ? "mkp-d4" : series_class("mkp-d", k % 3);
    const std::string xy = sig4(v.p.x) + ", " + sig4(v.p.y);
    d.body += "<line class=\"" + line_class + "\" x1=\"" + fixed1(ox) + "\" y1=\"" + fixed1(oy) + "\" x2=\"" +
              fixed1(px) + "\" y2=\"" + fixed1(py) + "\"/><circle class=\"" + dot_class + "\" cx=\"" + fixed1(px) +
              "\" cy=\"" + fixed1(py) + "\" r=\"4.5\"/>";
    // Labels are gathered apart and added after the loop so that no later arrow is painted over
    // them.
    labels += placer.place(px, py, v.name + " (" + xy + ")", v.name);
    listed += (k > 0 ? ", " : "") + v.name + " = (" + xy + ")";
  }
  d.body += labels;
  d.title = "The vectors in the plane";
  d.caption = "Each vector drawn from the origin: " + listed + " (answers drawn bold).";
  if (!zeros.empty()) {
    d.caption += " Zero (not drawn): ";
    for (std::size_t i = 0; i < zeros.size(); ++i) d.caption += (i > 0 ? ", " : "") + zeros[i];
    d.caption += ".";
  }
  return d;
}

}  // namespace

std::pair<AxisScale, AxisScale> equal_scale_ranges(const std::vector<double>& xs, const std::vector<double>& ys) {
  const auto [xmin, xmax] = extent(xs);
  const auto [ymin, ymax] = extent(ys);
  // The floor keeps the span above zero when all points coincide; widened() then opens a range
  // whose half-width is lost in rounding.
  const double s = std::max(std::max(xmax - xmin, ymax - ymin), 1e-300);
  const double cx = (xmin + xmax) / 2, cy = (ymin + ymax) / 2;
  // The height is 1.16 times the larger span, which leaves a margin of at least 0.08 of it above
  // and below. For x 0 to 10 and y 0 to 4, y runs from -3.8 to 7.8; the half-width is scaled by
  // the plot's proportions so that one unit has the same length in both directions.
  const double h = 0.58 * s, hx = h * kPlotWidth / kPlotHeight;
  const auto [x0, x1] = widened(cx - hx, cx + hx);
  const auto [y0, y1] = widened(cy - h, cy + h);
  return {AxisScale{x0, x1, kPlotLeft, kPlotRight, false}, AxisScale{y0, y1, kPlotBottom, kPlotTop, false}};
}

std::optional<FigureDraft> plane_points_figure(const FigureContext& context) {
  const Reading r = read_inputs(context);
  if (r.has_edges) return std::nullopt;
  return r.point_set ? points_mode(context, r) : vectors_mode(context, r);
}

}  // namespace mk::figures
