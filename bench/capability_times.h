// Per-capability times of a benchmark that answers every worked example in each iteration:
// the median over the capabilities of each one's median time, the slowest capability's
// median, and a label naming the slowest five.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

// Each iteration answers every example once by `answer(example)`, timing each answer in
// milliseconds into the example's `ms`.
template <class Example, class Answer>
void time_each_answer(benchmark::State& state, std::vector<Example>& examples, Answer answer) {
  for (auto _ : state)
    for (Example& e : examples) {
      const auto start = std::chrono::steady_clock::now();
      benchmark::DoNotOptimize(answer(e));
      e.ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
}

inline double median_of(std::vector<double> xs) {
  std::sort(xs.begin(), xs.end());
  return xs.empty() ? 0 : xs[xs.size() / 2];
}

struct CapabilityTimes {
  double median_ms = 0;
  double slowest_ms = 0;
  std::string label;  // "slowest: key 1.23 ms ..."
};

// `medians` holds each capability's median time in milliseconds and its key.
inline CapabilityTimes capability_times(std::vector<std::pair<double, std::string>> medians) {
  CapabilityTimes t;
  std::vector<double> all;
  for (const auto& [ms, key] : medians) all.push_back(ms);
  t.median_ms = median_of(all);
  std::sort(medians.rbegin(), medians.rend());
  if (!medians.empty()) t.slowest_ms = medians.front().first;
  t.label = "slowest:";
  char item[96];
  for (std::size_t i = 0; i < 5 && i < medians.size(); ++i) {
    std::snprintf(item, sizeof item, " %s %.2f ms", medians[i].second.c_str(), medians[i].first);
    t.label += item;
  }
  return t;
}
