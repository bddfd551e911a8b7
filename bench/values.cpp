// Value construction, copying and comparison: the hot path of every procedure.
#include <benchmark/benchmark.h>

#include "py/compare.h"
#include "py/convert.h"
#include "py/value.h"

namespace {

using py::Value;

void BM_MakeFloat(benchmark::State& s) {
  double x = 1.5;
  for (auto _ : s) {
    // v is made and destroyed inside the loop, so the time covers both.
    Value v(x);
    benchmark::DoNotOptimize(v);
  }
}
BENCHMARK(BM_MakeFloat);

void BM_MakeStr(benchmark::State& s) {
  for (auto _ : s) {
    Value v = py::new_str("tip_deflection_mm");
    benchmark::DoNotOptimize(v);
  }
}
BENCHMARK(BM_MakeStr);

void BM_MakeFloatList8(benchmark::State& s) {
  const double xs[8] = {1, 2, 3, 4, 5, 6, 7, 8};
  for (auto _ : s) {
    // All eight elements are built again from the plain doubles on each pass, and the list is
    // destroyed at its end.
    Value v = py::new_float_list(xs);
    benchmark::DoNotOptimize(v);
  }
}
BENCHMARK(BM_MakeFloatList8);

void BM_CopyFloat(benchmark::State& s) {
  Value a(2.5);
  for (auto _ : s) {
    // The source lives outside the loop; the time is one clone and the destruction of that clone.
    Value b = py::value_clone(a);
    benchmark::DoNotOptimize(b);
  }
}
BENCHMARK(BM_CopyFloat);

void BM_CopyList(benchmark::State& s) {
  Value a = py::new_list({1, 2, 3});
  for (auto _ : s) {
    Value b = py::value_clone(a);
    benchmark::DoNotOptimize(b);
  }
}
BENCHMARK(BM_CopyList);

void BM_ToFloat(benchmark::State& s) {
  // Starts from an integer, so the call has to change the type and not just read a stored double.
  Value a(int64_t(12345));
  for (auto _ : s) {
    auto d = py::value_to_float(a);
    benchmark::DoNotOptimize(d);
  }
}
BENCHMARK(BM_ToFloat);

void BM_EqIntFloat(benchmark::State& s) {
  // The same number in two types, so the comparison has to deal with an int against a float.
  Value a(3), b(3.0);
  for (auto _ : s) benchmark::DoNotOptimize(py::value_eq(a, b));
}
BENCHMARK(BM_EqIntFloat);

void BM_EqStr(benchmark::State& s) {
  // Two separately made strings with equal text, so no differing character can end the comparison
  // early.
  Value a = py::new_str("simply_supported"), b = py::new_str("simply_supported");
  for (auto _ : s) benchmark::DoNotOptimize(py::value_eq(a, b));
}
BENCHMARK(BM_EqStr);

// The operands are made once per run and reused, so the loop times the comparison and its result
// but not their construction.
void BM_Lt(benchmark::State& s, Value a, Value b) {
  for (auto _ : s) {
    auto r = py::op_lt(a, b);
    benchmark::DoNotOptimize(r);
  }
}
BENCHMARK_CAPTURE(BM_Lt, Float, Value(1.0), Value(2.0));
BENCHMARK_CAPTURE(BM_Lt, Int, Value(1), Value(2));

void BM_DictLookup8(benchmark::State& s) {
  std::vector<py::DictItem> pairs;
  const char* keys[] = {"L", "P", "E", "I", "a", "b", "w", "n"};
  // Values are the positions as floats, so "n" maps to 7.0.
  for (int i = 0; i < 8; ++i) pairs.emplace_back(py::new_str(keys[i]), double(i));
  Value d = py::new_dict(std::move(pairs));
  // The last key inserted, which is the longest way for a scan in insertion order. It is a new
  // string, made apart from the one stored in the dict.
  Value key = py::new_str("n");
  for (auto _ : s) {
    auto r = py::op_getitem(d, key);
    benchmark::DoNotOptimize(r);
  }
}
BENCHMARK(BM_DictLookup8);

}  // namespace
