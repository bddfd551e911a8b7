// What the solver itself costs per request: solve_json on a procedure with four quantity inputs
// whose native entry point does no work, so the time is reading the request, converting the
// units, checking the inputs and writing the response.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

#include "lib/solve_json.h"
#include "pack/model.h"

namespace {

constexpr const char* kDistribution = R"~({
 "kinds": {
  "length": {"unit": "m", "dim": ["0", "1"]},
  "force": {"unit": "N", "dim": ["1", "1", "-2"]},
  "elastic_modulus": {"unit": "Pa", "dim": ["1", "-1", "-2"]},
  "second_moment_of_area": {"unit": "m^4", "dim": ["0", "4"]}
 },
 "relations": [],
 "procedures": [
  {"key": "cantilever_stub", "name": "Cantilever with end load", "method": "w = P L^3 / (3 E I)",
   "primary": "tip_deflection_mm", "native": true, "assumptions": ["small deflections"],
   "inputs": [
    {"symbol": "L", "kind": "length", "meaning": "length", "type": "number"},
    {"symbol": "P", "kind": "force", "meaning": "end load", "type": "number"},
    {"symbol": "E", "kind": "elastic_modulus", "meaning": "Young's modulus", "type": "number"},
    {"symbol": "I", "kind": "second_moment_of_area", "meaning": "second moment of area", "type": "number"}],
   "outputs": [
    {"symbol": "tip_deflection_mm", "kind": "length", "meaning": "tip deflection", "expr": null},
    {"symbol": "max_moment_kNm", "kind": "number", "meaning": "largest bending moment", "expr": null}]}
 ]
})~";

mk::NativeOutcome stub(std::string_view, const mk::NativeArgs&) {
  std::vector<mk::NativeOutput> out;
  out.push_back({"tip_deflection_mm", mk::json::Value::real(8.33333333333)});
  out.push_back({"max_moment_kNm", mk::json::Value::real(10.0)});
  return mk::NativeOutcome::solved(std::move(out), 0.0);
}

const mk::Model& model() {
  static const mk::Model m = [] {
    auto loaded = mk::load_model(kDistribution);
    if (!loaded.ok()) {
      std::fprintf(stderr, "%s\n", loaded.error().c_str());
      std::abort();
    }
    mk::Model built = std::move(*loaded);
    built.native_fn = stub;
    return built;
  }();
  return m;
}

void BM_SolveJsonFourQuantities(benchmark::State& state) {
  const std::string request =
      R"~({"key":"cantilever_stub","inputs":{"L":"2 m","P":"5 kN","E":"200 GPa","I":"8e-6 m^4"}})~";
  const mk::Model& m = model();
  if (mk::solve_json(m, request).find("\"SOLVED\"") == std::string::npos) state.SkipWithError("not solved");
  for (auto _ : state) benchmark::DoNotOptimize(mk::solve_json(m, request));
}
BENCHMARK(BM_SolveJsonFourQuantities);

void BM_SolveJsonUnknownCapability(benchmark::State& state) {
  const std::string request = R"~({"key":"no_such_capability","inputs":{}})~";
  const mk::Model& m = model();
  for (auto _ : state) benchmark::DoNotOptimize(mk::solve_json(m, request));
}
BENCHMARK(BM_SolveJsonUnknownCapability);

}  // namespace
