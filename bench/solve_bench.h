// One solve request through solve_json with the built-in model, as the window's worker
// sends it: reading the request, converting units, the procedure, its self-check run and
// writing the response. MK_SOLVE(name, request) registers one such benchmark, repeated
// five times and reported by its median.
#pragma once

#include <benchmark/benchmark.h>

#include <string>

#include "entries/solve_json.h"
#include "lib/model.h"

inline void BM_SolveJson(benchmark::State& state, const char* request) {
  const mk::Model& model = me::get_model();
  const std::string first = mk::solve_json(model, request);
  if (first.rfind(R"({"outcome":"SOLVED")", 0) != 0) {
    state.SkipWithError(first.c_str());
    return;
  }
  for (auto _ : state) benchmark::DoNotOptimize(mk::solve_json(model, request));
}

#define MK_SOLVE(name, request)                  \
  BENCHMARK_CAPTURE(BM_SolveJson, name, request) \
      ->Unit(benchmark::kMicrosecond)            \
      ->Repetitions(5)                           \
      ->DisplayAggregatesOnly(true)
