// Power screws. Checks first, then one runtime operation per step, left to right as
// written, and round_outputs last.
#include "procedures/screws.h"

#include <utility>

#include "procedures/outputs.h"
#include "procedures/steps.h"
#include "procedures/term.h"

namespace me {
PyResult power_screw_torque(Value F, Value dm, Value l, Value f, Value alpha, Value fc, Value dc) {
  MK_CHECK(positive("F, dm, l and f", {F, dm, l, f}));
  MK_CHECK(non_negative("alpha and fc", {alpha, fc}));
  MK_TRY(too_wide, le(Term(kPi) / 4, alpha));
  if (too_wide) return py::value_error("the thread half-angle must be below 45 degrees");
  MK_TRY(has_collar_friction, lt(0, fc));
  if (has_collar_friction && dc.is_none())
    return py::value_error("a collar friction coefficient needs the collar mean diameter dc");
  // A negative or non-finite collar diameter would turn the collar friction into a drive
  // and give efficiencies above one.
  if (!dc.is_none()) MK_CHECK(non_negative("dc", {dc}));

  // The thread friction acts as f / cos(alpha) on an inclined flank.
  MK_TRY(sec, Term(1) / math_fn("cos", alpha));
  const Value collar = !dc.is_none() && py::value_truth(dc) ? dc : Value(0.0);
  MK_TRY(Tc, F * fc * collar / 2);
  MK_TRY(Dr, kPi * Term(dm) - f * l * sec);
  MK_TRY(cannot_raise, le(Dr, 0));
  if (cannot_raise) return py::value_error("the lead is too steep for this friction: the screw cannot raise the load");

  MK_TRY(T_raise, F * dm / 2 * (l + kPi * Term(f) * dm * sec) / Dr + Tc);
  MK_TRY(T_thread, F * dm / 2 * (kPi * Term(f) * dm * sec - l) / (kPi * Term(dm) + f * l * sec));
  MK_TRY(T_lower, T_thread + Term(Tc));
  MK_TRY(efficiency, F * l / (2 * Term(kPi) * T_raise));
  // The thread alone holds the load; the collar plays no part.
  MK_TRY(self_locking, lt(0, T_thread));

  Outputs out;
  MK_CHECK(out.add("T_raise", T_raise));
  MK_CHECK(out.add("T_lower", T_lower));
  MK_CHECK(out.add("efficiency", efficiency));
  MK_CHECK(out.add("self_locking", py::new_str(self_locking ? "yes" : "no")));
  return std::move(out).rounded();
}

}  // namespace me
