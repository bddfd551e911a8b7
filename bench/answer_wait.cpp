// What the user waits for after pressing Compute, as the window's worker does it: the form
// solved through the compute bridge (solve and explanation), then the figures of the same
// request asked of the engine and drawn to pixels at the scale the window shows them. One
// iteration answers all 90 worked examples once and times each; the counters are the median
// over the capabilities of each one's median time and the slowest capability's median. The
// label names the slowest five.
//
// The argument is the scale in hundredths: the window's figure scale for its default size
// (two figures side by side), and for a page column wide enough that a figure is shown at
// its largest. Run it on one core: taskset -c 0 build/bench/bench-answer_wait.
// Targets at the default window's scale: median at most 10 ms, slowest at most 30 ms.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "capability_times.h"
#include "compute/compute_bridge.h"
#include "compute/form.h"
#include "data/builtin_models.h"
#include "data/catalog.h"
#include "render/figures_bridge.h"
#include "render/svg_render.h"
#include "state/page_logic.h"

namespace {

struct Example {
  std::string key;
  CapabilityForm form;
  std::vector<double> ms;
};

std::vector<Example> worked_examples() {
  std::vector<Example> examples;
  for (const CapabilityEntry* cap : listed_capabilities(*catalog_model(BUILTIN_MODELS[0].id)))
    if (std::optional<CapabilityForm> form = build_form(cap->key)) examples.push_back({cap->key, *form, {}});
  return examples;
}

// Pixels drawn, so the answer cannot be optimised away.
std::size_t answer(const Example& e, float scale) {
  const BuiltinModel& model = BUILTIN_MODELS[0];
  ComputeAnswer computed = compute_request(model, e.form);
  std::size_t pixels = computed.result.rows.size();
  if (computed.result.solved())
    for (const ShownFigure& figure : figures_request(model.model, computed.request, false, scale))
      if (figure.image) pixels += figure.image->pixels.size();
  return pixels;
}

void BM_AnswerAfterCompute(benchmark::State& state) {
  const float scale = static_cast<float>(state.range(0)) / 100.0f;
  keep_freed_figure_memory();  // as the program does
  std::vector<Example> examples = worked_examples();
  for (Example& e : examples) answer(e, scale);  // the model, the renderer and its fonts set up
  time_each_answer(state, examples, [scale](const Example& e) { return answer(e, scale); });
  std::vector<std::pair<double, std::string>> medians;
  for (const Example& e : examples) medians.emplace_back(median_of(e.ms), e.key);
  const CapabilityTimes times = capability_times(std::move(medians));
  state.counters["examples"] = static_cast<double>(examples.size());
  state.counters["median_ms"] = times.median_ms;
  state.counters["slowest_ms"] = times.slowest_ms;
  state.SetLabel(times.label);
}

int hundredths(float scale) { return static_cast<int>(std::lround(scale * 100.0f)); }

BENCHMARK(BM_AnswerAfterCompute)
    ->Arg(hundredths(page_figure_scale(kDefaultPageWidth, 1.0f)))
    ->Arg(hundredths(figure_scale(kFigureLargestWidth, 1.0f)))
    ->ArgName("scale_x100")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

}  // namespace
