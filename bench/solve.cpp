// What the solver itself costs per request: solve_json on a procedure with four quantity inputs
// whose native entry point does no work, so the time is reading the request, converting the
// units, checking the inputs and writing the response.
#include <benchmark/benchmark.h>

#include "entries/solve_json.h"
#include "solver/test_model.h"

namespace {

// The solver tests' model: its "beam" takes four quantity inputs and its stub entry point
// answers at once.
const mk::Model& model() { return mk::testing::test_model(); }

void BM_SolveJsonFourQuantities(benchmark::State& state) {
  const std::string request =
      R"~({"key":"beam","inputs":{"L":"2 m","P":"5 kN","E":"200 GPa","I":"8e-6 m^4"}})~";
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
