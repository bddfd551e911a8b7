// The capability search runs once per frame while the search text changes; the index behind it
// is built once per process. How long do a warm search and a build take on the real model?
#include <benchmark/benchmark.h>

#include "ask/search.h"
#include "index/index_cache.h"
#include "index/question_index.h"
#include "lib/capability_search.h"
#include "lib/model.h"

namespace {

void BM_BuildQuestionIndex(benchmark::State& state) {
  const mk::Model& model = me::get_model();
  for (auto _ : state) benchmark::DoNotOptimize(mk::ask::build_question_index(model));
}
BENCHMARK(BM_BuildQuestionIndex)->Unit(benchmark::kMillisecond);

void BM_CachedIndexLookup(benchmark::State& state) {
  const mk::Model& model = me::get_model();
  (void)mk::ask::question_index(model);
  for (auto _ : state) benchmark::DoNotOptimize(mk::ask::question_index(model));
}
BENCHMARK(BM_CachedIndexLookup);

void BM_WarmSearch(benchmark::State& state, const char* text, int limit) {
  (void)me::find_capabilities("energy", 1);  // the warm-up call builds the index
  for (auto _ : state) benchmark::DoNotOptimize(me::find_capabilities(text, static_cast<std::size_t>(limit)));
}
BENCHMARK_CAPTURE(BM_WarmSearch, one_word, "beam", 60)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_WarmSearch, typing, "cantilever point lo", 20)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_WarmSearch, whole_key, "cantilever point load ", 6)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_WarmSearch, misspelt, "torsoin of a hollow shaft ", 20)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_WarmSearch, twelve_words,
                  "natural frequency of a simply supported steel beam with a uniform load and a point mass", 60)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
