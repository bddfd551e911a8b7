// Formatting, math calls, method dispatch and sorting: the runtime services a procedure
// reaches for once its arithmetic is done.
#include <benchmark/benchmark.h>

#include <vector>

#include "py/builtins.h"
#include "py/methods.h"
#include "py/value.h"
#include "pyfmt/format_value.h"
#include "pymath/math_module.h"

namespace {

using py::Value;

// Times one runtime call per benchmark. Operands are built before the loop, so a pass covers the
// call and the release of its result, not the setup. The calls take boxed values and a name or
// format given as text, so finding the function or parsing the format counts too. No benchmark
// shares data with another.
void BM_FormatSignificant12(benchmark::State& s) {
  const Value x(13.333333333333334);
  for (auto _ : s) benchmark::DoNotOptimize(pyfmt::format_value(x, ".12g"));
}
BENCHMARK(BM_FormatSignificant12);

void BM_FormatFixedGrouped(benchmark::State& s) {
  const Value x(1234567.891);
  for (auto _ : s) benchmark::DoNotOptimize(pyfmt::format_value(x, ">16,.2f"));
}
BENCHMARK(BM_FormatFixedGrouped);

void BM_MathSqrt(benchmark::State& s) {
  const Value x(2.0);
  for (auto _ : s) benchmark::DoNotOptimize(pymath::math_call("sqrt", x));
}
BENCHMARK(BM_MathSqrt);

void BM_MathIsfinite(benchmark::State& s) {
  const Value x(2.0);
  for (auto _ : s) benchmark::DoNotOptimize(pymath::math_call("isfinite", x));
}
BENCHMARK(BM_MathIsfinite);

void BM_DictGet(benchmark::State& s) {
  std::vector<py::DictItem> pairs;
  for (int i = 0; i < 8; ++i) pairs.emplace_back(Value(i), Value(i * 0.5));
  const Value d = py::new_dict(std::move(pairs));
  // Key 7 was added last of the keys 0 to 7, so the lookup hits and the empty default goes unused.
  const Value args[2] = {Value(7), Value()};
  for (auto _ : s) benchmark::DoNotOptimize(py::call_method(d, "get", args));
}
BENCHMARK(BM_DictGet);

void BM_ListAppendPop(benchmark::State& s) {
  const Value l = py::new_list({});
  const Value x(1.5);
  for (auto _ : s) {
    benchmark::DoNotOptimize(py::call_method(l, "append", {&x, 1}));
    // Taking the item off again leaves the list empty after each pass, so its length does not grow
    // with the iteration count.
    benchmark::DoNotOptimize(py::call_method(l, "pop", {}));
  }
}
BENCHMARK(BM_ListAppendPop);

void BM_Sorted64(benchmark::State& s) {
  std::vector<Value> items;
  // 37 and 64 share no factor, so the values are 0 to 63 once each, shuffled: 0, 37, 10, 47 and so
  // on.
  for (int i = 0; i < 64; ++i) items.emplace_back(double((i * 37) % 64));
  const Value l = py::new_list(std::move(items));
  for (auto _ : s) benchmark::DoNotOptimize(py::builtin_sorted(l));
}
BENCHMARK(BM_Sorted64);

}  // namespace
