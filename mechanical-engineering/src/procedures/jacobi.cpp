#include "procedures/jacobi.h"

#include <cstring>
#include <utility>
#include <vector>

#include "procedures/steps.h"
#include "procedures/term.h"

namespace me {
namespace {

constexpr double kStopRatio = 1e-17;

// A new List of full-slice copies of the rows of A.
PyResult working_copy(const Value& A) {
  MK_TRY(rows, py::iter_value(A));
  std::vector<Value> copies;
  for (const Value& row : rows) {
    MK_TRY(copy, py::get_slice(row, std::nullopt, std::nullopt));
    copies.push_back(std::move(copy));
  }
  return py::new_list(std::move(copies));
}

Value identity(int64_t n) {
  std::vector<Value> rows;
  for (int64_t i = 0; i < n; ++i) {
    std::vector<Value> row;
    for (int64_t j = 0; j < n; ++j) row.emplace_back(i == j ? 1.0 : 0.0);
    rows.push_back(py::new_list(std::move(row)));
  }
  return py::new_list(std::move(rows));
}

// Entries of these magnitudes and between square within the normal doubles in the stop test.
constexpr double kSmallestSquared = 3.872591914849318e-121;  // 2 ** -400
constexpr double kLargestSquared = 2.5822498780869086e+120;  // 2 ** 400

// 1 for a matrix whose entries square within the doubles; otherwise a power of two near its
// largest entry, by which it is divided before the sweeps: an exact scaling, which leaves
// every rotation as it is and the values to be multiplied back.
PyResult matrix_unit(const Value& a, int64_t n) {
  Term m(a);
  Term largest = 0.0;
  for (int64_t i = 0; i < n; ++i)
    for (int64_t j = 0; j < n; ++j) largest = max_of(largest, abs(m[i][j]));
  MK_TRY(big, largest);
  MK_TRY(tiny, and_then(lt(0, big), [&] { return lt(big, kSmallestSquared); }));
  MK_TRY(huge, lt(kLargestSquared, big));
  if (!tiny && !huge) return Value(1.0);
  return power_of_two_near(big).result();
}

Status divide_entries(const Value& a, int64_t n, const Value& unit) {
  Term m(a);
  for (int64_t i = 0; i < n; ++i) {
    MK_TRY(row, m[i]);
    for (int64_t j = 0; j < n; ++j) MK_CHECK(py::op_setitem(row, Value(j), MK_GET(m[i][j] / unit)));
  }
  return {};
}

// sqrt(sum of a[i][j] ** 2), rows outer, columns inner, with or without the diagonal.
PyResult square_norm(const Value& a, int64_t n, bool with_diagonal) {
  Term m(a);
  std::vector<Value> squares;
  for (int64_t i = 0; i < n; ++i)
    for (int64_t j = 0; j < n; ++j) {
      if (i == j && !with_diagonal) continue;
      MK_TRY(sq, pow(m[i][j], 2));
      squares.push_back(std::move(sq));
    }
  MK_TRY(total, py::builtin_sum(py::new_list(std::move(squares))));
  return pymath::math_call("sqrt", total);
}

// The stop test made at the start of every sweep: the off-diagonal part is negligible.
py::Result<bool> off_diagonal_negligible(const Value& a, int64_t n) {
  MK_TRY(off, square_norm(a, n, false));
  MK_TRY(norm, square_norm(a, n, true));
  MK_TRY(small, le(off, Term(kStopRatio) * norm));
  return small || py::value_eq(off, Value(int64_t(0)));
}

// Bitwise identity of two entries: same kind and same bits (so -0.0 differs from 0.0).
bool same_entry(const Value& x, const Value& y) {
  if (x.kind() != y.kind()) return false;
  if (x.is_float()) {
    double a = x.as_float(), b = y.as_float();
    return std::memcmp(&a, &b, sizeof a) == 0;
  }
  if (x.is_small_int()) return x.small_int() == y.small_int();
  return py::value_eq(x, y);
}

// What the result is made of: the diagonal, and the rotations when they are kept.
struct Snapshot {
  std::vector<Value> entries;
  bool operator==(const Snapshot& o) const {
    if (entries.size() != o.entries.size()) return false;
    for (size_t i = 0; i < entries.size(); ++i)
      if (!same_entry(entries[i], o.entries[i])) return false;
    return true;
  }
};

py::Result<Snapshot> snapshot(const Value& a, const Value* V, int64_t n) {
  Snapshot s;
  Term m(a);
  for (int64_t i = 0; i < n; ++i) {
    MK_TRY(d, m[i][i]);
    s.entries.push_back(std::move(d));
  }
  if (V) {
    Term v(*V);
    for (int64_t i = 0; i < n; ++i)
      for (int64_t j = 0; j < n; ++j) {
        MK_TRY(e, v[i][j]);
        s.entries.push_back(std::move(e));
      }
  }
  return s;
}

// new pair (c*x - s*y, s*x + c*y) written back to cells (r1, c1) and (r2, c2).
Status rotate_cells(const Value& mat, const Value& c, const Value& s, int64_t r1, int64_t c1,
                    int64_t r2, int64_t c2) {
  Term m(mat);
  MK_TRY(x, m[r1][c1]);
  MK_TRY(y, m[r2][c2]);
  MK_TRY(first, Term(c) * x - Term(s) * y);
  MK_TRY(second, Term(s) * x + Term(c) * y);
  MK_TRY(row1, m[r1]);
  MK_CHECK(py::op_setitem(row1, Value(c1), std::move(first)));
  MK_TRY(row2, m[r2]);
  MK_CHECK(py::op_setitem(row2, Value(c2), std::move(second)));
  return {};
}

// One rotation of the pair (p, q): the column pass, the row pass, then (with V) the
// vector pass. A pair whose upper entry is zero is skipped.
Status rotate_pair(const Value& a, const Value* V, int64_t n, int64_t p, int64_t q) {
  Term m(a);
  MK_TRY(apq, m[p][q]);
  if (py::value_eq(apq, Value(int64_t(0)))) return {};
  MK_TRY(theta, (m[q][q] - m[p][p]) / (Term(2) * apq));
  MK_TRY(sign, pymath::math_copysign(Value(1.0), theta));
  MK_TRY(t, Term(sign) / (abs(theta) + sqrt(Term(theta) * theta + 1)));
  MK_TRY(c, Term(1) / sqrt(Term(t) * t + 1));
  MK_TRY(s, Term(t) * c);
  for (int64_t k = 0; k < n; ++k) MK_CHECK(rotate_cells(a, c, s, k, p, k, q));
  for (int64_t k = 0; k < n; ++k) MK_CHECK(rotate_cells(a, c, s, p, k, q, k));
  if (V)
    for (int64_t k = 0; k < n; ++k) MK_CHECK(rotate_cells(*V, c, s, k, p, k, q));
  return {};
}

// The cyclic sweeps over the upper triangle, at most `sweeps` of them.
//
// The stop test alone is met only when the off-diagonal entries become exactly zero:
// the lower entries keep residues near the rounding level, so most matrices would run
// every sweep. Once a whole sweep leaves the diagonal (and the rotations) bit for bit
// as they were, the remaining rotations are below the rounding level of everything
// the result is made of, and the sweeps end there with the same result.
Status sweep(const Value& a, const Value* V, int64_t n, int sweeps) {
  std::optional<Snapshot> before;
  for (int s = 0; s < sweeps; ++s) {
    MK_TRY(done, off_diagonal_negligible(a, n));
    if (done) return {};
    MK_TRY(now, snapshot(a, V, n));
    if (before && *before == now) return {};
    for (int64_t p = 0; p + 1 < n; ++p)
      for (int64_t q = p + 1; q < n; ++q) MK_CHECK(rotate_pair(a, V, n, p, q));
    before = std::move(now);
  }
  return {};
}

// The positions of `keys` in the runtime's stable ascending order, sorted by insertion as
// the runtime sorts short lists. A comparison that fails (a NaN takes part) counts as
// "not less" and is not reported, so a NaN result is returned like any other.
std::vector<size_t> ascending_order(const std::vector<Value>& keys) {
  std::vector<size_t> order(keys.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = i;
  auto less = [&](size_t a, size_t b) {
    py::Result<py::Ordering> c = py::value_cmp(keys[a], keys[b]);
    return c.ok() && *c == py::Ordering::Less;
  };
  for (size_t i = 1; i < order.size(); ++i)
    for (size_t j = i; j > 0 && less(order[j], order[j - 1]); --j) std::swap(order[j], order[j - 1]);
  return order;
}

py::Result<std::vector<Value>> diagonal(const Value& a, int64_t n) {
  Term m(a);
  std::vector<Value> d;
  for (int64_t i = 0; i < n; ++i) {
    MK_TRY(entry, m[i][i]);
    d.push_back(std::move(entry));
  }
  return d;
}

}  // namespace

PyResult jacobi_eigen(Value A) {
  MK_TRY(count, py::builtin_len(A));
  MK_TRY(n, py::value_to_i64(count));
  MK_TRY(a, working_copy(A));
  MK_TRY(unit, matrix_unit(a, n));
  const bool scaled = !py::value_eq(unit, Value(1.0));
  if (scaled) MK_CHECK(divide_entries(a, n, unit));
  Value V = identity(n);
  MK_CHECK(sweep(a, &V, n, 100));

  MK_TRY(d, diagonal(a, n));
  std::vector<Value> values, vectors;
  Term v(V);
  for (size_t i : ascending_order(d)) {
    if (scaled) MK_TRY_SET(d[i], d[i] * Term(unit));
    values.push_back(d[i]);
    std::vector<Value> column;
    for (int64_t k = 0; k < n; ++k) {
      MK_TRY(e, v[k][int64_t(i)]);
      column.push_back(std::move(e));
    }
    vectors.push_back(py::new_list(std::move(column)));
  }
  return py::new_tuple({py::new_list(std::move(values)), py::new_list(std::move(vectors))});
}

PyResult principal_values_3x3(Value S) {
  MK_TRY(a, working_copy(S));
  MK_CHECK(sweep(a, nullptr, 3, 60));
  MK_TRY(d, diagonal(a, 3));
  std::vector<Value> sorted;
  for (size_t i : ascending_order(d)) sorted.push_back(d[i]);
  return py::new_list(std::move(sorted));
}

}  // namespace me
