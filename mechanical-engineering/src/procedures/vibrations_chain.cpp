// Spring-mass chains: K phi = w^2 M phi made symmetric as M^(-1/2) K M^(-1/2) and solved by
// Jacobi rotations. Checks first, then runtime operations in the order written, then
// round_outputs.
#include "procedures/vibrations_chain.h"

#include <span>
#include <string>
#include <utility>
#include <vector>

#include "procedures/jacobi.h"
#include "procedures/outputs.h"
#include "procedures/rounding.h"
#include "procedures/steps.h"
#include "procedures/vibrations_common.h"

namespace me {
namespace {

using Matrix = std::vector<std::vector<Value>>;

Value to_list(Matrix rows) {
  std::vector<Value> out;
  out.reserve(rows.size());
  for (auto& row : rows) out.push_back(py::new_list(std::move(row)));
  return py::new_list(std::move(out));
}

bool is_fixed_free(const Value& ends) { return py::value_eq(ends, py::new_str("fixed-free")); }

// x += y on a matrix entry.
Status add_into(Value& x, const Term& y) {
  MK_TRY_SET(x, Term(x) + y);
  return {};
}
Status subtract_from(Value& x, const Term& y) {
  MK_TRY_SET(x, Term(x) - y);
  return {};
}

}  // namespace

PyResult chain_stiffness_matrix(Value springs, Value n, Value ends) {
  MK_TRY(count, py::value_to_i64(n));
  MK_TRY(k, py::value_to_vec(springs));
  const auto size = static_cast<std::size_t>(count);
  if (k.size() < size) return PyError{py::ErrorKind::Index, ""};
  Matrix K(size, std::vector<Value>(size, Value(0.0)));
  for (std::size_t i = 0; i < size; ++i) {
    MK_CHECK(add_into(K[i][i], k[i]));
    if (i > 0) {
      MK_CHECK(add_into(K[i - 1][i - 1], k[i]));
      MK_CHECK(subtract_from(K[i - 1][i], k[i]));
      MK_CHECK(subtract_from(K[i][i - 1], k[i]));
    }
  }
  if (!is_fixed_free(ends) && size > 0) {
    if (k.size() <= size) return PyError{py::ErrorKind::Index, ""};
    MK_CHECK(add_into(K[size - 1][size - 1], k[size]));
  }
  return to_list(std::move(K));
}

PyResult normalize_mode(Value shape) {
  MK_TRY(entries, py::value_to_vec(shape));
  std::vector<Value> magnitudes;
  for (const Value& x : entries) {
    MK_TRY(a, abs(x));
    magnitudes.push_back(std::move(a));
  }
  const Value all = py::new_list(magnitudes);
  MK_TRY(big, py::builtin_min_max(std::span<const Value>(&all, 1), py::Extreme::Max));
  // Magnitudes that agree with the largest to a relative 1e-9 do not compete: the first wins.
  MK_TRY(threshold, big * (1 - Term(1e-9)));
  Value pivot;
  for (std::size_t i = 0; i < entries.size() && pivot.is_none(); ++i) {
    MK_TRY(reaches, le(threshold, magnitudes[i]));
    if (reaches) pivot = entries[i];
  }
  std::vector<Value> scaled;
  for (const Value& x : entries) {
    MK_TRY(ratio, Term(x) / pivot);
    MK_TRY(snapped, snap_zero(ratio, Value(1.0)));
    scaled.push_back(std::move(snapped));
  }
  return py::new_list(std::move(scaled));
}

PyResult mdof_spring_mass_chain(Value masses, Value springs, Value ends) {
  MK_TRY(n_value, py::builtin_len(masses));
  MK_TRY(counted, and_then(le(1, n_value), [&] { return le(n_value, 12); }));
  if (!counted) return py::value_error("give 1 to 12 masses");
  MK_TRY(n, py::value_to_i64(n_value));
  const int64_t ns = is_fixed_free(ends) ? n : n + 1;
  MK_TRY(n_springs, py::builtin_len(springs));
  if (!py::value_eq(n_springs, Value(ns)))
    return py::value_error("a " + py::value_str(ends) + " chain of " + std::to_string(n) + " masses needs " +
                           std::to_string(ns) + " springs (wall spring first)");

  MK_TRY(m, py::value_to_vec(masses));
  MK_TRY(k, py::value_to_vec(springs));
  for (const std::vector<Value>* group : {&m, &k})
    for (const Value& value : *group) MK_CHECK(positive("every mass and spring", {value}));

  MK_TRY(K, chain_stiffness_matrix(py::new_list(k), n_value, ends));
  const auto size = static_cast<std::size_t>(n);
  std::vector<Value> s;
  for (const Value& mass : m) {
    MK_TRY(s_i, Term(1) / sqrt(mass));
    s.push_back(std::move(s_i));
  }
  // The symmetric standard problem A = M^(-1/2) K M^(-1/2). Its diagonal k/m is never zero:
  // lost below the doubles, or beyond them, it would leave no frequency to find.
  Matrix A(size);
  for (std::size_t i = 0; i < size; ++i)
    for (std::size_t j = 0; j < size; ++j) {
      MK_TRY(a, (Term(K.list().items[i].list().items[j]) * s[i]) * s[j]);
      if (i == j) MK_CHECK(normal_within_doubles(a));
      A[i].push_back(std::move(a));
    }
  MK_TRY(eigen, jacobi_eigen(to_list(std::move(A))));
  MK_TRY(values, Term(eigen)[0]);
  MK_TRY(vectors, Term(eigen)[1]);

  // Rounding can leave a zero eigenvalue slightly negative.
  std::vector<Value> omega;
  for (const Value& lambda : values.list().items) {
    MK_TRY(w, sqrt(max_of(lambda, 0.0)));
    omega.push_back(std::move(w));
  }
  // The first eigenvector scaled back to mass displacements.
  MK_TRY(first, Term(vectors)[0]);
  std::vector<Value> raw;
  for (std::size_t i = 0; i < size; ++i) {
    MK_TRY(r_i, Term(first.list().items[i]) * s[i]);
    raw.push_back(std::move(r_i));
  }
  MK_TRY(mode1, normalize_mode(py::new_list(std::move(raw))));
  std::vector<Value> f_Hz;
  for (const Value& w : omega) {
    MK_TRY(f, w / two_pi());
    f_Hz.push_back(std::move(f));
  }

  Outputs out;
  MK_CHECK(out.add("omega", py::new_list(std::move(omega))));
  MK_CHECK(out.add("f_Hz", py::new_list(std::move(f_Hz))));
  MK_CHECK(out.add("mode1", mode1));
  return std::move(out).rounded();
}

}  // namespace me
