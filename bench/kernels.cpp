// The runtime's double-precision kernels beside the C library's functions, over the
// same inputs: the kernels should stay within 1.5x of the library's time.
#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <vector>

#include "pymath/kernels.h"

namespace {

// Feeds the same 1024 numbers to a kernel and to its library counterpart, so their times differ by
// the function alone. The generator is seeded anew on each call, so equal bounds give equal
// inputs. Both sides are called through a function pointer and pay the same call cost.
std::vector<double> inputs(double lo, double hi) {
  std::mt19937_64 g(1);
  std::uniform_real_distribution<double> d(lo, hi);
  std::vector<double> v(1024);
  for (double& x : v) x = d(g);
  return v;
}

void unary(benchmark::State& state, double (*f)(double), double lo, double hi) {
  const std::vector<double> xs = inputs(lo, hi);
  for (auto _ : state) {
    double sum = 0.0;
    // Adding up the results makes each call count, so none can be dropped as unused.
    for (double x : xs) sum += f(x);
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(xs.size()));
}

void binary(benchmark::State& state, double (*f)(double, double)) {
  // No pair overflows pow: the largest possible result is about 100^30 = 1e60.
  const std::vector<double> xs = inputs(0.01, 100.0), ys = inputs(-30.0, 30.0);
  for (auto _ : state) {
    double sum = 0.0;
    for (std::size_t i = 0; i < xs.size(); ++i) sum += f(xs[i], ys[i]);
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(xs.size()));
}

// The wrappers pick the double overload and give a one-word name that can also serve as the
// benchmark's label.
double c_exp(double x) { return std::exp(x); }
double c_expm1(double x) { return std::expm1(x); }
double c_log(double x) { return std::log(x); }
double c_log2(double x) { return std::log2(x); }
double c_log10(double x) { return std::log10(x); }
double c_log1p(double x) { return std::log1p(x); }
double c_sinh(double x) { return std::sinh(x); }
double c_cosh(double x) { return std::cosh(x); }
double c_tanh(double x) { return std::tanh(x); }
double c_pow(double x, double y) { return std::pow(x, y); }
double c_hypot(double x, double y) { return std::hypot(x, y); }
double norm2(double x, double y) {
  // The norm takes an array of magnitudes, so the signs are removed first, and that work is part
  // of the measured time.
  const double v[2] = {std::fabs(x), std::fabs(y)};
  return pymath::vector_norm(v, 2);
}

// Each name is both label and function: exp_f64 becomes pymath::exp_f64, while the library name is
// used as it stands.
#define SIDE_BY_SIDE(kernel, library, lo, hi)                        \
  BENCHMARK_CAPTURE(unary, kernel, pymath::kernel, lo, hi);          \
  BENCHMARK_CAPTURE(unary, library, library, lo, hi)

// exp(700) is about 1e304, so even 1024 such terms sum to less than the largest double, near
// 1.8e308.
SIDE_BY_SIDE(exp_f64, c_exp, -700.0, 700.0);
SIDE_BY_SIDE(expm1_f64, c_expm1, -5.0, 5.0);
SIDE_BY_SIDE(log_f64, c_log, 1e-3, 1e6);
SIDE_BY_SIDE(log2_f64, c_log2, 1e-3, 1e6);
SIDE_BY_SIDE(precise_log10, c_log10, 1e-3, 1e6);
// The lower bound stays above -1, where log1p goes to minus infinity.
SIDE_BY_SIDE(log1p_kernel, c_log1p, -0.9, 10.0);
SIDE_BY_SIDE(sinh_f64, c_sinh, -30.0, 30.0);
SIDE_BY_SIDE(cosh_f64, c_cosh, -30.0, 30.0);
SIDE_BY_SIDE(tanh_f64, c_tanh, -5.0, 5.0);
BENCHMARK_CAPTURE(binary, pow_f64, pymath::pow_f64);
BENCHMARK_CAPTURE(binary, c_pow, c_pow);
BENCHMARK_CAPTURE(binary, vector_norm, norm2);
BENCHMARK_CAPTURE(binary, c_hypot, c_hypot);

}  // namespace
