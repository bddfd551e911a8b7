// Bolted joints. Checks first, then one runtime operation per step, left to right as
// written, and round_outputs last.
#include "procedures/bolts.h"

#include <utility>

#include "procedures/outputs.h"
#include "procedures/steps.h"
#include "procedures/term.h"

namespace me {
namespace {

// A finite nut factor in [0.05, 0.5]; the range is compared only once K is finite.
py::Result<bool> nut_factor_usable(const Value& K) {
  MK_TRY(finite, math_fn("isfinite", K));
  if (!py::value_truth(finite)) return false;
  return and_then(le(0.05, K), [&] { return le(K, 0.5); });
}

}  // namespace

PyResult bolt_preload_torque(Value K, Value d, Value F, Value T) {
  MK_TRY(usable, nut_factor_usable(K));
  if (!usable) return py::value_error("the nut (torque) factor K must lie between 0.05 and 0.5 (typically 0.2)");
  MK_CHECK(positive("d", {d}));
  if (F.is_none() == T.is_none()) return py::value_error("give exactly one of the preload F and the torque T");

  Term torque = T, preload = F;
  if (!F.is_none()) {
    MK_CHECK(positive("F", {F}));
    torque = K * F * d;
  } else {
    MK_CHECK(positive("T", {T}));
    preload = T / (K * Term(d));
  }

  MK_TRY(preload_N, std::move(preload));
  Outputs out;
  MK_CHECK(out.add("T", std::move(torque)));
  MK_CHECK(out.add("F", preload_N));
  MK_CHECK(out.add("F_kN", preload_N / Term(1000.0)));
  return std::move(out).rounded();
}

}  // namespace me

namespace me {
namespace {

struct Bolt {
  Value x, y;
};

// The rows as (x, y) pairs; every row is measured before the count is judged.
py::Result<std::vector<Bolt>> bolt_rows(const Value& bolts) {
  MK_TRY(rows, py::value_to_vec(bolts));
  std::vector<Bolt> out;
  bool shaped = true;
  for (const Value& row : rows) {
    MK_TRY(entries, py::value_to_vec(row));
    if (entries.size() != 2) {
      shaped = false;
      continue;
    }
    out.push_back({entries[0], entries[1]});
  }
  if (!shaped || rows.size() < 2 || rows.size() > 40) return py::value_error("give 2 to 40 bolts as rows 'x y' (mm)");
  return out;
}

}  // namespace

PyResult eccentric_bolt_group(Value bolts, Value P, Value e) {
  MK_TRY(rows, bolt_rows(bolts));
  MK_CHECK(positive("the load P", {P}));
  MK_CHECK(require_finite(py::new_str("the eccentricity e"), py::new_tuple({e})));

  const Value n(int64_t(rows.size()));
  std::vector<Value> xs, ys;
  for (const Bolt& b : rows) {
    xs.push_back(b.x);
    ys.push_back(b.y);
  }
  MK_TRY(x_bar, fsum(xs) / n);
  MK_TRY(y_bar, fsum(ys) / n);
  std::vector<Value> squares;
  for (const Bolt& b : rows) {
    MK_TRY(r2, pow(b.x - Term(x_bar), 2) + pow(b.y - Term(y_bar), 2));
    squares.push_back(std::move(r2));
  }
  MK_TRY(J, fsum(std::move(squares)));
  MK_TRY(coincide, le(J, 0));
  if (coincide) return py::value_error("the bolts must not all coincide");

  MK_TRY(e_mm, e * Term(1000.0));
  MK_TRY(M, P * Term(e_mm));
  // Direct share plus the torsional share, perpendicular to each bolt's radius.
  std::vector<Value> forces;
  for (const Bolt& b : rows) {
    MK_TRY(fx, M * (b.y - Term(y_bar)) / J);
    MK_TRY(fy, -Term(P) / n - M * (b.x - Term(x_bar)) / J);
    MK_TRY(force, hypot(fx, fy));
    forces.push_back(std::move(force));
  }
  MK_TRY(F_max, py::builtin_min_max(std::span<const Value>(forces), py::Extreme::Max));

  // Forces within a relative 1e-9 of the largest count as equal; the first is reported.
  MK_TRY(threshold, F_max * (Term(1) - 1e-09));
  Value critical;
  for (std::size_t i = 0; i < forces.size(); ++i) {
    MK_TRY(carries_it, le(threshold, forces[i]));
    if (carries_it) {
      critical = Value(int64_t(i + 1));
      break;
    }
  }
  // A NaN largest force matches no bolt. The coordinates and loads a request carries are
  // finite, so it comes from arithmetic beyond the doubles (squares or a moment that overflow).
  if (critical.is_none()) return py::overflow_error();

  Outputs out;
  MK_CHECK(out.add("direct_kN", P / Term(n) / 1000.0));
  MK_CHECK(out.add("max_bolt_force_kN", F_max / Term(1000.0)));
  MK_CHECK(out.add("critical_bolt", critical));
  MK_CHECK(out.add("polar_sum_mm2", J));
  return std::move(out).rounded();
}

}  // namespace me
