// Vibration isolation. Checks first, then one runtime operation per step in the order
// written, then round_outputs.
#include "procedures/vibrations_isolation.h"

#include <utility>

#include "procedures/outputs.h"
#include "procedures/steps.h"
#include "procedures/vibrations_common.h"

namespace me {

PyResult vibration_transmissibility(Value zeta, Value r) {
  MK_CHECK(non_negative("zeta", {zeta}));
  MK_CHECK(positive("the frequency ratio r", {r}));

  MK_TRY(N, 1 + pow((2 * Term(zeta)) * r, 2));
  // r squared as a product, not a power.
  MK_TRY(D, pow(1 - Term(r) * r, 2) + pow((2 * Term(zeta)) * r, 2));
  // Only r = 1 with a damping term that vanishes; any other ratio gives a finite TR.
  if (py::value_eq(D, Value(int64_t(0))))
    return py::value_error("undamped resonance: the transmissibility is unbounded");

  MK_TRY(TR, sqrt(Term(N) / D));
  Term isolation_percent = 0.0;
  MK_TRY(isolates, lt(TR, 1));
  if (isolates) isolation_percent = (1 - Term(TR)) * 100;

  Outputs out;
  MK_CHECK(out.add("TR", TR));
  MK_CHECK(out.add("isolation_percent", isolation_percent));
  return std::move(out).rounded();
}

PyResult vibration_isolator_design(Value m, Value omega, Value TR) {
  MK_CHECK(positive("m and omega", {m, omega}));
  // The one range test also turns away a TR that is not a number.
  MK_TRY(in_range, and_then(lt(0, TR), [&] { return lt(TR, 1); }));
  if (!in_range) return py::value_error("the target transmissibility must lie strictly between 0 and 1");

  // TR = 1 / (r^2 - 1) of an undamped isolator above resonance, solved for r.
  MK_TRY(r, sqrt(1 + Term(1) / TR));
  MK_TRY(omega_n, omega / Term(r));
  MK_TRY(k, m * pow(omega_n, 2));
  MK_TRY(f_n, omega_n / two_pi());

  Outputs out;
  MK_CHECK(out.add("k", k));
  MK_CHECK(out.add("f_n", f_n));
  MK_CHECK(out.add("r", r));
  MK_CHECK(out.add("static_deflection_mm", static_deflection_mm(m, k)));
  return std::move(out).rounded();
}

}  // namespace me
