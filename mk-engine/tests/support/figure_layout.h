#pragma once
// Reads a figure's SVG as the renderer will draw it and lists what an engineer could not
// read: a text outside the canvas, two texts on top of each other, a text too faint against
// what it stands on, a coordinate that is no finite number, the marked point's label lying
// across a curve or standing away from its point with nothing joining them, an axis label,
// category label or title cut short, an axis label that says its unit twice or carries an
// input's hint, a legend standing on the plotted data or with a swatch that hardly shows, and a
// line drawn through a text; and, given the asides of a capability's words, any text of a figure
// that keeps one of them or writes a unit twice.
// Text extents come from the faces' advance widths.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "figures/text_metrics.h"
#include "text/pieces.h"
#include "text/utf8.h"
#include "units/display_units.h"
#include "units/unit.h"

namespace mk::figures::testing {

struct Colour {
  double r = 0, g = 0, b = 0, a = 1;  // 0 to 1, straight alpha
};

inline Colour colour_of(std::string_view hex) {
  Colour c;
  if (hex.size() != 7 && hex.size() != 9) return c;
  const auto byte = [&](std::size_t at) { return std::strtol(std::string(hex.substr(at, 2)).c_str(), nullptr, 16) / 255.0; };
  c.r = byte(1), c.g = byte(3), c.b = byte(5);
  if (hex.size() == 9) c.a = byte(7);
  return c;
}

// The colour drawn over the background, both straight; the background is opaque.
inline Colour over(const Colour& top, const Colour& under) {
  return {top.r * top.a + under.r * (1 - top.a), top.g * top.a + under.g * (1 - top.a),
          top.b * top.a + under.b * (1 - top.a), 1};
}

inline double luminance(const Colour& c) {
  const auto lin = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
  return 0.2126 * lin(c.r) + 0.7152 * lin(c.g) + 0.0722 * lin(c.b);
}

inline double contrast(const Colour& a, const Colour& b) {
  const double la = luminance(a), lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

struct SvgElement {
  std::string tag;
  std::map<std::string, std::string> attrs;
  std::string text;       // a text element's content, entities read
  bool in_clip_path = false;  // part of a clipPath's definition, never drawn itself
  std::string attr(const std::string& name) const {
    auto it = attrs.find(name);
    return it == attrs.end() ? std::string() : it->second;
  }
};

inline std::string unescaped(std::string_view s) {
  std::string out;
  for (std::size_t i = 0; i < s.size(); ++i) {
    bool replaced = false;
    for (auto [entity, c] : {std::pair<std::string_view, char>{"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}}) {
      if (s.substr(i, entity.size()) == entity) {
        out += c;
        i += entity.size() - 1;
        replaced = true;
        break;
      }
    }
    if (!replaced) out += s[i];
  }
  return out;
}

// The elements of the document in drawing order (the root and the style left out).
inline std::vector<SvgElement> svg_elements(std::string_view svg) {
  std::vector<SvgElement> out;
  bool in_clip = false;
  for (std::size_t i = svg.find('<'); i != std::string_view::npos; i = svg.find('<', i + 1)) {
    if (svg.substr(i, 11) == "</clipPath>") in_clip = false;
    if (svg[i + 1] == '/') continue;
    std::size_t j = i + 1;
    while (j < svg.size() && (std::isalnum(static_cast<unsigned char>(svg[j])) || svg[j] == '-')) ++j;
    SvgElement e;
    e.tag = std::string(svg.substr(i + 1, j - i - 1));
    const std::size_t end = svg.find('>', j);
    if (end == std::string_view::npos) break;
    const std::string_view attrs = svg.substr(j, end - j);
    for (std::size_t a = 0; a < attrs.size();) {
      const std::size_t eq = attrs.find("=\"", a);
      if (eq == std::string_view::npos) break;
      std::size_t name_at = attrs.rfind(' ', eq);
      name_at = name_at == std::string_view::npos ? 0 : name_at + 1;
      const std::size_t close = attrs.find('"', eq + 2);
      if (close == std::string_view::npos) break;
      e.attrs[std::string(attrs.substr(name_at, eq - name_at))] = unescaped(attrs.substr(eq + 2, close - eq - 2));
      a = close + 1;
    }
    if (e.tag == "text") e.text = unescaped(svg.substr(end + 1, svg.find('<', end) - end - 1));
    if (e.tag == "clipPath") in_clip = true;
    e.in_clip_path = in_clip && e.tag != "clipPath";
    if (e.tag == "style" || e.tag == "title" || e.tag == "desc") continue;
    out.push_back(std::move(e));
  }
  return out;
}

// The style sheet's declarations by class name.
inline std::map<std::string, std::map<std::string, std::string>> style_rules(std::string_view svg) {
  std::map<std::string, std::map<std::string, std::string>> rules;
  const std::size_t open = svg.find("<style>"), close = svg.find("</style>");
  if (open == std::string_view::npos || close == std::string_view::npos) return rules;
  std::string_view sheet = svg.substr(open + 7, close - open - 7);
  for (std::size_t at = 0; at < sheet.size();) {
    const std::size_t brace = sheet.find('{', at), end = sheet.find('}', at);
    if (brace == std::string_view::npos || end == std::string_view::npos) break;
    std::vector<std::string> classes;
    for (std::string_view one : mk::text::split_pieces(sheet.substr(at, brace - at), ','))
      if (one.starts_with('.')) classes.emplace_back(one.substr(1));
    for (std::string_view decl : mk::text::split_pieces(sheet.substr(brace + 1, end - brace - 1), ';')) {
      const std::size_t colon = decl.find(':');
      if (colon != std::string_view::npos)
        for (const std::string& c : classes) rules[c][std::string(decl.substr(0, colon))] = std::string(decl.substr(colon + 1));
    }
    at = end + 1;
  }
  return rules;
}

struct Box {
  double x0, y0, x1, y1;
  bool overlaps(const Box& o, double slack = 0.5) const {
    return std::min(x1, o.x1) - std::max(x0, o.x0) > slack && std::min(y1, o.y1) - std::max(y0, o.y0) > slack;
  }
};

inline double number_of(const std::string& s) { return std::strtod(s.c_str(), nullptr); }

// The figure's title, as its title element holds it.
inline std::string svg_title(std::string_view svg) {
  const std::size_t open = svg.find("<title"), close = svg.find("</title>");
  if (open == std::string_view::npos || close == std::string_view::npos) return {};
  const std::size_t start = svg.find('>', open) + 1;
  return unescaped(svg.substr(start, close - start));
}

// A text cut short: it ends in "..." or holds "..." before a kept tail ("Member fo... (kN)");
// a list's own ", ...]" is no cut.
inline bool cut_text(std::string_view text) {
  for (std::size_t at = text.find("..."); at != std::string_view::npos; at = text.find("...", at + 1))
    if (text.substr(at + 3, 1) != "]") return true;
  return false;
}

// The numbers written in an attribute value, in order.
inline std::vector<double> numbers_in(const std::string& s) {
  std::vector<double> out;
  for (std::size_t i = 0; i < s.size();) {
    const char c = s[i];
    if (std::isdigit(static_cast<unsigned char>(c)) || ((c == '-' || c == '+' || c == '.') && i + 1 < s.size())) {
      char* end = nullptr;
      const double v = std::strtod(s.c_str() + i, &end);
      if (end != s.c_str() + i) {
        out.push_back(v);
        i = std::size_t(end - s.c_str());
        continue;
      }
    }
    ++i;
  }
  return out;
}

inline bool segment_crosses(double ax, double ay, double bx, double by, const Box& r) {
  // Liang-Barsky clipping of the segment against the box.
  double t0 = 0, t1 = 1;
  const double dx = bx - ax, dy = by - ay;
  const double p[4] = {-dx, dx, -dy, dy}, q[4] = {ax - r.x0, r.x1 - ax, ay - r.y0, r.y1 - ay};
  for (int k = 0; k < 4; ++k) {
    if (p[k] == 0) {
      if (q[k] < 0) return false;
    } else {
      const double t = q[k] / p[k];
      if (p[k] < 0) t0 = std::max(t0, t);
      else t1 = std::min(t1, t);
    }
  }
  return t0 <= t1;
}

struct DrawnText {
  std::string text;
  std::string cls;
  Box box;
  Colour fill;
  std::size_t order;  // place among the elements
};

struct FigureLayout {
  std::vector<DrawnText> texts;
  std::vector<std::string> faults;
};

inline constexpr const char* kGeometryAttrs[] = {"x", "y", "x1", "y1", "x2", "y2", "cx", "cy", "r",
                                                 "width", "height", "d", "points", "transform", "font-size"};

// A fault for each geometry attribute holding a number that is not finite ("nan", "inf",
// or one beyond the doubles).
inline std::vector<std::string> non_finite_coordinates(const std::vector<SvgElement>& elements) {
  std::vector<std::string> faults;
  for (const SvgElement& e : elements) {
    for (const char* name : kGeometryAttrs) {
      const std::string v = e.attr(name);
      std::string lower = v;
      for (char& c : lower) c = char(std::tolower(static_cast<unsigned char>(c)));
      bool bad = lower.find("nan") != std::string::npos || lower.find("inf") != std::string::npos;
      for (double n : numbers_in(v)) bad = bad || !std::isfinite(n);
      if (bad) faults.push_back("a coordinate that is no finite number: " + e.tag + " " + name + "=\"" + v + "\"");
    }
  }
  return faults;
}

// The axis labels, a label on two lines read as one.
inline std::vector<std::string> axis_labels(const std::vector<SvgElement>& elements) {
  std::vector<std::string> out;
  double last_y = 0;
  for (const SvgElement& e : elements) {
    if (e.tag != "text" || e.attr("class") != "mkp-l") continue;
    const double y = number_of(e.attr("y"));
    if (!out.empty() && y > 300 && last_y > 300 && y > last_y) out.back() += " " + e.text;
    else out.push_back(e.text);
    last_y = y;
  }
  return out;
}

// A text that writes a unit: one the unit reader reads with a dimension ("MPa", "rad/s"), or
// one of the unit words labels spell out.
inline bool is_unit_text(std::string_view t) {
  for (std::string_view word : {"microstrain", "degrees", "revolutions", "hours", "percent", "%", "rpm"})
    if (t == word) return true;
  if (t.empty() || !std::isalpha(static_cast<unsigned char>(t[0]))) return false;
  const auto unit = parse_unit(t);
  return unit.ok() && !is_dimensionless(unit->dim);
}

// The unit a label's words state after ", " or " in " ("Critical stress, MPa", "Deflection in
// mm"); empty when they state none.
inline std::string unit_in_words(std::string_view words) {
  for (std::string_view lead : {", ", " in "})
    for (std::size_t at = words.find(lead); at != std::string_view::npos; at = words.find(lead, at + 1)) {
      const std::size_t from = at + lead.size();
      const std::string_view word = words.substr(from, words.find_first_of(" ,)", from) - from);
      if (is_unit_text(word)) return std::string(word);
    }
  return {};
}

// What is wrong with an axis label as the words of its quantity and its unit once: a unit in
// the words as well as in parentheses, or in the words instead of in parentheses at the end, and
// a parenthesis that holds no unit (a hint or remark of an input: "(e.g. 4 mm)", "(optional)").
inline std::vector<std::string> axis_label_faults(const std::string& label) {
  std::vector<std::string> faults;
  const std::size_t open = label.find('(');
  const std::string words = open == std::string::npos ? label : label.substr(0, open);
  if (open != std::string::npos) {
    const std::size_t close = label.find(')', open);
    const std::string inside = close == std::string::npos ? std::string() : label.substr(open + 1, close - open - 1);
    if (close != label.size() - 1 || label.find('(', open + 1) != std::string::npos || !is_unit_text(inside))
      faults.push_back("axis label '" + label + "' holds a parenthesis that is not its unit");
  }
  if (const std::string stated = unit_in_words(words); !stated.empty())
    faults.push_back("axis label '" + label + "' states its unit " + stated + " in its words" +
                     (open == std::string::npos ? "" : ", and again in parentheses"));
  return faults;
}

// The asides of a quantity's words, as written with their parentheses: each " (...)" that ends
// the words or a clause of them ("module (e.g. 4 mm)", "hoop (circumferential) stress",
// "axial force (tension positive), MPa"). A formula's bracket goes on into the formula ("(s1 -
// s3)/2") and is none; a unit in parentheses ("speed (rpm)") is the quantity's unit, none either.
inline std::vector<std::string> asides_of(std::string_view words) {
  std::vector<std::string> out;
  for (std::size_t open = words.find(" ("); open != std::string_view::npos; open = words.find(" (", open + 1)) {
    int depth = 0;
    std::size_t close = open + 1;
    for (; close < words.size(); ++close) {
      depth += words[close] == '(' ? 1 : words[close] == ')' ? -1 : 0;
      if (depth == 0) break;
    }
    if (close == words.size()) break;
    const bool ends_clause = close + 1 == words.size() || std::string_view(" ,;").find(words[close + 1]) != std::string_view::npos;
    const std::string_view aside = words.substr(open + 1, close - open);
    if (ends_clause && !is_unit_text(aside.substr(1, aside.size() - 2))) out.emplace_back(aside);
  }
  return out;
}

// What is wrong with a text a figure shows (its title, caption, a label or legend) as it names
// quantities: one of their asides left in (an input's hint "(e.g. 4 mm)", a remark "(tension
// positive)"), and a unit written twice over: a unit stated after a value, a comma, " in " or in
// parentheses and another one right after it ("8.3 mm mm", "8.3 mm (mm)", "Critical stress, MPa
// (MPa)", "Deflection in mm (mm)", "coefficient (N*s/m) (N*s/m)"). A symbol before a unit ("N
// (kN)", "at t (m)") is no unit.
inline std::vector<std::string> quantity_text_faults(std::string_view text, const std::vector<std::string>& asides) {
  std::vector<std::string> faults;
  for (const std::string& aside : asides)
    if (text.find(aside) != std::string_view::npos)
      faults.push_back("'" + std::string(text) + "' keeps the aside '" + aside + "' of a quantity's words");
  const std::vector<std::string_view> words = mk::text::split_pieces(text, ' ');
  const auto bracketed = [](std::string_view w) { return w.size() > 2 && w.front() == '(' && w.back() == ')'; };
  const auto inner = [&](std::string_view w) { return bracketed(w) ? w.substr(1, w.size() - 2) : w; };
  const auto is_number = [](std::string_view w) {
    return !w.empty() && w.find_first_not_of("0123456789.eE+-") == std::string_view::npos &&
           std::isdigit(static_cast<unsigned char>(w.back()));
  };
  for (std::size_t i = 1; i < words.size(); ++i) {
    std::string_view next = words[i];
    while (!next.empty() && std::string_view(",;.").find(next.back()) != std::string_view::npos) next.remove_suffix(1);
    const std::string_view unit = words[i - 1], lead = i >= 2 ? words[i - 2] : std::string_view();
    const bool stated = bracketed(unit) || is_number(lead) || lead == "in" || lead.ends_with(',');
    if (stated && is_unit_text(inner(unit)) && is_unit_text(inner(next)))
      faults.push_back("'" + std::string(text) + "' writes a unit twice: '" + std::string(unit) + " " + std::string(next) + "'");
  }
  return faults;
}

using StyleRules = std::map<std::string, std::map<std::string, std::string>>;

// A property of an element as the renderer reads it: an inline style wins over the sheet, which
// wins over a presentation attribute.
inline std::string style_of(const SvgElement& e, const StyleRules& rules, const std::string& prop) {
  const std::string inline_style = e.attr("style");
  for (std::string_view decl : mk::text::split_pieces(inline_style, ';')) {
    const std::size_t colon = decl.find(':');
    if (colon != std::string_view::npos && decl.substr(0, colon) == prop) return std::string(decl.substr(colon + 1));
  }
  auto it = rules.find(e.attr("class"));
  if (it != rules.end()) {
    auto p = it->second.find(prop);
    if (p != it->second.end()) return p->second;
  }
  return e.attr(prop);
}

// One entry of a legend: its swatch (a 12 x 10 box, or a short stroke for a curve), its label,
// where the two stand, and the swatch's colour.
struct LegendEntry {
  std::string label;
  Box box;
  Colour colour;
  std::size_t swatch;  // the swatch's place among the elements
};

inline bool is_swatch_box(const SvgElement& e) {
  return e.tag == "rect" && e.attr("width") == "12" && e.attr("height") == "10";
}

inline bool is_swatch_line(const SvgElement& e) {
  return e.tag == "line" && e.attr("class").starts_with("mkp-c") && e.attr("y1") == e.attr("y2") &&
         std::fabs(number_of(e.attr("x2")) - number_of(e.attr("x1"))) <= 16;
}

// The legend entries of a figure: each swatch followed by a light label.
inline std::vector<LegendEntry> legend_entries(const std::vector<SvgElement>& elements, const StyleRules& rules) {
  std::vector<LegendEntry> out;
  for (std::size_t i = 0; i + 1 < elements.size(); ++i) {
    const SvgElement& e = elements[i];
    const SvgElement& label = elements[i + 1];
    if (!(is_swatch_box(e) || is_swatch_line(e)) || label.tag != "text" || label.attr("class") != "mkp-lt") continue;
    const bool line = e.tag == "line";
    const double x0 = number_of(e.attr(line ? "x1" : "x")), y = number_of(e.attr(line ? "y1" : "y"));
    const double tx = number_of(label.attr("x")), ty = number_of(label.attr("y"));
    const double w = text_width(label.text, kLightStyle);
    const Box box{std::min(x0, tx), std::min(line ? y - 5 : y, ty - kTextAscent * 13), tx + w,
                  std::max(line ? y + 5 : y + 10, ty + kTextDescent * 13)};
    out.push_back({label.text, box, colour_of(style_of(e, rules, line ? "stroke" : "fill")), i});
  }
  return out;
}

// The data a figure plots: its curves as segments, its dots and markers as circles, its bars,
// cells and shaded bands as boxes.
struct PlottedData {
  std::vector<std::pair<std::pair<double, double>, std::pair<double, double>>> segments;
  std::vector<std::pair<std::pair<double, double>, double>> circles;  // centre, radius
  std::vector<Box> boxes;
};

inline PlottedData plotted_data(const std::vector<SvgElement>& elements) {
  PlottedData d;
  for (const SvgElement& e : elements) {
    const std::string cls = e.attr("class");
    if (e.in_clip_path) continue;
    if (e.tag == "path" && cls.starts_with("mkp-c")) {
      const std::vector<double> xy = numbers_in(e.attr("d"));
      const std::string path = e.attr("d");
      std::size_t k = 0;
      for (std::size_t at = 0; at < path.size(); ++at) {
        if (path[at] != 'M' && path[at] != 'L') continue;
        if (path[at] == 'L' && k >= 2) d.segments.push_back({{xy[k - 2], xy[k - 1]}, {xy[k], xy[k + 1]}});
        k += 2;
      }
    } else if (e.tag == "circle" && (cls.starts_with("mkp-d") || cls == "mkp-m")) {
      d.circles.push_back({{number_of(e.attr("cx")), number_of(e.attr("cy"))}, number_of(e.attr("r"))});
    } else if (e.tag == "rect" && (cls.starts_with("mkp-s") || cls.starts_with("mkp-b")) && !is_swatch_box(e)) {
      const double x = number_of(e.attr("x")), y = number_of(e.attr("y"));
      d.boxes.push_back({x, y, x + number_of(e.attr("width")), y + number_of(e.attr("height"))});
    }
  }
  return d;
}

// A legend that stands on the plotted data, or whose swatch hardly shows on the card.
inline std::vector<std::string> legend_faults(const std::vector<SvgElement>& elements, const StyleRules& rules,
                                              const Colour& card) {
  std::vector<std::string> faults;
  const PlottedData data = plotted_data(elements);
  for (const LegendEntry& entry : legend_entries(elements, rules)) {
    const Box& b = entry.box;
    bool on_data = std::any_of(data.boxes.begin(), data.boxes.end(), [&](const Box& d) { return d.overlaps(b); });
    for (const auto& [p, q] : data.segments) on_data = on_data || segment_crosses(p.first, p.second, q.first, q.second, b);
    for (const auto& [c, r] : data.circles) {
      const double nx = std::clamp(c.first, b.x0, b.x1), ny = std::clamp(c.second, b.y0, b.y1);
      on_data = on_data || std::hypot(nx - c.first, ny - c.second) < r;
    }
    if (on_data) faults.push_back("legend entry '" + entry.label + "' stands on the plotted data");
    if (const double c = contrast(over(entry.colour, card), card); c < 1.5)
      faults.push_back("legend swatch of '" + entry.label + "' hardly shows on the card (contrast " + std::to_string(c) + ")");
  }
  return faults;
}

// Every fault of one figure drawn on a card of the given colour.
inline FigureLayout figure_layout(std::string_view svg, const Colour& card) {
  FigureLayout out;
  const auto rules = style_rules(svg);
  const std::vector<SvgElement> elements = svg_elements(svg);
  const auto css = [&](const SvgElement& e, const std::string& prop) { return style_of(e, rules, prop); };
  out.faults = non_finite_coordinates(elements);
  struct Shape {
    Box box;
    bool circle;
    double cx, cy, r;
    Colour fill;
  };
  std::vector<std::pair<std::size_t, Shape>> shapes;
  std::vector<std::vector<std::pair<double, double>>> curves;
  std::vector<std::pair<double, double>> markers;                  // centres of the marked points' rings
  std::vector<std::pair<std::pair<double, double>, std::pair<double, double>>> lines;  // ends of each line
  if (cut_text(svg_title(svg))) out.faults.push_back("title '" + svg_title(svg) + "' is cut");
  for (std::size_t i = 0; i < elements.size(); ++i) {
    const SvgElement& e = elements[i];
    if (e.in_clip_path) continue;
    const std::string fill = css(e, "fill");
    if (e.tag == "circle" && e.attr("class") == "mkp-m") markers.emplace_back(number_of(e.attr("cx")), number_of(e.attr("cy")));
    if (e.tag == "line")
      lines.push_back({{number_of(e.attr("x1")), number_of(e.attr("y1"))}, {number_of(e.attr("x2")), number_of(e.attr("y2"))}});
    if (e.tag == "path" && e.attr("class").starts_with("mkp-c")) {
      std::vector<std::pair<double, double>> piece;
      const std::string d = e.attr("d");
      for (std::size_t at = 0; at < d.size();) {
        const char command = d[at];
        const std::size_t next = d.find_first_of("ML", at + 1);
        const std::vector<double> xy = numbers_in(d.substr(at + 1, next == std::string::npos ? std::string::npos : next - at - 1));
        if (command == 'M' && !piece.empty()) curves.push_back(std::exchange(piece, {}));
        for (std::size_t k = 0; k + 1 < xy.size(); k += 2) piece.emplace_back(xy[k], xy[k + 1]);
        if (next == std::string::npos) break;
        at = next;
      }
      if (!piece.empty()) curves.push_back(piece);
    }
    if (fill == "none" || fill.empty()) continue;
    if (e.tag == "rect") {
      const double x = number_of(e.attr("x")), y = number_of(e.attr("y"));
      shapes.push_back({i, {{x, y, x + number_of(e.attr("width")), y + number_of(e.attr("height"))}, false, 0, 0, 0, colour_of(fill)}});
    } else if (e.tag == "circle") {
      const double cx = number_of(e.attr("cx")), cy = number_of(e.attr("cy")), r = number_of(e.attr("r"));
      shapes.push_back({i, {{cx - r, cy - r, cx + r, cy + r}, true, cx, cy, r, colour_of(fill)}});
    } else if (e.tag == "path") {
      const std::vector<double> xy = numbers_in(e.attr("d"));
      Box b{1e300, 1e300, -1e300, -1e300};
      for (std::size_t k = 0; k + 1 < xy.size(); k += 2)
        b = {std::min(b.x0, xy[k]), std::min(b.y0, xy[k + 1]), std::max(b.x1, xy[k]), std::max(b.y1, xy[k + 1])};
      if (!xy.empty()) shapes.push_back({i, {b, false, 0, 0, 0, colour_of(fill)}});
    }
  }
  for (std::size_t i = 0; i < elements.size(); ++i) {
    const SvgElement& e = elements[i];
    if (e.tag != "text" || e.text.empty()) continue;
    const bool mono = css(e, "font-family").find("monospace") != std::string::npos;
    const bool bold = css(e, "font-weight") == "600" || css(e, "font-weight") == "bold";
    const std::string size_text = css(e, "font-size");
    const double size = size_text.empty() ? 12.0 : number_of(size_text);
    const TextStyle style{mono ? FigureFont::Mono : bold ? FigureFont::SansBold : FigureFont::Sans, size};
    const double w = text_width(e.text, style);
    const std::string anchor = e.attr("text-anchor");
    const double shift = anchor == "middle" ? w / 2 : anchor == "end" ? w : 0;
    DrawnText t{e.text, e.attr("class"), {}, colour_of(css(e, "fill")), i};
    const std::string transform = e.attr("transform");
    if (!transform.empty()) {
      // translate(x,y) rotate(-90): the text runs upwards from (x, y).
      const std::vector<double> n = numbers_in(transform);
      const double x = n.size() > 0 ? n[0] : 0, y = n.size() > 1 ? n[1] : 0;
      t.box = {x - kTextAscent * size, y - (w - shift), x + kTextDescent * size, y + shift};
    } else {
      const double x = number_of(e.attr("x")) - shift, y = number_of(e.attr("y"));
      t.box = {x, y - kTextAscent * size, x + w, y + kTextDescent * size};
    }
    out.texts.push_back(t);
  }
  for (const std::string& label : axis_labels(elements))
    for (std::string& fault : axis_label_faults(label)) out.faults.push_back(std::move(fault));
  for (std::string& fault : legend_faults(elements, rules, card)) out.faults.push_back(std::move(fault));
  for (std::size_t a = 0; a < out.texts.size(); ++a) {
    const DrawnText& t = out.texts[a];
    const Box& b = t.box;
    if (b.x0 < 0 || b.y0 < 0 || b.x1 > 520 || b.y1 > 340)
      out.faults.push_back("text '" + t.text + "' leaves the canvas (" + std::to_string(b.x0) + ", " +
                           std::to_string(b.y0) + ", " + std::to_string(b.x1) + ", " + std::to_string(b.y1) + ")");
    for (std::size_t c = a + 1; c < out.texts.size(); ++c)
      if (b.overlaps(out.texts[c].box)) out.faults.push_back("texts '" + t.text + "' and '" + out.texts[c].text + "' overlap");
    // What the text stands on: the card, and each filled shape drawn before it under its box.
    double worst = contrast(over(t.fill, card), card);
    for (const auto& [order, s] : shapes) {
      if (order > t.order || !s.box.overlaps(b, 1.0)) continue;
      if (s.circle) {
        const double nx = std::clamp(s.cx, b.x0 + 1, b.x1 - 1), ny = std::clamp(s.cy, b.y0 + 1, b.y1 - 1);
        if (std::hypot(nx - s.cx, ny - s.cy) >= s.r) continue;
      }
      const Colour ground = over(s.fill, card);
      worst = std::min(worst, contrast(over(t.fill, ground), ground));
    }
    if (worst < 4.5) out.faults.push_back("text '" + t.text + "' has a contrast of only " + std::to_string(worst));
    if ((t.cls == "mkp-l" || t.cls == "mkp-mt") && cut_text(t.text))
      out.faults.push_back(std::string(t.cls == "mkp-l" ? "axis label '" : "headline or marked label '") + t.text + "' is cut");
    // Tick labels are numbers; a cut one is a category's name under its bar.
    if (t.cls == "mkp-t" && cut_text(t.text)) out.faults.push_back("category label '" + t.text + "' is cut");
    // The marked point's label: a bold monospace text other than the headline on its top line.
    if (t.cls == "mkp-mt" && b.y1 > 30 && !markers.empty()) {
      // Its point is the nearest marker; standing more than a few pixels beyond the ring, it
      // needs a line from the ring to the label.
      const auto gap = [&](const std::pair<double, double>& m) {
        const double nx = std::clamp(m.first, b.x0, b.x1), ny = std::clamp(m.second, b.y0, b.y1);
        return std::hypot(nx - m.first, ny - m.second);
      };
      const auto point = *std::min_element(markers.begin(), markers.end(),
                                           [&](const auto& p, const auto& q) { return gap(p) < gap(q); });
      const auto near = [](const std::pair<double, double>& a, const std::pair<double, double>& m, double reach) {
        return std::hypot(a.first - m.first, a.second - m.second) <= reach;
      };
      const Box reach{b.x0 - 4, b.y0 - 4, b.x1 + 4, b.y1 + 4};
      const auto at_label = [&](const std::pair<double, double>& a) {
        return a.first >= reach.x0 && a.first <= reach.x1 && a.second >= reach.y0 && a.second <= reach.y1;
      };
      const bool joined = std::any_of(lines.begin(), lines.end(), [&](const auto& l) {
        return (near(l.first, point, 10) && at_label(l.second)) || (near(l.second, point, 10) && at_label(l.first));
      });
      if (gap(point) > 6 + 12 && !joined)
        out.faults.push_back("marked label '" + t.text + "' stands away from its point with no line to it");
    }
    // A drawn line (a member, an edge, a ring's spoke) runs through the text; grid lines stay
    // faint behind what is written on a plot.
    for (std::size_t k = 0; k < elements.size(); ++k) {
      const SvgElement& l = elements[k];
      if (l.tag != "line" || l.in_clip_path || l.attr("class") == "mkp-g") continue;
      const Box inner{b.x0 + 1, b.y0 + 1, b.x1 - 1, b.y1 - 1};
      if (segment_crosses(number_of(l.attr("x1")), number_of(l.attr("y1")), number_of(l.attr("x2")),
                          number_of(l.attr("y2")), inner)) {
        out.faults.push_back("a line runs through the text '" + t.text + "'");
        break;
      }
    }
    if (t.cls == "mkp-mt" && b.y1 > 30) {
      for (const auto& curve : curves)
        for (std::size_t k = 0; k + 1 < curve.size(); ++k)
          if (segment_crosses(curve[k].first, curve[k].second, curve[k + 1].first, curve[k + 1].second, b)) {
            out.faults.push_back("marked label '" + t.text + "' lies across a curve");
            k = curve.size();
          }
    }
  }
  return out;
}

// A quantity of a capability as the checks know it: its name, its meaning and the unit its
// values are shown in (empty for a plain number).
struct KnownQuantity {
  std::string name, meaning, unit;
};

// The quantity a label or name stands for: its text without a trailing unit in parentheses and
// an entry's place ("omega[1] (rad/s)" and "Ix" name omega and Ix).
inline std::string named_part(std::string text) {
  if (text.ends_with(')') && text.rfind(" (") != std::string::npos) text.resize(text.rfind(" ("));
  if (text.ends_with(']') && text.rfind('[') != std::string::npos) text.resize(text.rfind('['));
  if (const std::size_t entry = text.rfind(", entry "); entry != std::string::npos) text.resize(entry);
  return text;
}

// How well a label names the quantity: by its name or its name without the unit it ends in
// (best), by its meaning written out (the longer the meaning the better), or not at all (0).
inline std::size_t naming_score(const std::string& label, const KnownQuantity& q) {
  const std::string part = mk::text::ascii_lower(named_part(label)), name = mk::text::ascii_lower(q.name);
  const std::size_t cut = name.rfind('_');
  if (part == name || (cut != std::string::npos && part == name.substr(0, cut))) return std::string::npos;
  return !q.meaning.empty() && mk::text::ascii_lower(label).starts_with(mk::text::ascii_lower(q.meaning)) ? q.meaning.size() : 0;
}

// Whether a label shows a unit: the quantity's own, or another one in its closing parentheses
// ("Speed (rpm)" of a quantity kept in rad/s, "Angle of twist (degrees)" of one kept in rad).
inline bool shows_unit(const std::string& label, const std::string& unit) {
  if (label.find(unit) != std::string::npos) return true;
  const std::size_t open = label.rfind(" (");
  if (!label.ends_with(')') || open == std::string::npos) return false;
  const std::string_view inside = std::string_view(label).substr(open + 2, label.size() - open - 3);
  return parse_unit(inside).ok() || unit_word(inside).has_value();
}

// Faults of axis labels that stand for a quantity with a unit yet do not show it: a label
// naming the quantity, or a generic one ("Value", "Second column") on a figure whose title,
// legend or category labels name it.
inline std::vector<std::string> axes_without_units(std::string_view svg, const std::vector<KnownQuantity>& quantities) {
  static const char* const kGeneric[] = {"Value", "First column", "Second column", "First entry", "Second entry"};
  const std::vector<SvgElement> elements = svg_elements(svg);
  std::vector<std::string> words;
  const auto add_words = [&](const std::string& text) {
    std::string word;
    for (char c : text + " ") {
      if (std::isalnum(static_cast<unsigned char>(c)) || c == '_') word += c;
      else if (!word.empty()) words.push_back(std::exchange(word, {}));
    }
  };
  add_words(svg_title(svg));
  for (const SvgElement& e : elements)
    if (e.tag == "text" && e.attr("class") != "mkp-l" && e.attr("class") != "mkp-mt") add_words(e.text);
  std::vector<std::string> faults;
  for (const std::string& label : axis_labels(elements)) {
    const bool generic = std::any_of(std::begin(kGeneric), std::end(kGeneric),
                                     [&](const char* g) { return named_part(label) == g; });
    // A generic label stands for every quantity the figure's texts name; another for the one it
    // names best.
    std::vector<const KnownQuantity*> meant;
    std::size_t best = 0;
    for (const KnownQuantity& q : quantities) {
      if (generic) {
        if (std::find(words.begin(), words.end(), q.name) != words.end()) meant.push_back(&q);
      } else if (const std::size_t score = naming_score(label, q); score > best) {
        best = score;
        meant = {&q};
      }
    }
    for (const KnownQuantity* q : meant)
      if (!q->unit.empty() && !shows_unit(label, q->unit)) {
        faults.push_back("axis label '" + label + "' does not show the unit " + q->unit + " of " + q->name);
        break;
      }
  }
  return faults;
}

}  // namespace mk::figures::testing
