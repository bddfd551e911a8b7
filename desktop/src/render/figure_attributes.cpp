/*
 * Bounds the coordinates and sizes in a figure's SVG text, and separately recolours it for the
 * dark window. bound_geometry walks the quoted attributes and sends a path's d to clip_path, other
 * geometry values to clamp_numbers, and copies the rest unchanged. clip_path falls back on
 * clamp_numbers whenever it can't read the path as plain moves and lines. Numbers already in range
 * keep their original spelling unless their path is clipped, which rewrites its points with two
 * decimals.
 */
#include "render/figure_attributes.h"

#include <cmath>
#include <cstdio>
#include <optional>
#include <vector>

#include "json/decimal.h"
#include "text/ascii.h"
#include "text/replace.h"

namespace {

// Tells the sign of an exponent from the sign of a new number: "1e-5" is one number, "1-5" is two.
bool ends_in_exponent(const std::string& number) {
  return !number.empty() && (number.back() == 'e' || number.back() == 'E');
}

// The number as the clamp writes it.
void put_clamped(std::string& out, const std::string& number) {
  std::optional<double> x = mk::json::decimal_to_double(number);
  // Text that doesn't parse is copied as it stands. Infinity also exceeds the limit, so it has to
  // be tested before the clamp, or it would be written as the limit instead of 0.
  if (!x || std::fabs(*x) <= kClampLimit) {
    out += number;
  } else if (std::isinf(*x)) {
    out += '0';
  } else {
    out += two_decimal_text(*x > 0 ? kClampLimit : -kClampLimit);
  }
}

struct Segment {
  char command;
  std::vector<double> numbers;
};

// The path's segments when it is simple: moves and lines only, every number finite, none
// before the first command.
std::optional<std::vector<Segment>> simple_segments(std::string_view d) {
  std::vector<Segment> segments;
  std::string number;
  bool simple = true;
  auto end_number = [&] {
    if (number.empty()) return;
    const double x = mk::json::decimal_to_double(number).value_or(NAN);
    // An unparsable number has become NAN and fails here with the infinite ones. The test for
    // empty segments also guards the back() below.
    if (!std::isfinite(x) || segments.empty()) {
      simple = false;
    } else {
      segments.back().numbers.push_back(x);
    }
    number.clear();
  };
  for (char c : d) {
    if (mk::text::is_ascii_letter(c) && c != 'e' && c != 'E') {
      end_number();
      // Lowercase commands, curves and Z end up here too, so only absolute moves and lines count
      // as simple.
      if (c != 'M' && c != 'L') simple = false;
      segments.push_back({c, {}});
    } else if (c == ' ' || c == ',') {
      end_number();
    } else if (c == '-' && !ends_in_exponent(number)) {
      end_number();
      number += c;
    } else {
      number += c;
    }
  }
  end_number();
  if (!simple) return std::nullopt;
  return segments;
}

struct Point {
  double x = 0.0, y = 0.0;
  bool operator==(const Point&) const = default;
};

bool in_window(Point p) {
  return p.x >= kClipLeft && p.x <= kClipRight && p.y >= kClipTop && p.y <= kClipBottom;
}

// The part of the segment from a to b inside the window (parametric clipping), or none.
std::optional<std::pair<Point, Point>> clip_segment(Point a, Point b) {
  // For each edge k the point at t is inside while t * p[k] <= q[k]. A negative p[k] means the
  // line is entering across that edge and raises t0; a positive one means it is leaving and lowers
  // t1. From (0,0) to (9040,0) the right edge gives 4520 / 9040 = 0.5, so the part ends at
  // (4520,0).
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {a.x - kClipLeft, kClipRight - a.x, a.y - kClipTop, kClipBottom - a.y};
  double t0 = 0.0, t1 = 1.0;
  for (int k = 0; k < 4; ++k) {
    // Parallel to this edge: the line is wholly on one side, and the division below would be by
    // zero.
    if (p[k] == 0.0) {
      if (q[k] < 0.0) return std::nullopt;
      continue;
    }
    const double r = q[k] / p[k];
    if (p[k] < 0.0) {
      if (r > t1) return std::nullopt;
      if (r > t0) t0 = r;
    } else {
      if (r < t0) return std::nullopt;
      if (r < t1) t1 = r;
    }
  }
  // Unclipped ends are returned as given, not recomputed, so the exact comparison with the pen in
  // clipped_polyline holds for lines that join.
  auto at = [&](double t) { return t == 0.0 ? a : t == 1.0 ? b : Point{a.x + t * dx, a.y + t * dy}; };
  return std::pair{at(t0), at(t1)};
}

void put_point(std::string& out, char command, Point p) {
  out += command;
  out += two_decimal_text(p.x);
  out += ',';
  out += two_decimal_text(p.y);
  out += ' ';
}

std::string clipped_polyline(const std::vector<Segment>& segments) {
  std::string out;
  std::optional<Point> previous;
  Point pen;  // where the last point written left the pen, while pen_down
  bool pen_down = false;
  for (const Segment& segment : segments) {
    for (std::size_t i = 0; i + 1 < segment.numbers.size(); i += 2) {
      const Point point{segment.numbers[i], segment.numbers[i + 1]};
      // Only the first pair after M is a move; further pairs are lines. The very first point of
      // the path is a move even under L.
      const bool move = (segment.command == 'M' && i == 0) || !previous;
      if (move) {
        // A move to a point outside writes nothing; the M comes later, where a line enters the
        // window.
        pen_down = in_window(point);
        if (pen_down) {
          put_point(out, 'M', point);
          pen = point;
        }
      } else if (auto part = clip_segment(*previous, point)) {
        // A line that starts where the last one ended needs no new M. One that re-enters the
        // window elsewhere does, or a false stroke would join the two places.
        if (!pen_down || !(pen == part->first)) put_point(out, 'M', part->first);
        put_point(out, 'L', part->second);
        pen = part->second;
        pen_down = true;
      }
      // The unclipped point is kept, so the next line starts from its true position and keeps its
      // slope.
      previous = point;
    }
  }
  while (!out.empty() && out.back() == ' ') out.pop_back();
  return out.empty() ? "M0,0" : out;
}

// Names whose values are coordinates or sizes: a compiled selection.
bool is_geometry_attribute(std::string_view n) {
  switch (n.size()) {
    case 1: return n == "d" || n == "x" || n == "y" || n == "r";
    case 2:
      return n == "cx" || n == "cy" || n == "x1" || n == "y1" || n == "x2" || n == "y2" || n == "rx" || n == "ry";
    case 5: return n == "width";
    case 6: return n == "height" || n == "points";
    default: return false;
  }
}

bool is_name_char(char c) { return mk::text::is_ascii_letter(c) || mk::text::is_ascii_digit(c) || c == '-' || c == '_'; }

}  // namespace

std::string two_decimal_text(double x) {
  // Room for the longest finite double: 309 digits, a sign, the point, two decimals and the
  // terminator.
  char buffer[400];
  std::snprintf(buffer, sizeof buffer, "%.2f", x);
  std::string text(buffer);
  while (!text.empty() && text.back() == '0') text.pop_back();
  if (!text.empty() && text.back() == '.') text.pop_back();
  if (text.empty() || text == "-") return "0";
  return text;
}

std::string clamp_numbers(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  std::string number;
  for (char c : text) {
    // A sign inside a run of digits is not taken: it ends the number and is copied on its own, so
    // "5-250000" becomes "5-100000".
    const bool takes = mk::text::is_ascii_digit(c) || c == '.' || ((c == '+' || c == '-') && (number.empty() || ends_in_exponent(number))) ||
                       ((c == 'e' || c == 'E') && !number.empty());
    if (takes) {
      number += c;
      continue;
    }
    if (!number.empty()) put_clamped(out, number);
    number.clear();
    out += c;
  }
  if (!number.empty()) put_clamped(out, number);
  return out;
}

std::string clip_path(std::string_view d) {
  std::optional<std::vector<Segment>> segments = simple_segments(d);
  if (!segments) return clamp_numbers(d);
  bool far = false;
  for (const Segment& s : *segments) {
    // An odd count can't be read as x,y pairs, so the path is clamped instead.
    if (s.numbers.size() % 2 != 0) return clamp_numbers(d);
    for (double x : s.numbers) far = far || std::fabs(x) > kClipThreshold;
  }
  return far ? clipped_polyline(*segments) : std::string(d);
}

std::string bound_geometry(std::string_view svg) {
  std::string out;
  out.reserve(svg.size());
  std::size_t at = 0;
  while (at < svg.size()) {
    const std::size_t eq = svg.find("=\"", at);
    if (eq == std::string_view::npos) break;
    // Stops at `at`, so a name never reaches back into the attribute before it.
    std::size_t name_start = eq;
    while (name_start > at && is_name_char(svg[name_start - 1])) --name_start;
    const std::size_t value_start = eq + 2;
    const std::size_t close = svg.find('"', value_start);
    if (close == std::string_view::npos) break;
    const std::string_view name = svg.substr(name_start, eq - name_start);
    const std::string_view value = svg.substr(value_start, close - value_start);
    out.append(svg.substr(at, value_start - at));
    // The whole name must match, and '-' is a name character, so "stroke-width" is not taken for
    // "width".
    if (name_start > at && svg[name_start - 1] == ' ' && is_geometry_attribute(name)) {
      out += name == "d" ? clip_path(value) : clamp_numbers(value);
    } else {
      out.append(value);
    }
    out += '"';
    at = close + 1;
  }
  // Copies what follows the last complete attribute, including one whose closing quote is absent.
  out.append(svg.substr(at));
  return out;
}

std::string dark_greys(std::string svg) {
  using mk::text::replace_all;
  // No replacement colour is searched for by a later call, so the order doesn't matter; keep that
  // so when adding a pair.
  replace_all(svg, "#55525f", "#c4c1cf");
  replace_all(svg, "#4a4756", "#c4c1cf");
  replace_all(svg, "#06553a", "#4fe0a8");
  replace_all(svg, "#8a8794", "#a19eac");
  return svg;
}
