// Disc clutches. Checks first, then one runtime operation per step, left to right as
// written, and round_outputs last.
#include "procedures/clutches.h"

#include <utility>

#include "procedures/outputs.h"
#include "procedures/steps.h"
#include "procedures/term.h"

namespace me {
namespace {

// An Int, BigInt or Bool of at least 1; a whole Float is not a count.
py::Result<bool> is_pair_count(const Value& pairs) {
  if (!pairs.is_small_int() && !pairs.is_bigint()) return false;
  MK_TRY(below_one, lt(pairs, 1));
  return !below_one;
}

}  // namespace

PyResult disc_clutch_torque(Value F, Value f, Value D, Value d, Value model, Value pairs) {
  MK_CHECK(positive("F, f, D and d", {F, f, D, d}));
  MK_TRY(inside_out, le(D, d));
  if (inside_out) return py::value_error("the inner diameter must be smaller than the outer diameter");
  MK_TRY(counted, is_pair_count(pairs));
  if (!counted) return py::value_error("the number of friction pairs must be a whole number >= 1");

  // Torque of one pair, and the largest pressure (every pair carries the whole force).
  Term Tp = 0.0, p = 0.0;
  if (py::value_eq(model, py::new_str("uniform wear"))) {
    // p r constant: the pressure peaks at the inner edge.
    Tp = F * f * (D + d) / 4;
    p = 2 * Term(F) / (kPi * d * (D - d));
  } else {
    Tp = F * f * (pow(D, 3) - pow(d, 3)) / (3 * (D * D - d * d));
    p = 4 * Term(F) / (kPi * (D * D - d * d));
  }

  Outputs out;
  MK_CHECK(out.add("T", Tp * pairs));
  MK_CHECK(out.add("p_max_MPa", p / 1000000.0));
  return std::move(out).rounded();
}

}  // namespace me
