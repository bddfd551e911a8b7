// The shared numeric solvers on the largest inputs the procedures pass them.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "procedures/jacobi.h"
#include "procedures/linear.h"

namespace {

using me::Value;

// M^(-1/2) K M^(-1/2) of a fixed-fixed chain of n masses.
Value chain_matrix(int n) {
  std::vector<Value> rows;
  for (int i = 0; i < n; ++i) {
    std::vector<Value> row;
    for (int j = 0; j < n; ++j) {
      // Each diagonal entry is the sum of its two neighbouring springs: for i = 1, 2000 + 260 =
      // 2260, which equals 1065 (to mass 0) plus 1195 (to mass 2). Keep the two formulas in step,
      // or the matrix stops describing a chain.
      double k = i == j ? 2000.0 + 130.0 * (i + j)
                        : (i - j == 1 || j - i == 1) ? -1000.0 - 65.0 * (i + j) : 0.0;
      // Mass i is 1 + 0.37*i. Dividing by the root of both masses keeps the matrix symmetric.
      row.emplace_back(k / std::sqrt((1.0 + 0.37 * i) * (1.0 + 0.37 * j)));
    }
    rows.push_back(py::new_list(std::move(row)));
  }
  return py::new_list(std::move(rows));
}

void BM_JacobiChain12(benchmark::State& state) {
  Value A = chain_matrix(12);
  for (auto _ : state) benchmark::DoNotOptimize(me::jacobi_eigen(A));
}
BENCHMARK(BM_JacobiChain12);

void BM_PrincipalValues3x3(benchmark::State& state) {
  std::vector<Value> rows;
  // The same stress state as the principal_stresses_3d request, in pascals. Its shears are
  // nonzero, so it is not diagonal to begin with.
  const double S[3][3] = {{60e6, 30e6, 15e6}, {30e6, 20e6, 0.0}, {15e6, 0.0, -10e6}};
  for (const auto& r : S) rows.push_back(py::new_float_list(std::span<const double>(r, 3)));
  Value tensor = py::new_list(std::move(rows));
  for (auto _ : state) benchmark::DoNotOptimize(me::principal_values_3x3(tensor));
}
BENCHMARK(BM_PrincipalValues3x3);

// A dense 60 x 60 system, the truss procedure's largest.
void BM_SolveLinear60(benchmark::State& state) {
  const int n = 60;
  std::vector<Value> rows, rhs;
  for (int i = 0; i < n; ++i) {
    std::vector<Value> row;
    // The diagonal outweighs the rest of its row, so the system is never singular: in row 0 the
    // other entries add up to about 3.68 against 4.
    for (int j = 0; j < n; ++j) row.emplace_back(i == j ? 4.0 + i : 1.0 / (1 + i + j));
    rows.push_back(py::new_list(std::move(row)));
    rhs.emplace_back(1.0 + i);
  }
  Value A = py::new_list(std::move(rows)), b = py::new_list(std::move(rhs));
  for (auto _ : state) benchmark::DoNotOptimize(me::solve_linear(A, b));
}
BENCHMARK(BM_SolveLinear60);

}  // namespace
