#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "figures/axes.h"
#include "figures/document.h"
#include "figures/line_chart.h"
#include "figures/svg_number.h"
#include "figures/text_metrics.h"
#include "support/figure_layout.h"
#include "support/svg_checks.h"

namespace mk::figures::line_chart_cases {

using testing::attr;
using testing::count_of;
using testing::elements;
using testing::texts;

TEST(NiceTicks, LinearAndLogarithmic) {
  const struct {
    AxisScale scale;
    std::vector<double> ticks;
  } cases[] = {
      {{0, 10, 0, 1, false}, {0, 2, 4, 6, 8, 10}},
      {{-1, 1, 0, 1, false}, {-1, -0.5, 0, 0.5, 1}},
      {{3, 3, 0, 1, false}, {3}},
      {{1, 1e12, 0, 1, true}, {1, 1e3, 1e6, 1e9, 1e12}},
      {{2, 8, 0, 1, true}, {4}},
  };
  for (const auto& c : cases) EXPECT_EQ(nice_ticks(c.scale), c.ticks) << c.scale.low << " " << c.scale.high;
  const auto unit = nice_ticks({0, 1, 0, 1, false});
  ASSERT_EQ(unit.size(), 6u);
  EXPECT_DOUBLE_EQ(unit[1], 0.2);
  EXPECT_NEAR(unit[5], 1, 1e-12);
  EXPECT_TRUE(std::signbit(nice_ticks({-1, 1, 0, 1, false})[2]) == false);
}

TEST(NiceTicks, LabelsOfTheUnitRange) {
  std::string out;
  axes_svg(out, AxisScale{0, 1, 96, 504, false}, std::nullopt, "", "", "");
  EXPECT_EQ(texts(out), (std::vector<std::string>{"0", "0.2", "0.4", "0.6", "0.8", "1"}));
}

// A horizontal label too wide for the canvas is cut to it by its measured width, keeping its
// unit; one that fits stands whole, moved left from the plot's middle when it must.
TEST(Axes, HorizontalLabelCutToTheCanvas) {
  const struct {
    std::string label, shown;
  } cases[] = {
      {"Distance of the load line from the bolt group centroid, horizontal, from the left (m)",
       "Distance of the load line from the bolt group centroid,... (m)"},
      {"Fatigue strength coefficient sf' (Morrow and Goodman corrections)",
       "Fatigue strength coefficient sf' (Morrow and Goodman cor..."},
      {"Crank angle (deg)", "Crank angle (deg)"},
  };
  for (const auto& c : cases) {
    std::string out;
    axes_svg(out, AxisScale{0, 1, 96, 504, false}, std::nullopt, c.label, "", "");
    const std::string label = elements(out, "text").back();
    EXPECT_EQ(texts(out).back(), c.shown);
    const double half = text_width(c.shown, kAxisStyle) / 2;
    EXPECT_GE(std::stod(attr(label, "x")) - half, 2);
    EXPECT_LE(std::stod(attr(label, "x")) + half, 518);
  }
}

// The last x tick label stands inside the canvas, and labels too wide for their spacing make
// the ticks sparser rather than run into each other.
TEST(Axes, TickLabelsInsideTheCanvasAndApart) {
  std::string out;
  axes_svg(out, AxisScale{5e10, 3.5e11, 96, 504, false}, std::nullopt, "", "", "");
  const auto labels = elements(out, "text");
  ASSERT_GE(labels.size(), 3u);
  double right_of_last = -8;
  for (const std::string& e : labels) {
    const std::string text = e.substr(e.find('>') + 1);
    const double half = text_width(text.substr(0, text.find('<')), kTickStyle) / 2, x = std::stod(attr(e, "x"));
    EXPECT_GE(x - half, right_of_last + 8) << e;
    EXPECT_LE(x + half, 518) << e;
    right_of_last = x + half;
  }
  out.clear();
  axes_svg(out, std::nullopt, AxisScale{-1.25e8, 1.25e8, 278, 44, false}, "", "", "");
  for (const std::string& t : texts(out)) EXPECT_LE(text_width(t, kTickStyle), 68) << t;
}

TEST(Axes, ExactElements) {
  std::string out;
  axes_svg(out, AxisScale{0, 10, 96, 504, false}, AxisScale{0, 1, 278, 44, false}, "Length (m)", "Force <N>", "h");
  const std::string head =
            "<line class=\"mkp-g\" x1=\"96.0\" y1=\"44\" x2=\"96.0\" y2=\"278\"/><text class=\"mkp-t\" x=\"96.0\" "
            "y=\"298\" text-anchor=\"middle\">0</text><line ";
  EXPECT_EQ(out.substr(0, head.size()), head);
  EXPECT_NE(out.find("<line class=\"mkp-g\" x1=\"96\" y1=\"278.0\" x2=\"504\" y2=\"278.0\"/><text class=\"mkp-t\" "
                     "x=\"90\" y=\"283.0\" text-anchor=\"end\">0</text>"),
            std::string::npos);
  const std::string tail =
      "<rect class=\"mkp-f\" x=\"96\" y=\"44\" width=\"408\" height=\"234\"/>"
      "<text class=\"mkp-l\" x=\"300.0\" y=\"326\" text-anchor=\"middle\">Length (m)</text>"
      "<text class=\"mkp-l\" transform=\"translate(16,161.0) rotate(-90)\" text-anchor=\"middle\">Force &lt;N&gt;</text>"
      "<text class=\"mkp-mt\" x=\"96\" y=\"20\">h</text>";
  EXPECT_EQ(out.substr(out.size() - tail.size()), tail);
  EXPECT_TRUE(testing::well_formed(out));
}

std::vector<PlotPoint> points(std::initializer_list<std::pair<double, double>> xy) {
  std::vector<PlotPoint> out;
  for (auto [x, y] : xy) out.push_back({true, x, y});
  return out;
}

TEST(PathData, PiecesAndJumps) {
  const AxisScale xs{0, 4, 96, 504, false}, ys{-1e6, 1e6, 278, 44, false}, small{-2, 2, 278, 44, false};
  auto gap = points({{0, 1}, {1, 2}, {2, 3}, {3, 4}});
  gap[2].present = false;
  EXPECT_EQ(path_data(gap, xs, ys), "M96.0,161.0 L198.0,161.0 M402.0,161.0");
  EXPECT_EQ(path_data(points({{0, 1e6}, {1, -1e6}, {2, -0.9e6}}), xs, ys), "M96.0,44.0 M198.0,278.0 L300.0,266.3");
  EXPECT_EQ(path_data(points({{0, 1}, {1, -1}}), xs, small), "M96.0,102.5 L198.0,219.5");
  EXPECT_EQ(path_data(points({{-1, 1}, {0, 1}}), AxisScale{1, 10, 96, 504, true}, ys), "");
  EXPECT_EQ(path_data(points({{-1, 1}, {10, 1}}), AxisScale{1, 10, 96, 504, true}, ys), "M504.0,161.0");
  EXPECT_EQ(path_data({}, xs, ys), "");
}

LineChart chart_of(std::vector<double> ys, bool spaced = false) {
  LineChart c;
  LineSeries s{"s", {}};
  for (std::size_t i = 0; i < ys.size(); ++i) s.points.push_back({true, double(i), ys[i]});
  c.series.push_back(s);
  c.x_low = 0;
  c.x_high = double(ys.size() - 1);
  c.spaced = spaced;
  return c;
}

TEST(LineChart, LogarithmicYAxisForWideRatios) {
  const std::string log_body = line_chart_svg(chart_of({1, 5000}));
  const auto labels = texts(log_body);
  EXPECT_NE(std::find(labels.begin(), labels.end(), "1000"), labels.end());
  EXPECT_NE(std::find(labels.begin(), labels.end(), "1"), labels.end());
  const std::string linear = line_chart_svg(chart_of({0, 5000}));
  const auto linear_labels = texts(linear);
  EXPECT_NE(std::find(linear_labels.begin(), linear_labels.end(), "2000"), linear_labels.end());
}

TEST(LineChart, FarValuesTrimmed) {
  const auto first_point = [](const std::string& body) {
    const std::string d = attr(elements(body, "path")[0], "d");
    return d.substr(0, d.find(' '));
  };
  const auto last_point = [](const std::string& body) {
    const std::string d = attr(elements(body, "path")[0], "d");
    return d.substr(d.rfind(' ') + 1);
  };
  // Trimmed to 1 ... 18 and padded to -0.02 ... 19.02: 1000 lies far above the clip.
  const std::string trimmed = line_chart_svg(chart_of({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 1000}));
  const AxisScale y{-0.02, 19.02, 278, 44, false};
  EXPECT_EQ(first_point(trimmed), "M96.0," + fixed1(y.pixel(1)));
  EXPECT_EQ(last_point(trimmed), "L504.0," + fixed1(y.pixel(1000)));
  // Nine values: no trimming, the range is 1 ... 1000 padded by 6 %.
  const std::string whole = line_chart_svg(chart_of({1, 2, 3, 4, 5, 6, 7, 8, 1000}));
  EXPECT_EQ(last_point(whole), "L504.0," + fixed1(AxisScale{1 - 59.94, 1000 + 59.94, 278, 44, false}.pixel(1000)));
}

TEST(LineChart, DotsForFewOrSpacedPoints) {
  EXPECT_EQ(count_of(line_chart_svg(chart_of(std::vector<double>(12, 1.0))), "<circle"), 12u);
  std::vector<double> thirteen(13);
  for (int i = 0; i < 13; ++i) thirteen[i] = i;
  EXPECT_EQ(count_of(line_chart_svg(chart_of(thirteen)), "<circle"), 0u);
  EXPECT_EQ(count_of(line_chart_svg(chart_of(thirteen, true)), "<circle"), 13u);
  EXPECT_EQ(count_of(line_chart_svg(chart_of(std::vector<double>(70, 1.0), true)), "<circle"), 64u);
}

// Several curves get a legend above the plot, each entry a short stroke of its curve.
TEST(LineChart, LegendOnlyForSeveralSeries) {
  LineChart c = chart_of({1, 2, 3});
  EXPECT_EQ(count_of(line_chart_svg(c), "mkp-lt"), 0u);
  c.series.push_back(c.series[0]);
  const std::string body = line_chart_svg(c);
  EXPECT_EQ(count_of(body, "class=\"mkp-lt\""), 2u);
  EXPECT_EQ(count_of(body, "<path class=\"mkp-c2\""), 1u);
  EXPECT_EQ(count_of(body, "<line class=\"mkp-c2\""), 1u);
  for (const std::string& e : elements(body, "line"))
    if (attr(e, "class") == "mkp-c2") {
      EXPECT_EQ(attr(e, "y1"), "33");
    }
}

// The marked label takes the nearest place beside its point that lies in the plot area and
// clear of every curve and dot; where no place is clear it is left out (the caption carries the
// value).
TEST(LineChart, MarkedPointLabelKeepsClearOfTheCurves) {
  const auto marked_label = [](const std::string& body) -> std::optional<std::string> {
    for (const std::string& e : elements(body, "text"))
      if (attr(e, "class") == "mkp-mt") return e;
    return std::nullopt;
  };
  const auto faults = [](const std::string& body) {
    std::vector<Figure> figures;
    push_figure("", "k", figures, FigureDraft{"T", body, "C"});
    return testing::figure_layout(figures[0].svg, testing::colour_of("#ffffff")).faults;
  };
  struct Case {
    std::vector<double> ys;
    std::pair<double, double> marked;
    std::string label;
  };
  const Case cases[] = {
      {{0, 1, 2, 3, 4}, {4, 4}, "a long label for the right edge"},
      {{0, 1, 2, 3, 4}, {2, 2}, std::string(40, 'w')},
      {{0, 1, 2, 3, 4}, {0, 0}, "x"},
      {{4, 0, 4, 0, 4}, {2, 4}, "y = 4 at x = 2"},
      {{1, 2, 10, 2, 1}, {2, 10}, "peak = 10 at x = 2"},
  };
  for (const Case& c : cases) {
    LineChart chart = chart_of(c.ys);
    chart.marked = c.marked;
    chart.marked_label = c.label;
    const std::string body = line_chart_svg(chart);
    const auto label = marked_label(body);
    ASSERT_TRUE(label) << c.label;
    const double x = std::stod(attr(*label, "x")), y = std::stod(attr(*label, "y"));
    EXPECT_GE(x, 96) << c.label;
    EXPECT_LE(x + text_width(c.label, kMarkStyle), 504) << c.label;
    EXPECT_GE(y - kTextAscent * 15, 44) << c.label;
    EXPECT_LE(y + kTextDescent * 15, 278) << c.label;
    EXPECT_EQ(faults(body), std::vector<std::string>{}) << c.label;
  }
  // Near its point when there is room: right of it and just above.
  LineChart flat_right = chart_of({0, 0, 0, 0, 4});
  flat_right.marked = {0, 0};
  flat_right.marked_label = "x";
  EXPECT_EQ(attr(*marked_label(line_chart_svg(flat_right)), "x"), fixed1(AxisScale{0, 4, 96, 504, false}.pixel(0) + 10));
  // Zigzags that fill the whole plot leave no place: the ring stays, the text goes.
  std::vector<double> dense;
  for (int i = 0; i < 60; ++i) dense.push_back(i % 2 ? 3 : 1);
  LineChart crowded = chart_of(dense);
  crowded.marked = {30, 1};
  crowded.marked_label = "a label with nowhere to go";
  const std::string body = line_chart_svg(crowded);
  EXPECT_FALSE(marked_label(body));
  EXPECT_EQ(count_of(body, "class=\"mkp-m\""), 1u);
}

TEST(LineChart, BandsByLabel) {
  LineChart c = chart_of({1, 2, 3, 4, 5});
  for (double x = 0; x < 5; ++x) c.shades.push_back({x, x < 2 || x == 4 ? "A" : "B"});
  const std::string body = line_chart_svg(c);
  EXPECT_TRUE(testing::well_formed(body)) << body;
  const auto rects = elements(body, "rect");
  ASSERT_GE(rects.size(), 5u);
  const AxisScale xs{0, 4, 96, 504, false};
  const struct {
    const char* cls;
    double from, to;
  } bands[] = {{"mkp-s", 0, 1.5}, {"mkp-s2", 1.5, 3.5}, {"mkp-s", 3.5, 4}};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(attr(rects[i], "class"), bands[i].cls);
    EXPECT_EQ(attr(rects[i], "x"), fixed1(xs.pixel(bands[i].from)));
    EXPECT_EQ(attr(rects[i], "width"), fixed1(xs.pixel(bands[i].to) - xs.pixel(bands[i].from)));
  }
  // The legend stands above the plot, its boxes in the bars' stronger shade of the bands' colours.
  std::vector<std::string> legend;
  for (const auto& m : test_support::regex_matches(body, "<rect class=\"(mkp-b[0-9]?)\" x=\"[0-9.]+\" y=\"28\" "
                                                          "width=\"12\" height=\"10\"/><text class=\"mkp-lt\" "
                                                          "x=\"[0-9.]+\" y=\"37\">([^<]*)</text>"))
    legend.push_back(std::string(m[1]) + " " + std::string(m[2]));
  std::sort(legend.begin(), legend.end());
  EXPECT_EQ(legend, (std::vector<std::string>{"mkp-b A", "mkp-b2 B"}));
}

// A page's figures give a category the colour an earlier figure gave it: the bands' labels take
// the colours of their place in the page's order, and a label new to the page the next one.
TEST(LineChart, BandsTakeTheColoursOfThePage) {
  const struct {
    std::vector<std::string> order;
    const char* a;
    const char* b;
  } cases[] = {{{}, "mkp-s", "mkp-s2"}, {{"B"}, "mkp-s2", "mkp-s"}, {{"C", "A", "B"}, "mkp-s2", "mkp-s3"}};
  for (const auto& c : cases) {
    LineChart chart = chart_of({1, 2, 3, 4, 5});
    for (double x = 0; x < 5; ++x) chart.shades.push_back({x, x < 2 ? "A" : "B"});
    chart.category_order = c.order;
    const auto rects = elements(line_chart_svg(chart), "rect");
    ASSERT_GE(rects.size(), 2u);
    EXPECT_EQ(attr(rects[0], "class"), c.a) << c.order.size();
    EXPECT_EQ(attr(rects[1], "class"), c.b) << c.order.size();
  }
}

// The legend stands above the plot, never on the curves or bands: with three curves and four
// bands of long labels every entry is shown, its label cut alike to share the row.
TEST(LineChart, LegendKeepsOffTheData) {
  const auto legend_faults = [](const std::string& body) {
    std::vector<Figure> figures;
    push_figure("", "k", figures, FigureDraft{"T", body, "C"});
    std::vector<std::string> out;
    for (const std::string& f : testing::figure_layout(figures[0].svg, testing::colour_of("#ffffff")).faults)
      if (f.find("legend") != std::string::npos) out.push_back(f);
    return out;
  };
  // A curve rising from the bottom left corner, where the bands' legend once stood.
  LineChart c = chart_of({0, 1, 2, 3, 4});
  for (double x = 0; x < 5; ++x) c.shades.push_back({x, x < 2 ? "underdamped" : "overdamped"});
  EXPECT_EQ(legend_faults(line_chart_svg(c)), std::vector<std::string>{});
  for (const char* name : {"second curve", "third curve"}) c.series.push_back({name, c.series[0].points});
  const char* regimes[] = {"a rather long first regime", "a rather long second regime", "a third regime",
                           "a fourth regime"};
  for (std::size_t i = 0; i < c.shades.size(); ++i) c.shades[i].label = regimes[std::min<std::size_t>(i, 3)];
  const std::string crowded = line_chart_svg(c);
  EXPECT_EQ(legend_faults(crowded), std::vector<std::string>{});
  EXPECT_EQ(count_of(crowded, "class=\"mkp-lt\""), 7u);
  for (const std::string& e : elements(crowded, "text"))
    if (attr(e, "class") == "mkp-lt") {
      EXPECT_GE(std::stod(attr(e, "x")), 96.0 + 16);
    }
}

TEST(LineChart, MarkedPointAloneSetsTheAxis) {
  LineChart c;
  c.series.push_back({"s", {{false, 0, 0}}});
  c.x_low = 0, c.x_high = 1;
  c.marked = {0.5, 10};
  c.marked_label = "here";
  const std::string body = line_chart_svg(c);
  // low = high = 10, widened to 9 ... 11 and padded to 8.88 ... 11.12: the point sits in the middle row.
  EXPECT_EQ(attr(elements(body, "circle").back(), "cy"), "161.0");
  EXPECT_EQ(count_of(body, "<path"), 0u);
}

TEST(LineChart, NoValuesNoClipGroup) {
  LineChart c;
  c.series.push_back({"s", {{false, 0, 0}}});
  c.x_low = 0, c.x_high = 1;
  const std::string body = line_chart_svg(c);
  EXPECT_EQ(count_of(body, "clipPath"), 0u);
  EXPECT_EQ(count_of(body, "<rect class=\"mkp-f\""), 1u);
}

}  // namespace mk::figures::line_chart_cases
