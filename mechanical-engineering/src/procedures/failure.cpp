// Failure theories. Each procedure checks its inputs first, computes with runtime values one
// operation at a time in the order written, and ends with round_outputs.
#include "procedures/failure.h"

#include <limits>
#include <utility>

#include "procedures/outputs.h"
#include "procedures/runtime.h"
#include "procedures/steps.h"
#include "procedures/stress.h"
#include "procedures/stress_common.h"

namespace me {

PyResult yield_criteria_safety_factor(Value Sy, Value sx, Value sy, Value sz, Value txy, Value tyz,
                                      Value tzx) {
  MK_CHECK(positive("the yield strength Sy", {Sy}));
  // Both equivalent stresses start from the principal-stress procedure's rounded MPa outputs.
  MK_TRY(r, principal_stresses_3d(sx, sy, sz, txy, tyz, tzx));
  Term principal(r);
  MK_TRY(vm, principal[py::new_str("von_mises_MPa")] * kMega);
  MK_TRY(tr, (principal[py::new_str("s1_MPa")] - principal[py::new_str("s3_MPa")]) * kMega);

  const char* hydrostatic = "the stress state is purely hydrostatic: neither criterion predicts yielding";
  MK_TRY(no_distortion, le(vm, 0));
  if (no_distortion) return py::value_error(hydrostatic);
  // A state within round-off of hydrostatic can keep a von Mises stress while its rounded
  // principal stresses are all equal: no shear to yield by either.
  MK_TRY(no_shear, le(tr, 0));
  if (no_shear) return py::value_error(hydrostatic);

  Outputs out;
  MK_CHECK(out.add("von_mises_MPa", vm / Term(kMega)));
  MK_CHECK(out.add("tresca_MPa", tr / Term(kMega)));
  MK_CHECK(out.add("n_von_mises", Sy / Term(vm)));
  MK_CHECK(out.add("n_tresca", Sy / Term(tr)));
  return std::move(out).rounded();
}

PyResult brittle_failure_mohr(Value sA, Value sB, Value Sut, Value Suc) {
  MK_CHECK(positive("Sut and Suc", {Sut, Suc}));
  MK_CHECK(finite("sA and sB", {sA, sB}));

  MK_TRY(s1, largest({sA, sB}));
  MK_TRY(s2, smallest({sA, sB}));
  const Value zero = int64_t(0);
  if (py::value_eq(s1, zero) && py::value_eq(s2, zero)) return py::value_error("the stress state is zero");

  const Value inf = std::numeric_limits<double>::infinity();

  // Maximum normal stress: whichever strength is reached first.
  Value t1 = inf, t2 = inf;
  MK_TRY(tensile, lt(0, s1));
  if (tensile) MK_TRY_SET(t1, Sut / Term(s1));
  MK_TRY(compressive, lt(s2, 0));
  if (compressive) MK_TRY_SET(t2, Suc / -Term(s2));
  MK_TRY(n_max_normal, smallest({t1, t2}));

  // Brittle Coulomb-Mohr, with the third principal stress 0.
  MK_TRY(a, largest({s1, 0.0}));
  MK_TRY(c, smallest({s2, 0.0}));
  MK_TRY(n_coulomb_mohr, 1.0 / (a / Term(Sut) - c / Term(Suc)));

  // Modified Mohr, by quadrant of the ordered stresses; a boundary goes to the earlier case.
  Value n_modified_mohr;
  MK_TRY(both_tensile, le(0, s2));
  if (both_tensile) {
    MK_TRY_SET(n_modified_mohr, Sut / Term(s1));
  } else {
    MK_TRY(both_compressive, le(s1, 0));
    if (both_compressive) {
      MK_TRY_SET(n_modified_mohr, Suc / -Term(s2));
    } else {
      MK_TRY(tension_dominates, le(-Term(s2), s1));
      if (tension_dominates) {
        MK_TRY_SET(n_modified_mohr, Sut / Term(s1));
      } else {
        MK_TRY_SET(n_modified_mohr,
                   1.0 / ((Suc - Term(Sut)) * s1 / (Suc * Term(Sut)) - s2 / Term(Suc)));
      }
    }
  }

  Outputs out;
  MK_CHECK(out.add("n_max_normal", n_max_normal));
  MK_CHECK(out.add("n_coulomb_mohr", n_coulomb_mohr));
  MK_CHECK(out.add("n_modified_mohr", n_modified_mohr));
  return std::move(out).rounded();
}

}  // namespace me
