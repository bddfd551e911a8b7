/*
 * Turns an edge list into an SVG body with title and caption. network_figure takes the graph from
 * the inputs or else the answers, numbers its nodes by first appearance, places them, collects
 * their marks and then draws. That numbering is shared: positions and the values written under the
 * nodes are looked up by the same index. Marks must be complete before drawing, because a ring
 * makes the edges at its node stop earlier, and edges are written before nodes so that the circles
 * lie over them.
 */
#include "figures/network.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "coerce/coerce.h"
#include "figures/plane_points.h"
#include "figures/svg_number.h"
#include "figures/text_metrics.h"
#include "figures/texts.h"
#include "json/writer.h"
#include "num/constants.h"
#include "num/number_text.h"
#include "text/ascii.h"
#include "text/utf8.h"
#include "util/join.h"

namespace mk::figures {

namespace {

constexpr std::size_t kMaxEdges = 60, kMaxNodes = 32;

struct Graph {
  std::vector<Edge> edges;
  std::string source;
  bool from_input = false;
};

std::string node_name(const json::Value& v) {
  if (const std::string* s = v.as_string()) return *s;
  return json::to_text(v);
}

// None when an edge-list answer holds an entry that is no list of two or more items.
std::optional<Graph> answer_edges(const FigureContext& ctx) {
  // Edges of all answers with "edge" in their name go into one graph. With no such answer the
  // graph stays empty and network_figure turns it down.
  Graph g;
  for (const AnswerValue& a : ctx.answers) {
    const json::Array* items = a.value.as_array();
    if (a.name.find("edge") == std::string::npos || items == nullptr) continue;
    for (std::size_t i = 0; i < items->size() && i < kMaxEdges; ++i) {
      const json::Array* pair = (*items)[i].as_array();
      if (pair == nullptr || pair->size() < 2) return std::nullopt;
      // Items after the first two are ignored, so edges from an answer carry no weight.
      g.edges.push_back(Edge{node_name((*pair)[0]), node_name((*pair)[1]), std::nullopt});
    }
    g.source = a.name;
  }
  return g;
}

// The first edge input that coerces decides: if it has edges it is the graph, if it is empty the
// later inputs are not tried and the answers are used.
std::optional<Graph> find_edges(const FigureContext& ctx) {
  if (!ctx.request_inputs.empty() && !ctx.inputs.empty()) {
    for (const auto& [name, raw] : ctx.request_inputs) {
      const FigureInput* f = input_named(ctx.inputs, name);
      if (f == nullptr || f->type != "edges" || !f->spec) continue;
      const CoerceResult c = coerce_input(*f->spec, raw);
      if (!c.ok() || c.value().as_edges() == nullptr) continue;
      const std::vector<Edge>& edges = *c.value().as_edges();
      if (edges.empty()) break;
      return Graph{edges, name, true};
    }
  }
  return answer_edges(ctx);
}

bool contains(const std::vector<std::string>& list, std::string_view s) {
  return std::find(list.begin(), list.end(), s) != list.end();
}

// Keeps the order of first appearance, which gives each node its index.
void add_once(std::vector<std::string>& list, const std::string& s) {
  if (!contains(list, s)) list.push_back(s);
}

// The number a node name writes ("3", "+3"), when it is one below `limit`.
std::optional<std::size_t> node_number(std::string_view name, std::size_t limit) {
  if (!name.empty() && name[0] == '+') name.remove_prefix(1);
  if (name.empty()) return std::nullopt;
  std::size_t n = 0;
  for (char c : name) {
    if (c < '0' || c > '9') return std::nullopt;
    n = std::min(n * 10 + std::size_t(c - '0'), limit);  // stays small: only a value below limit counts
  }
  // With limit 5, "7" is held at 5 and refused here, and further digits cannot bring it back
  // below.
  if (n >= limit) return std::nullopt;
  return n;
}

// The matrix row of every node. Nodes are numbered from 1 (node 1 is the first row) unless one of
// them is numbered 0; then the numbers are the row indexes themselves.
std::optional<std::vector<std::size_t>> node_rows(const std::vector<std::string>& nodes, std::size_t rows) {
  const bool from_zero = std::any_of(nodes.begin(), nodes.end(), [&](const std::string& n) {
    return node_number(n, rows + 1) == std::size_t(0);
  });
  std::vector<std::size_t> out;
  for (const std::string& node : nodes) {
    // With three rows, names 1 to 3 give rows 0 to 2; once a node 0 is present, names 0 to 2 are
    // the rows and 3 is out of range.
    const auto k = node_number(node, from_zero ? rows : rows + 1);
    if (!k) return std::nullopt;
    // Without a node 0, *k is at least 1 and the subtraction cannot wrap.
    out.push_back(from_zero ? *k : *k - 1);
  }
  return out;
}

struct Pixel {
  double x, y;
};

// Looks for a two-column matrix input with a row for every node. When several fit, the last one is
// used. A nullopt sends the caller to the ellipse.
std::optional<std::vector<Pixel>> coordinates(const FigureContext& ctx, const std::vector<std::string>& nodes) {
  std::optional<std::vector<Pixel>> found;
  for (const auto& [name, raw] : ctx.request_inputs) {
    const FigureInput* f = input_named(ctx.inputs, name);
    if (f == nullptr || f->type != "matrix" || !f->spec) continue;
    const CoerceResult c = coerce_input(*f->spec, raw);
    const Matrix* m = c.ok() ? c.value().as_matrix() : nullptr;
    if (m == nullptr || m->empty() || (*m)[0].size() != 2) continue;
    const auto node_row = node_rows(nodes, m->size());
    if (!node_row) continue;
    std::vector<Pixel> points;
    for (const std::size_t row : *node_row) {
      // Only the first row's width was checked; a shorter row ends the loop, and the count below
      // then rejects the matrix.
      if ((*m)[row].size() < 2) break;
      points.push_back({(*m)[row][0], (*m)[row][1]});
    }
    if (points.size() == nodes.size()) found = std::move(points);
  }
  if (!found) return std::nullopt;
  std::vector<double> xs, ys;
  for (const Pixel& p : *found) xs.push_back(p.x), ys.push_back(p.y);
  const auto [sx, sy] = equal_scale_ranges(xs, ys);
  for (Pixel& p : *found) p = {sx.pixel(p.x), sy.pixel(p.y)};
  return found;
}

std::vector<Pixel> ellipse(std::size_t n) {
  std::vector<Pixel> out;
  for (std::size_t i = 0; i < n; ++i) {
    // Starts at the top and goes clockwise, as pixel y grows downwards: four nodes land at (300,
    // 56), (436.25, 165), (300, 274) and (163.75, 165).
    const double a = 2 * num::kPi * double(i) / double(n) - num::kPi / 2;
    out.push_back({300 + 136.25 * std::cos(a), 165 + 109 * std::sin(a)});
  }
  return out;
}

// A text answer or a whole JSON number as node-name text.
std::optional<std::string> name_text(const json::Value& v) {
  if (const std::string* s = v.as_string()) return *s;
  if (const json::Number* n = v.as_number()) {
    const std::string* t = n->text();
    if (t != nullptr) {
      std::string_view digits(*t);
      if (!digits.empty() && (digits[0] == '-' || digits[0] == '+')) digits.remove_prefix(1);
      // Where the written text is available, a point or an exponent in it rules the number out, so
      // 3 can match node "3" while 3.0 cannot.
      if (digits.empty() || !std::all_of(digits.begin(), digits.end(), [](char c) { return text::is_ascii_digit(c); }))
        return std::nullopt;
    }
    if (const auto i = n->as_i64()) return num::int_repr(*i);
  }
  return std::nullopt;
}

// A single answer that happens to equal a node name, such as a count of 3, marks a node only when
// its own name hints at one.
bool names_a_node_answer(std::string_view name) {
  for (std::string_view word : {"best", "most", "node", "nearest", "farthest"})
    if (name.find(word) != std::string_view::npos) return true;
  return false;
}

// values runs parallel to the node list and is filled only together with value_source.
struct Marks {
  std::vector<std::string> filled, ringed;
  std::string value_source;
  std::vector<std::string> values;
};

// A list of one number per node is written under the nodes, unless it is also one per edge (the
// member forces of a truss with as many members as joints).
void answer_marks(const FigureContext& ctx, const std::vector<std::string>& nodes, std::size_t edges, Marks& m) {
  const std::size_t n = nodes.size();
  for (const AnswerValue& a : ctx.answers) {
    if (const auto t = name_text(a.value)) {
      if (contains(nodes, *t) && names_a_node_answer(a.name)) m.filled.push_back(*t);
      continue;
    }
    const json::Array* items = a.value.as_array();
    if (items == nullptr || items->empty() || items->size() > 64) continue;
    std::vector<std::optional<std::string>> texts;
    bool all_nodes = true, all_numbers = true;
    for (const json::Value& v : *items) {
      texts.push_back(name_text(v));
      // Only strings count as node names in a list, so a list of numbers is never taken for nodes.
      all_nodes &= v.is_string() && contains(nodes, *v.as_string());
      all_numbers &= finite_number(v).has_value();
    }
    // The first fitting list wins; later ones are ignored, since there is one line of text under
    // each node.
    if (items->size() == n && items->size() != edges && all_numbers && m.value_source.empty() && !all_nodes) {
      m.value_source = a.name;
      for (const json::Value& v : *items) m.values.push_back(num::format_significant(*finite_number(v), 3));
    } else if (all_nodes && items->size() < n) {
      // all_nodes implies that every item is a string, so each entry of texts holds a value. The
      // list must be shorter than the node list, as filling every node would single out none.
      for (const auto& t : texts) add_once(m.filled, *t);
    }
  }
}

std::vector<std::string> pieces(std::string_view text) {
  std::vector<std::string> out;
  std::size_t start = 0;
  // Runs one step past the end so that the last piece is also flushed.
  for (std::size_t i = 0; i <= text.size(); ++i) {
    if (i < text.size() && text[i] != ',' && text[i] != ';' && text[i] != ' ') continue;
    const std::string_view piece = text::trim(text.substr(start, i - start));
    if (!piece.empty()) out.emplace_back(piece);
    start = i + 1;
  }
  return out;
}

void ringed_marks(const FigureContext& ctx, const Graph& g, const std::vector<std::string>& nodes, Marks& m) {
  for (const auto& [name, raw] : ctx.request_inputs) {
    if (name == g.source) continue;
    const FigureInput* f = input_named(ctx.inputs, name);
    if (f == nullptr) continue;
    const std::string text = input_value_text(raw).value_or("");
    std::vector<std::string> found;
    if (f->type == "text" || f->type == "integer" || f->type == "vector") {
      found = pieces(text);
    } else if (f->type == "number" && nodes.size() >= 2) {
      found.emplace_back(text::trim(text));
    } else {
      continue;
    }
    if (found.size() >= nodes.size()) continue;
    // A single piece that is no node drops the whole input, so a vector of other quantities rings
    // nothing by a partial match.
    if (!std::all_of(found.begin(), found.end(), [&](const std::string& p) { return contains(nodes, p); })) continue;
    for (const std::string& p : found) add_once(m.ringed, p);
  }
}

// An edge's weight beside its middle, on the side away from the line: above it, or right of an
// upright one, as far out as the text's box reaches towards the line and 3 px more.
void edge_weight(std::string& out, const Pixel& a, const Pixel& b, const std::string& text) {
  const double length = std::hypot(b.x - a.x, b.y - a.y);
  // The caller has already skipped edges of length 0, so the division is defined.
  double nx = (a.y - b.y) / length, ny = (b.x - a.x) / length;  // a normal of the edge
  // Pixel y grows downwards, so a negative ny points up. An edge from (0, 0) to (10, 0) has normal
  // (0, 1), turned to (0, -1); an upright one ends up with (1, 0).
  if (ny > 0 || (ny == 0 && nx < 0)) nx = -nx, ny = -ny;
  const double w = text_width(text, kValueStyle), h = (kTextAscent + kTextDescent) * kValueStyle.size;
  // Half the box's extent along the normal, plus the gap: for a level edge this is h / 2 + 3, for
  // an upright one w / 2 + 3.
  const double reach = std::fabs(nx) * w / 2 + std::fabs(ny) * h / 2 + 3;
  const double cx = (a.x + b.x) / 2 + nx * reach, cy = (a.y + b.y) / 2 + ny * reach;
  const double baseline = cy + h / 2 - kTextDescent * kValueStyle.size;
  out += "<text class=\"mkp-vt\" x=\"" + fixed1(cx) + "\" y=\"" + fixed1(baseline) + "\" text-anchor=\"middle\">" +
         xml_escape(text) + "</text>";
}

}  // namespace

std::optional<FigureDraft> network_figure(const FigureContext& context) {
  const std::optional<Graph> graph = find_edges(context);
  if (!graph || graph->edges.empty() || graph->edges.size() > kMaxEdges) return std::nullopt;
  std::vector<std::string> nodes;
  for (const Edge& e : graph->edges) add_once(nodes, e.u), add_once(nodes, e.v);
  const std::size_t n = nodes.size();
  if (n > kMaxNodes) return std::nullopt;

  const std::optional<std::vector<Pixel>> given = coordinates(context, nodes);
  const std::vector<Pixel> at = given ? *given : ellipse(n);
  const double r = n <= 16 ? 13 : 9;
  const auto position = [&](const std::string& name) {
    return at[std::size_t(std::find(nodes.begin(), nodes.end(), name) - nodes.begin())];
  };
  Marks marks;
  answer_marks(context, nodes, graph->edges.size(), marks);
  ringed_marks(context, *graph, nodes, marks);

  // An edge stops short of the rim of each node it joins, or of the ring around a named one.
  const auto rim = [&](const std::string& name) { return contains(marks.ringed, name) ? r + 7 : r + 2; };
  FigureDraft d;
  std::string& out = d.body;
  headline_svg(out, context.headline);
  bool weighted = false;
  for (const Edge& e : graph->edges) {
    weighted |= e.weight.has_value();
    const Pixel a = position(e.u), b = position(e.v);
    const double length = std::hypot(b.x - a.x, b.y - a.y), ra = rim(e.u), rb = rim(e.v);
    // Leaves out the line and weight of a self-loop, whose length is 0, and of nodes so close that
    // nothing is left between their rims; for two plain nodes of radius 13 that means 30 px or
    // less. The edge still counts in the caption.
    if (!(length > ra + rb)) continue;
    const double ux = (b.x - a.x) / length, uy = (b.y - a.y) / length;
    out += "<line class=\"mkp-k\" x1=\"" + fixed1(a.x + ra * ux) + "\" y1=\"" + fixed1(a.y + ra * uy) + "\" x2=\"" +
           fixed1(b.x - rb * ux) + "\" y2=\"" + fixed1(b.y - rb * uy) + "\"/>";
    if (graph->edges.size() <= 30 && e.weight) edge_weight(out, a, b, sig4(*e.weight));
  }
  for (std::size_t i = 0; i < n; ++i) {
    const Pixel p = at[i];
    // The ring has radius r + 5, so edges ending at r + 7 leave a gap of 2 px.
    if (contains(marks.ringed, nodes[i]))
      out += "<circle class=\"mkp-k\" cx=\"" + fixed1(p.x) + "\" cy=\"" + fixed1(p.y) + "\" r=\"" + fixed1(r + 5) + "\"/>";
    out += std::string("<circle class=\"") + (contains(marks.filled, nodes[i]) ? "mkp-nf" : "mkp-n") + "\" cx=\"" +
           fixed1(p.x) + "\" cy=\"" + fixed1(p.y) + "\" r=\"" + num::plain_decimal(r) + "\"/><text class=\"mkp-bt\" x=\"" +
           fixed1(p.x) + "\" y=\"" + fixed1(p.y + 4.5) + "\" text-anchor=\"middle\">" +
           xml_escape(truncate_chars(nodes[i], 4)) + "</text>";
    if (!marks.value_source.empty() && i < marks.values.size())
      out += "<text class=\"mkp-vt\" x=\"" + fixed1(p.x) + "\" y=\"" + fixed1(p.y + r + 15) +
             "\" text-anchor=\"middle\">" + xml_escape(marks.values[i]) + "</text>";
  }
  const std::string edge_count = std::to_string(graph->edges.size());
  d.title = graph->from_input
                ? "The network of " + graph->source + " (" + std::to_string(n) + " nodes, " + edge_count + " edges)"
                : "The computed " + graph->source + " as a graph";
  d.caption = "The " + edge_count + " edges as given" + (weighted ? " (weights written on them)" : "") + ", drawn " +
              (given ? "at the given coordinates" : "with the nodes on a circle") + ".";
  if (!marks.filled.empty()) d.caption += " Filled: nodes named by the answer (" + joined(marks.filled, ", ") + ").";
  if (!marks.ringed.empty()) d.caption += " Ringed: nodes named in the inputs (" + joined(marks.ringed, ", ") + ").";
  if (!marks.value_source.empty()) d.caption += " Under each node: its " + marks.value_source + ".";
  return d;
}

}  // namespace mk::figures
