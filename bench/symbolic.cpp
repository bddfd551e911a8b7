// Building, printing, differentiating and expanding a 50-term expression: the sum over k
// of k/(k + 1) * x**k * sin(k*x), each term through the canonical constructors.
#include <benchmark/benchmark.h>

#include <string>

#include "sym/canonical.h"
#include "sym/derivative.h"
#include "sym/printer.h"
#include "sym/rewrite.h"

namespace {

constexpr int kTerms = 50;

sym::Expr fifty_terms() {
  const sym::Expr x = sym::Expr::symbol("x");
  std::vector<sym::Expr> terms;
  // Counting from 1 keeps all fifty terms, since k = 0 would have the coefficient 0. For k = 2 the
  // term is 2/3 * x**2 * sin(2*x).
  for (int k = 1; k <= kTerms; ++k) {
    // mpq_class does not reduce the fraction it is given; k and k + 1 share no factor, so it is
    // already in lowest terms.
    sym::Expr coefficient = sym::Expr::rational(mpq_class(k, k + 1));
    sym::Expr power = sym::make_pow(x, sym::Expr::integer(k));
    sym::Expr wave = sym::make_func(sym::FuncKind::Sin, sym::mul2(sym::Expr::integer(k), x));
    terms.push_back(sym::make_mul({coefficient, power, wave}));
  }
  return sym::make_add(std::move(terms));
}

void build_50_terms(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(fifty_terms());
}

void print_50_terms(benchmark::State& state) {
  // Built before the loop, so only the printing is timed.
  const sym::Expr e = fifty_terms();
  size_t bytes = 0;
  for (auto _ : state) {
    std::string text = sym::format_expr(e);
    // Kept for the counter below, which reports the length of the text from the last pass.
    bytes = text.size();
    benchmark::DoNotOptimize(text);
  }
  state.counters["chars"] = double(bytes);
}

void diff_50_terms(benchmark::State& state) {
  const sym::Expr e = fifty_terms();
  for (auto _ : state) benchmark::DoNotOptimize(sym::diff_expr(e, "x"));
}

void print_derivative_of_50_terms(benchmark::State& state) {
  // The product rule splits each term in two, so there is more to print than in print_50_terms: k
  // = 1 gives sin(x)/2 + x*cos(x)/2. The differentiation itself is left out of the time.
  const sym::Expr d = sym::diff_expr(fifty_terms(), "x");
  for (auto _ : state) benchmark::DoNotOptimize(sym::format_expr(d));
}

// (x + y + 1)**8 multiplied out: 45 terms from 8 products of sums.
void expand_trinomial_power(benchmark::State& state) {
  const sym::Expr base = sym::make_add({sym::Expr::symbol("x"), sym::Expr::symbol("y"), sym::Expr::integer(1)});
  // The expansion has one term for each x**a * y**b with a + b at most 8, which is 9 * 10 / 2 =
  // 45.
  const sym::Expr p = sym::make_pow(base, sym::Expr::integer(8));
  for (auto _ : state) benchmark::DoNotOptimize(sym::expand_expr(p));
}

}  // namespace

BENCHMARK(build_50_terms)->Unit(benchmark::kMicrosecond);
BENCHMARK(print_50_terms)->Unit(benchmark::kMicrosecond);
BENCHMARK(diff_50_terms)->Unit(benchmark::kMicrosecond);
BENCHMARK(print_derivative_of_50_terms)->Unit(benchmark::kMicrosecond);
BENCHMARK(expand_trinomial_power)->Unit(benchmark::kMicrosecond);
