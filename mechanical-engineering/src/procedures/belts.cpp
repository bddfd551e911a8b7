// Belt friction and belt drives. Checks first, then one runtime operation per step, left
// to right as written, and round_outputs last.
#include "procedures/belts.h"

#include <utility>

#include "procedures/outputs.h"
#include "procedures/steps.h"
#include "procedures/term.h"

namespace me {

PyResult effective_belt_friction(Value mu, Value theta, Value beta) {
  MK_CHECK(positive("mu and the wrap angle", {mu, theta}));
  Term mu_eff = mu;
  if (!beta.is_none()) {
    // Written as not (0 < beta < pi), so a NaN groove angle is refused too.
    MK_TRY(in_range, and_then(lt(0, beta), [&] { return lt(beta, kPi); }));
    if (!in_range) return py::value_error("the groove angle must lie between 0 and 180 degrees");
    mu_eff = mu / math_fn("sin", beta / 2);
  }
  MK_TRY(too_large, lt(50, mu_eff * theta));
  if (too_large) return py::value_error("mu*theta is unrealistically large (> 50)");
  return std::move(mu_eff).result();
}

PyResult belt_friction_capstan(Value T2, Value mu, Value theta, Value beta) {
  MK_CHECK(positive("the slack-side tension T2", {T2}));
  MK_TRY(mu_eff, effective_belt_friction(mu, theta, std::move(beta)));
  MK_TRY(ratio, math_fn("exp", mu_eff * theta));

  Outputs out;
  MK_CHECK(out.add("T1", T2 * ratio));
  MK_CHECK(out.add("ratio", ratio));
  // From the ratio, not T1 - T2, so a small ratio keeps its digits.
  MK_CHECK(out.add("friction_force", T2 * (ratio - Term(1))));
  return std::move(out).rounded();
}

PyResult belt_drive_power(Value T1, Value m, Value v, Value mu, Value theta, Value beta) {
  MK_CHECK(positive("T1, m and v", {T1, m, v}));
  // The friction inputs are checked before the belt's own load, so a bad mu is reported
  // even when the belt could transmit nothing.
  MK_TRY(mu_eff, effective_belt_friction(mu, theta, std::move(beta)));
  MK_TRY(Tc, m * v * v);
  MK_TRY(overrun, le(T1, Tc));
  if (overrun)
    return py::value_error("the centrifugal tension m v^2 reaches the allowable tension: the belt transmits nothing");

  // (T1 - Tc) / (T2 - Tc) = exp(mu' theta), solved for the slack side.
  MK_TRY(T2, Tc + (T1 - Term(Tc)) / math_fn("exp", mu_eff * theta));
  MK_TRY(P, (T1 - Term(T2)) * v);

  Outputs out;
  MK_CHECK(out.add("Tc", Tc));
  MK_CHECK(out.add("T2", T2));
  MK_CHECK(out.add("P", P));
  MK_CHECK(out.add("P_kW", P / Term(1000.0)));
  return std::move(out).rounded();
}

}  // namespace me
