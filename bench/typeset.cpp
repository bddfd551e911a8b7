// Typesetting every formula and condition of the built-in pack: as a capability page lays
// them out each frame (formula lines in a page's room, conditions fitted to theirs), and as
// the self-test checks them.
#include <benchmark/benchmark.h>

#include "data/model_pack.h"
#include "math/typeset.h"
#include "ui/font_set.h"

namespace {

const ui::FontSet& fonts() {
  static ui::HeadlessFonts* headless = new ui::HeadlessFonts();
  return headless->fonts();
}

const ModelPack& pack() { return *model_pack("mechanical_engineering"); }

void BM_LayOutPackAsShown(benchmark::State& state) {
  const float room = static_cast<float>(state.range(0));
  const math::MathContext cx{fonts(), IM_COL32_WHITE, IM_COL32_WHITE};
  std::size_t trees = 0;
  for (auto _ : state) {
    trees = 0;
    for (const auto& [key, cap] : pack().caps) {
      if (cap.math) benchmark::DoNotOptimize(math::formula_lines(cx, *cap.math, room)), ++trees;
      for (const auto& c : cap.cond_math) {
        if (c) benchmark::DoNotOptimize(math::condition_lines(cx, *c, room - 30)), ++trees;
      }
    }
  }
  state.counters["trees"] = static_cast<double>(trees);
}
// A wide page, and a narrow one where long formulas break into lines.
BENCHMARK(BM_LayOutPackAsShown)->Arg(900)->Arg(360)->Unit(benchmark::kMillisecond);

void BM_CheckTypesetPack(benchmark::State& state) {
  for (auto _ : state) {
    for (const auto& [key, cap] : pack().caps) {
      if (cap.math) benchmark::DoNotOptimize(math::check_typeset(fonts(), *cap.math, 21.0f));
      for (const auto& c : cap.cond_math) {
        if (c) benchmark::DoNotOptimize(math::check_typeset(fonts(), *c, 15.5f));
      }
    }
  }
}
BENCHMARK(BM_CheckTypesetPack)->Unit(benchmark::kMillisecond);

}  // namespace
