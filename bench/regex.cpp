// Regular expressions and arbitrary-precision floats: the cached compile, a search, the
// walk over all matches in a longer text, substitution, and the Mpf operator step.
#include <benchmark/benchmark.h>

#include <string>

#include "pympf/mpf_ops.h"
#include "pyre/regex.h"

using namespace py;

// Times pattern and Mpf calls on values prepared before each loop. Patterns are compiled there
// too, so the search, split and substitution loops leave compilation out; this benchmark compiles
// once beforehand and then measures repeated requests for the same pattern.
static void BM_CompileCached(benchmark::State& state) {
  (void)re_compile("(\\w+)-(\\w+)\\s+([0-9.]+)", 0);
  for (auto _ : state) benchmark::DoNotOptimize(re_compile("(\\w+)-(\\w+)\\s+([0-9.]+)", 0));
}
BENCHMARK(BM_CompileCached);

static void BM_SearchEdge(benchmark::State& state) {
  Value p = re_compile("^\\s*(\\w+)\\s*-\\s*(\\w+)(?:\\s+([0-9.eE+-]+))?\\s*$", 0).value();
  Value text("  node_a - node_b 4.25 ");
  for (auto _ : state) benchmark::DoNotOptimize(pattern_fullmatch(p, text));
}
BENCHMARK(BM_SearchEdge);

static std::string long_text() {
  std::string s;
  // The accented letter is one character but two bytes in UTF-8, so byte and character positions
  // drift apart along the text.
  for (int i = 0; i < 2000; ++i) s += "é" + std::to_string(i) + ", ";
  return s;
}

static void BM_SplitLongText(benchmark::State& state) {
  // Each of the 2000 items ends in a comma and a space, so the split gives 2001 pieces, the last
  // one empty.
  Value p = re_compile("[;,]\\s*", 0).value();
  Value text(long_text());
  for (auto _ : state) benchmark::DoNotOptimize(pattern_split(p, text));
}
BENCHMARK(BM_SplitLongText);

static void BM_SubTemplateLongText(benchmark::State& state) {
  Value p = re_compile("(\\d+)", 0).value();
  Value text(long_text());
  // The template refers to group 1, so 12 becomes <12>.
  Value repl("<\\1>");
  for (auto _ : state) benchmark::DoNotOptimize(pattern_sub(p, repl, text));
}
BENCHMARK(BM_SubTemplateLongText);

static void BM_MpfPower(benchmark::State& state) {
  MpfNum x(64);
  mpfr_set_d(x.get(), 1.0001, MPFR_RNDN);
  Value base = new_mpf(std::move(x));
  // One whole and one fractional exponent, so both kinds of power are timed in each pass.
  Value integral(1000), fractional(2.5);
  for (auto _ : state) {
    benchmark::DoNotOptimize(mpf_binary_op(base, integral, "**"));
    benchmark::DoNotOptimize(mpf_binary_op(base, fractional, "**"));
  }
}
BENCHMARK(BM_MpfPower);
