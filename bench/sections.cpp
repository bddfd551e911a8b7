// The section procedures on their largest inputs: a polygon of 60 vertices, whose
// simplicity test is quadratic, and a composite of 20 rectangles with its pairwise
// overlap test.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "procedures/sections.h"

namespace {

using me::Value;

Value rows_of(const std::vector<std::vector<double>>& rows) {
  std::vector<Value> list;
  for (const auto& r : rows) list.push_back(py::new_float_list(r));
  return py::new_list(std::move(list));
}

void BM_Polygon60(benchmark::State& state) {
  std::vector<std::vector<double>> vertices;
  for (int k = 0; k < 60; ++k) {
    double phi = 2 * M_PI * k / 60;
    vertices.push_back({1000 * std::cos(phi), 1000 * std::sin(phi)});
  }
  Value v = rows_of(vertices);
  for (auto _ : state) benchmark::DoNotOptimize(me::polygon_section_properties(v));
}
BENCHMARK(BM_Polygon60);

void BM_Composite20(benchmark::State& state) {
  std::vector<std::vector<double>> rects;
  for (int k = 0; k < 20; ++k) rects.push_back({10.0, 10.0 + k, 20.0 * k, 0.5 * k});
  Value r = rows_of(rects);
  for (auto _ : state) benchmark::DoNotOptimize(me::composite_section_properties(r));
}
BENCHMARK(BM_Composite20);

void BM_AngleSection(benchmark::State& state) {
  for (auto _ : state)
    benchmark::DoNotOptimize(me::angle_section_properties(Value(0.1), Value(0.15), Value(0.01)));
}
BENCHMARK(BM_AngleSection);

}  // namespace
