// Reading expression texts typed by hand: a 200-character formula with implicit products,
// typographic signs and function powers, and the grammar alone on the same text.
#include <benchmark/benchmark.h>

#include <string>

#include "symparse/entry.h"
#include "symparse/syntax.h"
#include "text/utf8.h"

namespace {

// Exactly 200 characters.
std::string formula_200() {
  std::string s =
      "3.25x^2 + 2.5 sin^2(2x)(y+1) - sqrt(x^2+y^2)/(1.5+cos(t)) + exp(-0.25t)\u00b7z \u2212 12.75xy + ln(1+x\u00b2)";
  while (mk::text::count_chars(s) + 8 <= 200) s += " + 1.125";
  while (mk::text::count_chars(s) < 200) s += " ";
  return s;
}

void BM_ParseExpr200(benchmark::State& state) {
  const std::string text = formula_200();
  if (mk::text::count_chars(text) != 200 || !std::holds_alternative<sym::Expr>(symparse::parse_expr(text))) {
    state.SkipWithError("the benchmark formula is not read");
    return;
  }
  for (auto _ : state) benchmark::DoNotOptimize(symparse::parse_expr(text));
}
BENCHMARK(BM_ParseExpr200)->Unit(benchmark::kMicrosecond);

void BM_Rewrite200(benchmark::State& state) {
  const std::string text = formula_200();
  for (auto _ : state) benchmark::DoNotOptimize(symparse::rewrite_expression_text(text));
}
BENCHMARK(BM_Rewrite200)->Unit(benchmark::kMicrosecond);

void BM_Grammar200(benchmark::State& state) {
  const std::string text = *symparse::rewrite_expression_text(formula_200());
  for (auto _ : state) benchmark::DoNotOptimize(symparse::parse_text(text));
}
BENCHMARK(BM_Grammar200)->Unit(benchmark::kMicrosecond);

}  // namespace
