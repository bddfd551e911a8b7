/*
 * Holds the factor tables and input refusals that the endurance, mean-stress and shaft procedures
 * rely on before they compute. A check stops at its first broken rule, so the order of its tests
 * decides which message the user sees.
 */
#include "procedures/fatigue_common.h"

#include <utility>
#include <vector>

#include "procedures/steps.h"
#include "procedures/term.h"

namespace me {
namespace {

py::DictItem entry(const char* key, Value value) { return {py::new_str(key), std::move(value)}; }

Value pair(double a, double b) { return py::new_tuple({Value(a), Value(b)}); }

}  // namespace

PyResult marin_surface_table() {
  // The exponents are negative, so the factor falls as strength rises: machined steel at 600 MPa
  // gets 4.51 * 600^-0.265, about 0.83.
  thread_local const Value table = py::new_dict({
      entry("ground", pair(1.58, -0.085)),
      entry("machined", pair(4.51, -0.265)),
      entry("cold-drawn", pair(4.51, -0.265)),
      entry("hot-rolled", pair(57.7, -0.718)),
      entry("as-forged", pair(272.0, -0.995)),
  });
  return table;
}

PyResult marin_load_table() {
  // marin_endurance_limit compares the load with the text "axial" to skip the size factor, so that
  // key must stay in step with it.
  thread_local const Value table = py::new_dict({
      entry("bending", Value(1.0)),
      entry("axial", Value(0.85)),
      entry("torsion", Value(0.59)),
  });
  return table;
}

PyResult check_mean_stress_inputs(Value sa, Value sm, Value Se, Value strength) {
  MK_CHECK(positive("the alternating stress, Se and the strength", {sa, Se, strength}));
  MK_CHECK(non_negative("the mean stress (compressive means are not covered)", {sm}));
  // Equality is refused too, since the linear criteria divide by 1 - sm/strength, which would be
  // zero.
  MK_TRY(at_strength, le(strength, sm));
  if (at_strength) return py::value_error("the mean stress must be below the strength");
  return Value();
}

PyResult check_shaft_fatigue_inputs(Value Ma, Value Mm, Value Ta, Value Tm, Value Kf, Value Kfs, Value Se,
                                    Value Sut) {
  MK_CHECK(non_negative("the moments and torques", {Ma, Mm, Ta, Tm}));
  const Value zero = int64_t(0);
  if (py::value_eq(Ma, zero) && py::value_eq(Ta, zero))
    return py::value_error("there is no alternating load: a static check, not a fatigue one");
  // Must precede the comparisons: a NaN is not less than 1 and would pass them.
  MK_CHECK(finite("Kf and Kfs", {Kf, Kfs}));
  MK_TRY(kf_low, lt(Kf, 1));
  bool low = kf_low;
  if (!low) MK_TRY_SET(low, lt(Kfs, 1));
  if (low) return py::value_error("fatigue stress-concentration factors are >= 1");
  MK_CHECK(positive("Se and Sut", {Se, Sut}));
  return Value();
}

}  // namespace me
