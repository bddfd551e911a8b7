// The arithmetic operators on small integers and floats: each should take a few
// nanoseconds and allocate nothing (the allocs counter counts operator new per operation).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <new>

#include "py/operators.h"

namespace {
// Counts heap allocations by replacing the global operator new, so this total covers the whole
// program, the benchmark library included. The timing template reads it before and after its loop
// and reports the difference per operation. Each small function below supplies two operands and an
// operator to that template.
std::uint64_t allocations = 0;
}  // namespace

void* operator new(std::size_t n) {
  ++allocations;
  // malloc(0) may return null, which would look like a failure, so an empty request asks for one
  // byte.
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
// GCC inlines these into code where it sees the standard operator new and takes the free
// for a mismatch; the pair here is matched: both go through malloc.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif
// Memory now comes from malloc, so delete must hand it to free.
void operator delete(void* p) noexcept { std::free(p); }
// The compiler may call this sized form instead when it knows the object's size, so both are
// needed.
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

namespace {

template <class Op>
void binary(benchmark::State& state, py::Value a, py::Value b, Op op) {
  // The total is never reset, so only the growth from here on belongs to this benchmark.
  const std::uint64_t before = allocations;
  for (auto _ : state) {
    // Makes the compiler treat the operand as possibly changed, so it cannot compute the result
    // once and reuse it.
    benchmark::DoNotOptimize(a);
    // The result is destroyed at the end of each pass, so its release is timed as well.
    py::PyResult r = op(a, b);
    benchmark::DoNotOptimize(r);
  }
  state.counters["allocs"] =
      benchmark::Counter(static_cast<double>(allocations - before), benchmark::Counter::kAvgIterations);
}

void add_ints(benchmark::State& s) { binary(s, py::Value(12345), py::Value(678), py::op_add); }
void add_floats(benchmark::State& s) { binary(s, py::Value(1.25), py::Value(2.5), py::op_add); }
void add_int_float(benchmark::State& s) { binary(s, py::Value(3), py::Value(2.5), py::op_add); }
void sub_ints(benchmark::State& s) { binary(s, py::Value(12345), py::Value(678), py::op_sub); }
void mul_floats(benchmark::State& s) { binary(s, py::Value(1.25), py::Value(2.5), py::op_mul); }
void mul_ints(benchmark::State& s) { binary(s, py::Value(12345), py::Value(678), py::op_mul); }
void truediv_floats(benchmark::State& s) { binary(s, py::Value(1.25), py::Value(2.5), py::op_truediv); }
void truediv_ints(benchmark::State& s) { binary(s, py::Value(7), py::Value(2), py::op_truediv); }
// Python rounds the quotient down, so this gives -4 where C++ division gives -3.
void floordiv_ints(benchmark::State& s) { binary(s, py::Value(-7), py::Value(2), py::op_floordiv); }
// The remainder takes the divisor's sign: 0.5 here, where fmod gives -1.5.
void mod_floats(benchmark::State& s) { binary(s, py::Value(-7.5), py::Value(2.0), py::op_mod); }
void pow_float_int(benchmark::State& s) { binary(s, py::Value(1.5), py::Value(3), py::op_pow); }
void pow_ints(benchmark::State& s) { binary(s, py::Value(3), py::Value(7), py::op_pow); }
void add_overflowing_ints(benchmark::State& s) {
  // The sum is 2^63, one more than a signed 64-bit integer can hold.
  binary(s, py::Value(INT64_MAX), py::Value(1), py::op_add);
}
void neg_float(benchmark::State& s) {
  // Negation takes one operand, so the lambda fits it to the two-operand template and ignores the
  // empty second value.
  binary(s, py::Value(1.5), py::Value(), [](const py::Value& a, const py::Value&) { return py::op_neg(a); });
}

BENCHMARK(add_ints);
BENCHMARK(add_floats);
BENCHMARK(add_int_float);
BENCHMARK(sub_ints);
BENCHMARK(mul_ints);
BENCHMARK(mul_floats);
BENCHMARK(truediv_ints);
BENCHMARK(truediv_floats);
BENCHMARK(floordiv_ints);
BENCHMARK(mod_floats);
BENCHMARK(pow_ints);
BENCHMARK(pow_float_int);
BENCHMARK(neg_float);
BENCHMARK(add_overflowing_ints);

}  // namespace
