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
