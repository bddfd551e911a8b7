/*
 * Solves a square linear system on runtime values, reporting the first failed step as an error. A
 * and b are merged into one working list of rows, which the helpers then change in place. For each
 * column the order is fixed: find the pivot row, test its size, swap it up, clear the column
 * below. Back substitution then reads the finished triangle from the last row upward.
 */
#include "procedures/linear.h"

#include <vector>

#include "procedures/term.h"

namespace me {
namespace {

constexpr const char* kSingular =
    "the structure is unstable or not statically determinate (singular equilibrium equations)";

// The augmented matrix: a copy of each row of A followed by b[i].
PyResult augmented(const Value& A, const Value& b) {
  MK_TRY(rows, py::iter_value(A));
  std::vector<Value> M;
  int64_t i = 0;
  for (const Value& row : rows) {
    MK_TRY(copy, py::get_slice(row, std::nullopt, std::nullopt));
    MK_TRY(entries, py::value_to_vec(copy));
    MK_TRY(bi, py::op_getitem(b, int_value(i)));
    entries.push_back(std::move(bi));
    M.push_back(py::new_list(std::move(entries)));
    ++i;
  }
  return py::new_list(std::move(M));
}

// The largest |a| over every coefficient of A, or 1.0 when that is zero.
PyResult coefficient_scale(const Value& A) {
  std::vector<Value> magnitudes;
  MK_TRY(rows, py::iter_value(A));
  for (const Value& row : rows) {
    MK_TRY(entries, py::iter_value(row));
    for (const Value& a : entries) {
      MK_TRY(m, py::builtin_abs(a));
      magnitudes.push_back(std::move(m));
    }
  }
  Value all = py::new_list(std::move(magnitudes));
  MK_TRY(s, py::builtin_min_max(std::span<const Value>(&all, 1), py::Extreme::Max));
  if (!py::value_truth(s)) return Value(1.0);
  return s;
}

Status swap_rows(const Value& M, int64_t k, int64_t p) {
  if (k == p) return {};
  MK_TRY(row_k, py::op_getitem(M, int_value(k)));
  MK_TRY(row_p, py::op_getitem(M, int_value(p)));
  // Both rows were fetched before this write; otherwise the second write would put the same row in
  // both places.
  MK_CHECK(py::op_setitem(M, int_value(k), row_p));
  MK_CHECK(py::op_setitem(M, int_value(p), row_k));
  return {};
}

// Row r -= f * row k over columns k .. n (the right-hand side included).
Status eliminate_below(const Value& M, int64_t k, int64_t n) {
  Term m(M);
  for (int64_t r = k + 1; r < n; ++r) {
    // The factor is taken before the loop below overwrites m[r][k], the cell it is computed from.
    MK_TRY(f, m[r][k] / m[k][k]);
    if (!py::value_truth(f)) continue;
    MK_TRY(row_r, m[r]);
    for (int64_t c = k; c <= n; ++c) {
      MK_TRY(updated, m[r][c] - Term(f) * m[k][c]);
      MK_CHECK(py::op_setitem(row_r, int_value(c), std::move(updated)));
    }
  }
  return {};
}

}  // namespace

// A negative step counts down: (-2, 5, 0) gives 5, 3, 1.
Value range_list(int64_t step, int64_t start, int64_t stop) {
  std::vector<Value> out;
  if (step > 0)
    for (int64_t v = start; v < stop; v += step) out.emplace_back(v);
  else if (step < 0)
    for (int64_t v = start; v > stop; v += step) out.emplace_back(v);
  return py::new_list(std::move(out));
}

Value pivot_key(Value M, int64_t k) {
  return py::new_function([M, k](std::span<const Value> args) -> PyResult {
    if (args.empty()) return py::type_error("missing argument");
    return abs(Term(M)[args[0]][k]).result();
  });
}

// For A = [[2, 1], [4, 4]] and b = [5, 12], row 1 becomes the pivot row, f = 0.5 leaves -1 and -1
// in the other row, so x[1] = 1 and x[0] = (12 - 4) / 4 = 2.
PyResult solve_linear(Value A, Value b) {
  MK_TRY(count, py::builtin_len(A));
  const int64_t n = count.as_int();
  MK_TRY(M, augmented(A, b));
  MK_TRY(s, coefficient_scale(A));
  Term m(M);
  for (int64_t k = 0; k < n; ++k) {
    MK_TRY(p_value, py::builtin_max_key(range_list(1, k, n), pivot_key(M, k)));
    MK_TRY(pivot, abs(m[p_value][k]));
    // The limit is relative to A as given, not to the reduced rows: with a largest coefficient of
    // 2e11, a pivot of 0.2 or less is refused.
    MK_TRY(singular, le(pivot, Term(1e-12) * s));
    if (singular) return py::value_error(kSingular);
    MK_CHECK(swap_rows(M, k, p_value.as_int()));
    MK_CHECK(eliminate_below(M, k, n));
  }
  MK_TRY(x, Term(py::new_list({Value(0.0)})) * Term(n));
  // Runs backward because row i needs every x[j] with j > i; the last row has no products, so its
  // known sum is zero.
  for (int64_t i = n - 1; i >= 0; --i) {
    std::vector<Value> products;
    for (int64_t j = i + 1; j < n; ++j) {
      MK_TRY(product, m[i][j] * Term(x)[j]);
      products.push_back(std::move(product));
    }
    MK_TRY(known, pymath::math_fsum(py::new_list(std::move(products))));
    MK_TRY(xi, (m[i][n] - known) / m[i][i]);
    MK_CHECK(py::op_setitem(x, int_value(i), std::move(xi)));
  }
  return x;
}

}  // namespace me
