// Drawing figure bodies and wrapping them into documents: the text-building cost of one figure.
#include <benchmark/benchmark.h>

#include <cmath>

#include "figures/bar_rows.h"
#include "figures/document.h"
#include "figures/heat_map.h"
#include "figures/line_chart.h"

namespace {

using namespace mk::figures;

// Times the building of SVG text from inputs prepared before each loop. The chart made here serves
// twice: one benchmark draws it on every pass, another draws it once and times only the wrapping
// of that finished body into figures. The heat map and the bar rows build their own data, 40 rows
// or categories each.
LineChart sweep_like_chart() {
  LineChart c;
  for (int s = 0; s < 3; ++s) {
    LineSeries line{"series " + std::to_string(s), {}};
    for (int i = 0; i <= 40; ++i) {
      // 41 points run from 0.25 to 0.25 + 0.0375 * 40 = 1.75, so the axis limits set below must
      // change with this formula.
      const double x = 0.25 + 0.0375 * i;
      // One point in each series, at x = 0.8875, carries false in its first field. The three
      // series follow x, x squared and x cubed.
      line.points.push_back({i != 17, x, std::pow(x, s + 1) * 1.5});
    }
    c.series.push_back(std::move(line));
  }
  for (int i = 0; i <= 40; ++i) c.shades.push_back({0.25 + 0.0375 * i, i < 20 ? "elastic" : "plastic"});
  c.x_label = "Length (m)";
  c.x_low = 0.25;
  c.x_high = 1.75;
  c.y_label = "Maximum deflection (mm)";
  // All three curves pass through this point, since any power of 1 is 1.
  c.marked = {{1.0, 1.5}};
  c.marked_label = "d = 1.5 at L = 1";
  c.headline = "d = 1.5 mm;  M = 10 kN m";
  return c;
}

void BM_LineChart(benchmark::State& state) {
  const LineChart c = sweep_like_chart();
  for (auto _ : state) benchmark::DoNotOptimize(line_chart_svg(c));
}
BENCHMARK(BM_LineChart);

void BM_HeatMap40(benchmark::State& state) {
  NumberRows rows(40, std::vector<double>(40));
  // The product of sine and cosine keeps the entries within -100 to 100, with both signs present.
  for (int r = 0; r < 40; ++r)
    for (int k = 0; k < 40; ++k) rows[r][k] = std::sin(r * 0.3) * std::cos(k * 0.2) * 100;
  std::vector<std::string> labels;
  for (int i = 1; i <= 40; ++i) labels.push_back(std::to_string(i));
  for (auto _ : state) benchmark::DoNotOptimize(heat_map_svg(rows, 40, labels, labels, "K = ..."));
}
BENCHMARK(BM_HeatMap40);

void BM_BarRows(benchmark::State& state) {
  std::vector<std::string> categories;
  BarSeries a{"a", {}}, b{"b", {}};
  for (int i = 0; i < 40; ++i) {
    categories.push_back("c" + std::to_string(i));
    // Runs from -20 to 38.5, so bars fall on both sides of zero.
    a.values.push_back(i * 1.5 - 20);
    b.values.push_back(i * 0.5);
  }
  for (auto _ : state) benchmark::DoNotOptimize(bar_rows_svg(categories, {a, b}, {}, "Entry", "Value (N)", "h"));
}
BENCHMARK(BM_BarRows);

void BM_PushFourFigures(benchmark::State& state) {
  const std::string body = line_chart_svg(sweep_like_chart());
  for (auto _ : state) {
    // A fresh vector on each pass keeps the list from growing across iterations.
    std::vector<Figure> figures;
    for (int i = 0; i < 5; ++i)
      push_figure(" Your inputs: L = 1 m.", "cantilever-point-load", figures, FigureDraft{"Title <T>", body, "Caption."});
    benchmark::DoNotOptimize(figures);
  }
}
BENCHMARK(BM_PushFourFigures);

}  // namespace
