/*
 * Checks the drawings of points, vectors and networks by building a small FigureContext, asking
 * plane_points_figure or network_figure for a figure and comparing its title, caption and SVG
 * fragments with expected text. A context that gives no drawing comes back as an empty result,
 * which is how the size limits are tested. Builder fills declared inputs, request texts and
 * answers in one chain, and rows and chain generate inputs of a chosen size. Labels and network
 * lines are also measured, through text widths and a layout checker, so that overlaps fail too.
 */
#include <gtest/gtest.h>


#include "figures/network.h"
#include "figures/plane_points.h"
#include "figures/svg_number.h"
#include "figures/text_metrics.h"
#include "support/figure_layout.h"
#include "support/svg_checks.h"

namespace mk::figures::plane_cases {

using testing::attr;
using testing::count_of;
using testing::elements;
using testing::json_of;

// A context whose declared inputs are given as (name, type, unit) and whose request holds texts.
struct Builder {
  // On a temporary Builder this member lives until the end of the full expression, so it is handed
  // straight to the figure call. A context that grows in a loop needs a named Builder, as with
  // seven below.
  FigureContext ctx;
  // One call fills both sides that a figure reads: the declaration goes to ctx.inputs and the
  // value, as unparsed text, to ctx.request_inputs under the same name. A matrix or an edge list
  // is therefore written just as a request would state it.
  Builder& input(std::string name, std::string type, std::string value, std::string unit = "",
                 std::string meaning = "") {
    FigureInput f;
    f.name = name;
    f.type = type;
    f.unit = unit;
    f.meaning = std::move(meaning);
    InputSpec spec;
    spec.symbol = name;
    spec.type = type;
    // The kind stays "number" even for matrices, edges and texts; what tells the inputs apart here
    // is the type.
    spec.kind = "number";
    f.spec = spec;
    ctx.inputs.push_back(f);
    ctx.request_inputs.emplace_back(name, InputValue::text(std::move(value)));
    return *this;
  }
  // The json text is parsed by json_of, so a string answer needs its own quotes inside the
  // literal, as in "\"B\"".
  Builder& answer(std::string name, std::string json, std::string unit = "1", std::string meaning = "") {
    ctx.answers.push_back({std::move(name), std::move(unit), std::move(meaning), json_of(json)});
    return *this;
  }
  // A two-entry answer that is a vector of the plane.
  Builder& vector(std::string name, std::string json, std::string unit = "1") {
    // The meaning is what marks the pair as a vector. An answer of two numbers with another
    // meaning can be taken for a plain list, as ListsOfTwoAreNoVectors shows.
    return answer(std::move(name), std::move(json), std::move(unit), "force vector (x and y components)");
  }
};

// Matrix text with n rows and two columns: rows(4) gives "0 0; 1 1; 2 2; 3 0". The second column
// repeats 0, 1, 2, so the points do not all lie on one line once n is above 3.
std::string rows(int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += (i ? "; " : "") + std::to_string(i) + " " + std::to_string(i % 3);
  return out;
}

TEST(EqualScale, CollapsedPointsWidened) {
  // Points that coincide would give a range of width zero and a division by zero in the scale, so
  // the range becomes one unit wide around the value: 5 gives 4.5 to 5.5.
  const auto [x, y] = equal_scale_ranges({5, 5, 5}, {5, 5, 5});
  EXPECT_DOUBLE_EQ(x.low, 4.5);
  EXPECT_DOUBLE_EQ(x.high, 5.5);
  EXPECT_DOUBLE_EQ(y.low, 4.5);
  EXPECT_DOUBLE_EQ(y.high, 5.5);
  const auto [sx, sy] = equal_scale_ranges({0, 2}, {0, 1});
  // Pixels per unit must agree on both axes although the data is twice as wide as it is high. The
  // y difference is taken the other way round because SVG pixels grow downwards, so from lies
  // below to.
  EXPECT_NEAR((sx.to - sx.from) / (sx.high - sx.low), (sy.from - sy.to) / (sy.high - sy.low), 1e-9);
}

// Tests both ends of the accepted size: 2 rows are too few, 3 are drawn and 401 are too many. Each
// row must leave one circle of radius 5.
TEST(PlanePoints, PointSetSizes) {
  EXPECT_FALSE(plane_points_figure(Builder().input("X", "matrix", rows(2)).ctx));
  EXPECT_FALSE(plane_points_figure(Builder().input("X", "matrix", rows(401)).ctx));
  const auto d = plane_points_figure(Builder().input("X", "matrix", rows(3)).ctx);
  ASSERT_TRUE(testing::drawn(d));
  EXPECT_EQ(d->title, "The points of X in the plane");
  EXPECT_EQ(d->caption, "The 3 rows of X as points (first column across, second up).");
  EXPECT_EQ(count_of(d->body, "r=\"5\""), 3u);
}

// The same three rows that are drawn above give nothing once an edge list is present, since the
// matrix may then hold node coordinates, which network_figure reads.
TEST(PlanePoints, EdgesInputMeansNoFigure) {
  EXPECT_FALSE(plane_points_figure(Builder().input("X", "matrix", rows(3)).input("G", "edges", "A-B").ctx));
}

TEST(PlanePoints, SecondMatrixAsSquaresOnlyWhenSmall) {
  const auto d = plane_points_figure(Builder().input("X", "matrix", rows(3)).input("C", "matrix", rows(4)).ctx);
  EXPECT_EQ(d->caption, "The 3 rows of X as points (first column across, second up). Squares: C (4 points).");
  EXPECT_EQ(count_of(d->body, "width=\"12\" height=\"12\""), 4u);
  // With 21 rows the second matrix is left out of the squares, but the points of X are still drawn
  // and captioned.
  const auto big = plane_points_figure(Builder().input("X", "matrix", rows(3)).input("C", "matrix", rows(21)).ctx);
  EXPECT_EQ(big->caption.find("Squares"), std::string::npos);
  // An answer can supply the squares too, here with 12 points. The answer named three has one row
  // of three columns, so it is no set of plane points and must stay out of the caption.
  const auto answer = plane_points_figure(
      Builder().input("X", "matrix", rows(3)).answer("centres", "[[1, 2], [3, 4], [5, 6], [1, 2], [3, 4], [5, 6], [1, "
                                                                "2], [3, 4], [5, 6], [1, 2], [3, 4], [5, 6]]").answer("three", "[[1, 2, 3]]").ctx);
  EXPECT_NE(answer->caption.find(" Squares: centres (12 points)."), std::string::npos);
  EXPECT_EQ(answer->caption.find("three"), std::string::npos);
}

TEST(PlanePoints, ColouredByAnswer) {
  const auto d = plane_points_figure(
      Builder().input("X", "matrix", rows(10)).answer("cls", "[0, 1, 0, 1, 0, 1, 0, 1, 0, 1]").ctx);
  ASSERT_TRUE(testing::drawn(d));
  // The closing quote in the pattern matters: without it, mkp-d would also match mkp-d2 and the
  // count would be 10 instead of 5.
  EXPECT_EQ(count_of(d->body, "<circle class=\"mkp-d\""), 5u);
  EXPECT_EQ(count_of(d->body, "<circle class=\"mkp-d2\""), 5u);
  EXPECT_NE(d->body.find(">cls 0</text>"), std::string::npos);
  EXPECT_NE(d->caption.find(", coloured by cls."), std::string::npos);
  // Five points with five different values: the first colour class appears twice, so the classes
  // repeat when the values outnumber them. No mkp-lt text is written in this case.
  const auto five = plane_points_figure(Builder().input("X", "matrix", rows(5)).answer("c", "[1, 2, 3, 4, 5]").ctx);
  EXPECT_EQ(count_of(five->body, "<circle class=\"mkp-d\""), 2u);
  EXPECT_EQ(count_of(five->body, "mkp-lt"), 0u);
}

TEST(PlanePoints, SeparatingLine) {
  // The matrix rows(3) is (0, 0), (1, 1), (2, 2), so these ranges match the ones the figure
  // computes, and the expected pixels can be derived from them instead of being written out.
  const auto [sx, sy] = equal_scale_ranges({0, 1, 2}, {0, 1, 2});
  const struct {
    const char* w;
    std::vector<std::string> ends;  // x1, y1, x2, y2; empty for no line
  } cases[] = {
      {"1, -1", {"96.0", fixed1(sy.pixel(sx.low + 0.5)), "504.0", fixed1(sy.pixel(sx.high + 0.5))}},
      {"0, 2", {"96.0", fixed1(sy.pixel(-0.25)), "504.0", fixed1(sy.pixel(-0.25))}},
      {"2, 0", {fixed1(sx.pixel(-0.25)), "278.0", fixed1(sx.pixel(-0.25)), "44.0"}},
      {"0, 0", {}},
  };
  for (const auto& c : cases) {
    const auto d =
        plane_points_figure(Builder().input("X", "matrix", rows(3)).input("w", "vector", c.w).input("b", "number", "0.5").ctx);
    ASSERT_TRUE(d) << c.w;
    // The expected ending is 24 characters long, so a change of its wording must change this
    // number as well.
    EXPECT_EQ(d->caption.substr(d->caption.size() - 24), "Line: where w.x + b = 0.") << c.w;
    // A vector that serves as the normal of the line must not also be marked as a star.
    EXPECT_EQ(d->caption.find("Star"), std::string::npos);
    const std::size_t at = d->body.find("stroke-dasharray=\"6 4\"");
    ASSERT_EQ(at == std::string::npos, c.ends.empty()) << c.w;
    if (c.ends.empty()) continue;
    // Cuts out the one dashed element, from 25 characters before the dash attribute up to its
    // closing "/>", so that attr reads the ends of this line and not those of an axis or grid
    // line.
    const std::string line = d->body.substr(at - 25, d->body.find("/>", at) - at + 25);
    EXPECT_EQ(std::vector<std::string>({attr(line, "x1"), attr(line, "y1"), attr(line, "x2"), attr(line, "y2")}), c.ends)
        << c.w;
  }
  // Without a number b beside it, a vector input is one more point of the plane and is marked with
  // a star.
  const auto star = plane_points_figure(Builder().input("X", "matrix", rows(3)).input("q", "vector", "1, 2").ctx);
  EXPECT_NE(star->caption.find(" Star: q = (1, 2)."), std::string::npos);
  EXPECT_EQ(count_of(star->body, "<path class=\"mkp-m\""), 1u);
}

TEST(PlanePoints, VectorsMode) {
  // A zero vector has no direction to draw. It does not count towards the two arrows needed, so F1
  // alone gives no figure.
  EXPECT_FALSE(plane_points_figure(Builder().vector("F1", "[3, 4]", "N").vector("F2", "[0, 0]", "N").ctx));
  const auto d = plane_points_figure(Builder().vector("F1", "[3, 4]", "N").vector("F2", "[-1, 2]", "N").ctx);
  ASSERT_TRUE(testing::drawn(d));
  EXPECT_EQ(d->title, "The vectors in the plane");
  EXPECT_EQ(d->caption, "Each vector drawn from the origin: F1 = (3, 4), F2 = (-1, 2) (answers drawn bold).");
  EXPECT_EQ(count_of(d->body, "<line class=\"mkp-c\""), 1u);
  EXPECT_EQ(count_of(d->body, "<line class=\"mkp-c2\""), 1u);
  // With two other vectors to draw, a zero one no longer prevents the figure; the caption names it
  // instead.
  const auto zero = plane_points_figure(
      Builder().vector("F1", "[3, 4]", "N").vector("F2", "[-1, 2]", "N").vector("F3", "[0, 0]", "N").ctx);
  EXPECT_NE(zero->caption.find(" Zero (not drawn): F3."), std::string::npos);
  // Metres and newtons cannot share one scale. The input v also has no meaning text here, while
  // the accepted case below has both the unit N and the meaning "force vector".
  const auto other_unit =
      plane_points_figure(Builder().input("v", "vector", "1, 1", "m").vector("F1", "[3, 4]", "N").ctx);
  EXPECT_FALSE(other_unit);
  const auto same_unit = plane_points_figure(Builder().input("v", "vector", "1, 1", "N", "force vector").vector("F1", "[3, 4]", "N").ctx);
  ASSERT_TRUE(same_unit);
  EXPECT_EQ(count_of(same_unit->body, "<line class=\"mkp-c4\""), 1u);
  Builder seven;
  for (int i = 1; i <= 7; ++i) seven.vector("F" + std::to_string(i), "[" + std::to_string(i) + ", 1]", "N");
  EXPECT_EQ(count_of(plane_points_figure(seven.ctx)->body, "r=\"4.5\""), 5u);
}

// Arrow heads close together and one at the right edge: every label that is drawn stays on the
// canvas and clear of the others (measured in their 13 px bold face); a crowded one falls back
// to its name, and one with no room at all is left to the caption.
TEST(PlanePoints, VectorLabelsKeepApart) {
  // The first three vectors all point along (1, 2), and next to springs at 2000 their heads fall
  // close to the origin, as does that of masses. This crowds four labels together while springs
  // reaches for the right edge.
  const auto d = plane_points_figure(Builder()
                                         .vector("omega", "[22.36, 44.72]")
                                         .vector("f_Hz", "[3.559, 7.118]")
                                         .vector("mode1", "[0.5, 1]")
                                         .vector("springs", "[2000, 1000]")
                                         .vector("masses", "[2, 1]")
                                         .ctx);
  ASSERT_TRUE(testing::drawn(d));
  struct Box {
    double x0, y0, x1, y1;
  };
  std::vector<Box> boxes;
  // The groups are x, y, an optional end anchor and the label text. The third one matters only by
  // being present.
  const char* label = "<text class=\"mkp-bt\" x=\"([-0-9.]+)\" y=\"([-0-9.]+)\"( text-anchor=\"end\")?>([^<]*)</text>";
  for (const auto& m : test_support::regex_matches(d->body, label)) {
    const double x = std::stod(m[1]), y = std::stod(m[2]), w = text_width(std::string(m[4]), kBarStyle);
    // An end-anchored text runs left from x and any other runs right, so the left edge of the box
    // depends on the anchor.
    const double left = m.matched(3) ? x - w : x;
    boxes.push_back({left, y - kTextAscent * 13, left + w, y + kTextDescent * 13});
  }
  // One of the five labels may be dropped for lack of room. The lower bound also keeps the loop
  // below from passing on an empty list.
  EXPECT_GE(boxes.size(), 4u);
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    EXPECT_GE(boxes[i].x0, 0);
    EXPECT_LE(boxes[i].x1, 520);
    for (std::size_t j = 0; j < i; ++j)
      EXPECT_FALSE(boxes[i].x0 < boxes[j].x1 && boxes[j].x0 < boxes[i].x1 && boxes[i].y0 < boxes[j].y1 &&
                   boxes[j].y0 < boxes[i].y1)
          << i << " " << j;
  }
  // The longest vector has room around its head, so its label must keep the values and not fall
  // back to the name.
  EXPECT_NE(d->body.find(">springs (2000, 1000)</text>"), std::string::npos);
}

// Two entries that are lengths, areas, loads, stresses per segment or masses and spring rates
// of a chain are lists, not vectors of the plane: no arrows from the origin.
TEST(PlanePoints, ListsOfTwoAreNoVectors) {
  // These pairs go through answer and not vector, whose fixed meaning would call them force
  // vectors and defeat the check.
  EXPECT_FALSE(plane_points_figure(Builder()
                                       .input("lengths", "vector", "300, 500", "", "segment lengths in mm (a list)")
                                       .answer("N_kN", "[10, 30]", "1", "internal axial force of each segment in kN")
                                       .answer("stress_MPa", "[25, 150]", "1", "normal stress of each segment in MPa")
                                       .ctx));
  EXPECT_FALSE(plane_points_figure(Builder()
                                       .answer("omega", "[22.36, 44.72]", "1", "natural circular frequencies in rad/s")
                                       .answer("mode1", "[0.5, 1]", "1", "first mode shape, largest entry +1")
                                       .ctx));
}

TEST(Network, TriangleOnTheEllipse) {
  const auto d = network_figure(Builder().input("G", "edges", "A-B, B-C, C-A").ctx);
  ASSERT_TRUE(testing::drawn(d));
  EXPECT_EQ(d->title, "The network of G (3 nodes, 3 edges)");
  EXPECT_EQ(d->caption, "The 3 edges as given, drawn with the nodes on a circle.");
  // The first node stands at the top of the ellipse. The text baseline is 4.5 below the centre (56
  // + 4.5 = 60.5), which centres a capital letter by eye.
  EXPECT_NE(d->body.find("<circle class=\"mkp-n\" cx=\"300.0\" cy=\"56.0\" r=\"13\"/><text class=\"mkp-bt\" x=\"300.0\" "
                         "y=\"60.5\" text-anchor=\"middle\">A</text>"),
            std::string::npos);
  const auto weighted = network_figure(Builder().input("G", "edges", "A-B 4, B-C 5, C-A 6").ctx);
  EXPECT_EQ(weighted->caption, "The 3 edges as given (weights written on them), drawn with the nodes on a circle.");
  EXPECT_EQ(count_of(weighted->body, "mkp-vt"), 3u);
}

// Edge text such as "0-1, 1-2", with node numbers taken modulo 20. However many edges are asked
// for, there are at most 20 nodes, so the edge limit is tested apart from the node limit; beyond
// 20 edges the pairs repeat.
std::string chain(int edges, bool weights = false) {
  std::string out;
  for (int i = 0; i < edges; ++i)
    out += (i ? ", " : "") + std::to_string(i % 20) + "-" + std::to_string((i + 1) % 20) + (weights ? " 1" : "");
  return out;
}

TEST(Network, Limits) {
  EXPECT_FALSE(network_figure(Builder().input("G", "edges", chain(61)).ctx));
  std::string star;
  for (int i = 1; i <= 32; ++i) star += (i > 1 ? ", " : "") + std::string("hub-n") + std::to_string(i);
  // The hub and its 32 leaves make 33 nodes, which is too many even though the 32 edges are far
  // below the 61 refused above.
  EXPECT_FALSE(network_figure(Builder().input("G", "edges", star).ctx));
  std::string seventeen;
  for (int i = 1; i <= 16; ++i) seventeen += (i > 1 ? ", " : "") + std::string("h-") + std::to_string(i);
  // With 17 nodes the circles shrink to radius 9, from the 13 of the triangle, to leave room
  // between neighbours.
  EXPECT_NE(network_figure(Builder().input("G", "edges", seventeen).ctx)->body.find("r=\"9\""), std::string::npos);
  const auto many = network_figure(Builder().input("G", "edges", chain(31, true)).ctx);
  EXPECT_EQ(count_of(many->body, "mkp-vt"), 0u);
  EXPECT_NE(many->caption.find("(weights written on them)"), std::string::npos);
}

TEST(Network, Coordinates) {
  // Node 0 occurs, so node k takes row k and the four rows serve nodes 0 to 3.
  const auto d = network_figure(Builder().input("G", "edges", "0-1, 1-2, 2-3").input("P", "matrix", "0 0; 1 0; 1 1; 0 1").ctx);
  ASSERT_TRUE(testing::drawn(d));
  EXPECT_EQ(d->caption, "The 3 edges as given, drawn at the given coordinates.");
  // The model numbers its nodes from 1 (node 1 is the first row) unless some node is numbered 0.
  const auto truss = network_figure(Builder().input("members", "edges", "1-2, 2-3, 3-1").input("nodes", "matrix", "0 0; 4 0; 2 3").ctx);
  ASSERT_TRUE(truss);
  EXPECT_EQ(truss->caption, "The 3 edges as given, drawn at the given coordinates.");
  // The checks below need the circles in the order 1, 2, 3, which is also the order in which the
  // edges first name the nodes.
  const auto circles = elements(truss->body, "circle");
  ASSERT_EQ(circles.size(), 3u);
  EXPECT_LT(std::stod(attr(circles[0], "cx")), std::stod(attr(circles[2], "cx")));  // node 1 at x 0, node 3 at x 2
  EXPECT_LT(std::stod(attr(circles[2], "cx")), std::stod(attr(circles[1], "cx")));  // node 2 at x 4
  EXPECT_EQ(attr(circles[0], "cy"), attr(circles[1], "cy"));
  EXPECT_GT(std::stod(attr(circles[0], "cy")), std::stod(attr(circles[2], "cy")));  // node 3 above
  // Both lists name a node past the three rows: counted from 1, node 4 would need a fourth row,
  // and counted from 0 a fifth. One missing position sends the whole drawing back to the circle.
  for (const char* beyond : {"1-2, 2-4", "0-1, 1-4"})
    EXPECT_NE(network_figure(Builder().input("G", "edges", beyond).input("P", "matrix", "0 0; 1 0; 1 1").ctx)
                  ->caption.find("on a circle"),
              std::string::npos)
        << beyond;
  // Node 4 is one past the last row when counting from 0, and the other two are not whole numbers.
  // A reading that stopped at the first non-digit would take "+1x" for node 1 and place it
  // wrongly.
  for (const char* far : {"4", "P1", "+1x"}) {
    const auto back = network_figure(Builder()
                                         .input("G", "edges", std::string("0-1, 1-2, 2-3, 3-") + far)
                                         .input("P", "matrix", "0 0; 1 0; 1 1; 0 1")
                                         .ctx);
    ASSERT_TRUE(back) << far;
    EXPECT_NE(back->caption.find("on a circle"), std::string::npos) << far;
  }
}

// Members and edges stop at the rim of the nodes (and of the rings around named ones), so no
// line runs through a node's number or a value written on the drawing.
TEST(Network, LinesStopShortOfTheNodes) {
  // The graphs differ in what surrounds the nodes: bare circles, weights on the edges, nodes named
  // by integer inputs such as pin and roller, a diagonal member, and values under the nodes.
  const Builder graphs[] = {
      Builder().input("G", "edges", "A-B, B-C, C-A"),
      Builder().input("G", "edges", "A-B 4, B-C 5, C-A 6, A-D 2.5"),
      Builder().input("members", "edges", "1-2, 2-3, 3-1").input("nodes", "matrix", "0 0; 4 0; 2 3").input("pin", "integer", "1").input("roller", "integer", "2"),
      Builder().input("members", "edges", "1-2, 2-3, 3-4, 4-1, 1-3").input("nodes", "matrix", "0 0; 3 0; 3 3; 0 3").input("pin", "integer", "1"),
      Builder().input("G", "edges", "A-B, B-C").answer("dist", "[0, 1.23456, 2]"),
  };
  for (const Builder& g : graphs) {
    const auto d = network_figure(g.ctx);
    ASSERT_TRUE(testing::drawn(d));
    std::vector<Figure> figures;
    push_figure("", "k", figures, *d);
    // The checker works on the finished SVG, so the drawing first goes through push_figure. Each
    // fault is reported by itself, so one run shows all of them for a graph.
    for (const std::string& fault : testing::figure_layout(figures[0].svg, testing::colour_of("#ffffff")).faults)
      ADD_FAILURE() << d->title << ": " << fault;
  }
}

TEST(Network, NamesFilledRingedAndValues) {
  const auto filled = network_figure(Builder().input("G", "edges", "A-B, B-C, Pumps-A").answer("nearest", "\"B\"").ctx);
  EXPECT_NE(filled->body.find("<circle class=\"mkp-nf\""), std::string::npos);
  EXPECT_NE(filled->caption.find(" Filled: nodes named by the answer (B)."), std::string::npos);
  // A name too long for its circle is cut to its first letter and dots.
  EXPECT_NE(filled->body.find(">P...</text>"), std::string::npos);
  // An answer called result is not taken as naming a node, even though B is one.
  const auto result = network_figure(Builder().input("G", "edges", "A-B, B-C").answer("result", "\"B\"").ctx);
  EXPECT_EQ(result->caption.find("Filled"), std::string::npos);
  const auto path = network_figure(Builder().input("G", "edges", "A-B, B-C").answer("path", "[\"A\", \"C\"]").ctx);
  EXPECT_NE(path->caption.find("(A, C)"), std::string::npos);
  // When the answer names every node, filling them would single out none, so nothing is filled.
  const auto all = network_figure(Builder().input("G", "edges", "A-B, B-C").answer("p", "[\"A\", \"B\", \"C\"]").ctx);
  EXPECT_EQ(all->caption.find("Filled"), std::string::npos);
  // Three numbers fit the three nodes and not the two edges, so they belong to the nodes. They are
  // written shortened: 1.23456 becomes 1.23.
  const auto values = network_figure(Builder().input("G", "edges", "A-B, B-C").answer("dist", "[0, 1.23456, 2]").ctx);
  EXPECT_NE(values->caption.find(" Under each node: its dist."), std::string::npos);
  EXPECT_NE(values->body.find(">1.23</text>"), std::string::npos);
  // As many members as joints: one number per edge is a member's, not a joint's.
  const auto members = network_figure(Builder().input("G", "edges", "1-2, 2-3, 3-1").answer("forces", "[3.3, -6, -6]").ctx);
  EXPECT_EQ(members->caption.find("Under each node"), std::string::npos);
  EXPECT_EQ(count_of(members->body, "mkp-vt"), 0u);
  const auto ringed = network_figure(Builder().input("G", "edges", "A-B, B-C").input("s", "text", "A, C").ctx);
  EXPECT_NE(ringed->caption.find(" Ringed: nodes named in the inputs (A, C)."), std::string::npos);
  EXPECT_EQ(count_of(ringed->body, "r=\"18.0\""), 2u);
  // D is not a node, so the text is not a list of nodes and A gets no ring either.
  const auto none = network_figure(Builder().input("G", "edges", "A-B, B-C").input("s", "text", "A, D").ctx);
  EXPECT_EQ(none->caption.find("Ringed"), std::string::npos);
}

TEST(Network, AnswerEdges) {
  const auto d = network_figure(Builder().answer("edges", "[[\"A\", \"B\"], [\"B\", \"C\"]]").ctx);
  ASSERT_TRUE(testing::drawn(d));
  EXPECT_EQ(d->title, "The computed edges as a graph");
  // One entry without a second end spoils the whole list; the valid edge A-B is not drawn alone.
  EXPECT_FALSE(network_figure(Builder().answer("edges", "[[\"A\", \"B\"], [\"A\"]]").ctx));
  EXPECT_TRUE(network_figure(Builder().answer("edges", "[[1, 2], [2, 3]]").ctx));
}

}  // namespace mk::figures::plane_cases
