// Steady-state forced response. Checks first, then one runtime operation per step in the
// order written, then round_outputs. Resonance is an exact zero, with no tolerance.
#include "procedures/vibrations_forced.h"

#include <utility>

#include "procedures/outputs.h"
#include "procedures/steps.h"

namespace me {
namespace {

bool is_zero(const Value& x) { return py::value_eq(x, Value(int64_t(0))); }

}  // namespace

PyResult forced_vibration_amplitude(Value m, Value c, Value k, Value F0, Value omega) {
  MK_CHECK(positive("m, k, F0 and omega", {m, k, F0, omega}));
  MK_CHECK(non_negative("c", {c}));

  // The stiffness and damping terms of the dynamic stiffness.
  MK_TRY(A, Term(k) - Term(m) * pow(omega, 2));
  MK_TRY(B, Term(c) * omega);
  // Both terms must vanish. With c = 0 the damping term is 0, and m = 1, k = 4, omega = 2 makes A
  // = 4 - 1 * 4 = 0. With damping, A = 0 is an ordinary case and X becomes F0 / (c omega).
  if (is_zero(A) && is_zero(B)) return py::value_error("undamped resonance: the amplitude grows without bound");

  MK_TRY(X, F0 / hypot(A, B));
  MK_TRY(omega_n, sqrt(Term(k) / m));

  Outputs out;
  MK_CHECK(out.add("X", X));
  MK_CHECK(out.add("X_mm", X * 1000.0));
  // B is not negative here, so atan2 gives 0 to 180 degrees; above resonance A is negative and the
  // phase passes 90.
  MK_CHECK(out.add("phase_deg", degrees(atan2(B, A))));
  MK_CHECK(out.add("magnification", (k * X) / F0));
  MK_CHECK(out.add("r", omega / omega_n));
  return std::move(out).rounded();
}

PyResult rotating_unbalance_response(Value M, Value mu, Value e, Value k, Value c, Value omega) {
  MK_CHECK(positive("M, mu, e, k and omega", {M, mu, e, k, omega}));
  MK_CHECK(non_negative("c", {c}));
  // Equality is refused as well, so some non-rotating mass has to remain.
  MK_TRY(no_machine_left, le(M, mu));
  if (no_machine_left) return py::value_error("the unbalanced mass must be part of the total mass M");

  MK_TRY(A, Term(k) - Term(M) * pow(omega, 2));
  MK_TRY(B, Term(c) * omega);
  MK_TRY(D, hypot(A, B));
  // The hypotenuse is zero only when A and B both are, so one test covers both.
  if (is_zero(D)) return py::value_error("undamped resonance");

  MK_TRY(X, (Term(mu) * e) * pow(omega, 2) / D);
  // Spring force k X and damper force c omega X are a quarter cycle apart, hence the hypotenuse,
  // not the sum.
  MK_TRY(F_transmitted, X * hypot(k, Term(c) * omega));
  MK_TRY(F_unbalance, (Term(mu) * e) * pow(omega, 2));

  Outputs out;
  MK_CHECK(out.add("X", X));
  MK_CHECK(out.add("X_mm", X * 1000.0));
  MK_CHECK(out.add("F_transmitted", F_transmitted));
  MK_CHECK(out.add("F_unbalance", F_unbalance));
  return std::move(out).rounded();
}

}  // namespace me
