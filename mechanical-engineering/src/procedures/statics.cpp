// Statics procedures. Each checks its inputs first, then computes with runtime values one
// operation at a time in the order written, and ends with round_outputs.
#include "procedures/statics.h"

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "procedures/outputs.h"
#include "procedures/rounding.h"
#include "procedures/steps.h"
#include "procedures/stress_common.h"
#include "procedures/term.h"

namespace me {
namespace {

// The values at the multiples of 90 degrees, keyed by the angle in [0, 360); built afresh
// for each call.
Value quarter_turn_table(double at0, double at90, double at180, double at270) {
  std::vector<py::DictItem> pairs;
  pairs.emplace_back(Value(0.0), Value(at0));
  pairs.emplace_back(Value(90.0), Value(at90));
  pairs.emplace_back(Value(180.0), Value(at180));
  pairs.emplace_back(Value(270.0), Value(at270));
  return py::new_dict(std::move(pairs));
}

// An angle in degrees of more than one turn less its whole turns, by the exact remainder, so
// that no turn is lost to rounding in the conversion to radians; an angle within one turn as it is.
PyResult within_one_turn_deg(const Value& degrees) {
  py::Result<double> d = py::value_to_float(degrees);
  if (!d.ok() || !std::isfinite(d.value()) || !(std::fabs(d.value()) > 360.0)) return degrees;
  return Value(std::fmod(d.value(), 360.0));
}

// table.get(a % 360, math.<fn>(radians(a))): the fallback is computed on every call, from
// the angle within one turn.
PyResult exact_at_quarter_turns(const Value& degrees, Value table, std::string_view fn) {
  MK_TRY(k, py::op_mod(degrees, Value(360.0)));
  MK_TRY(turned, within_one_turn_deg(degrees));
  MK_TRY(radians, to_radians(turned));
  MK_TRY(fallback, pymath::math_call(fn, radians));
  const Value args[2] = {k, fallback};
  return py::call_method(table, "get", args);
}

using AngleFn = PyResult (*)(Value);

bool is_finite(const Value& x) {
  py::Result<double> d = py::value_to_float(x);
  return d.ok() && std::isfinite(d.value());
}

// fsum of f * fn(t) over the pairs of forces and angles, snapped against the total force.
PyResult component(const Value& F, const Value& theta, AngleFn fn, const Value& total) {
  std::vector<Value> parts;
  MK_CHECK(for_each_pair(F, theta, [&](const Value& f, const Value& t) -> Status {
    MK_TRY(part, Term(f) * fn(t));
    parts.push_back(std::move(part));
    return {};
  }));
  MK_TRY(sum, pymath::math_fsum(py::new_list(std::move(parts))));
  return snap_zero(sum, total);
}

}  // namespace

PyResult sin_deg_exact(Value degrees) {
  return exact_at_quarter_turns(degrees, quarter_turn_table(0.0, 1.0, 0.0, -1.0), "sin");
}

PyResult cos_deg_exact(Value degrees) {
  return exact_at_quarter_turns(degrees, quarter_turn_table(1.0, 0.0, -1.0, 0.0), "cos");
}

// ---- Resultant of concurrent forces ------------------------------------------------------

PyResult resultant_of_concurrent_forces(Value F, Value theta) {
  MK_CHECK(same_entries("F and theta", F, theta));

  MK_TRY(forces, py::value_to_vec(F));
  MK_TRY(angles, py::value_to_vec(theta));
  std::vector<Value> entries = forces;
  entries.insert(entries.end(), angles.begin(), angles.end());
  MK_CHECK(require_finite(py::new_str("each force and angle"), py::new_list(std::move(entries))));

  // Every force is compared before any is refused.
  bool any_negative = false;
  for (const Value& f : forces) {
    MK_TRY(negative, lt(f, 0));
    any_negative = any_negative || negative;
  }
  if (any_negative)
    return py::value_error("force magnitudes must be zero or positive (give the direction by the angle)");
  MK_TRY(total, py::builtin_sum(F));
  MK_TRY(no_force, le(total, 0));
  if (no_force) return py::value_error("at least one force must be non-zero");

  MK_TRY(Rx, component(F, theta, cos_deg_exact, total));
  MK_TRY(Ry, component(F, theta, sin_deg_exact, total));
  MK_TRY(R, hypot(Rx, Ry));

  Outputs out;
  MK_TRY(cancelled, le(R, Term(1e-12) * total));
  if (cancelled && is_finite(total)) {
    for (const char* name : {"R", "Rx", "Ry", "direction_deg"}) MK_CHECK(out.add(name, 0.0));
    return std::move(out).rounded();
  }
  // A component snapped to zero is +0.0, so a resultant along -x points at 180, not -180.
  MK_CHECK(out.add("R", R));
  MK_CHECK(out.add("Rx", Rx));
  MK_CHECK(out.add("Ry", Ry));
  MK_CHECK(out.add("direction_deg", degrees(atan2(Ry, Rx))));
  return std::move(out).rounded();
}

// ---- Two cables holding a weight ---------------------------------------------------------

PyResult two_cable_equilibrium(Value W, Value alpha, Value beta) {
  MK_CHECK(positive("the weight W", {W}));
  const std::pair<const char*, Value> angles[2] = {{"alpha", alpha}, {"beta", beta}};
  for (const auto& [name, angle] : angles) {
    MK_TRY(inside, and_then(lt(0, angle), [&angle = angle] { return lt(angle, Term(kPi) / 2); }));
    if (!inside)
      return py::value_error(std::string(name) +
                             " must lie strictly between 0 and 90 degrees (measured from the horizontal)");
  }

  // Lami's theorem: each tension carries the cosine of the other cable's angle.
  MK_TRY(s, math_fn("sin", Term(alpha) + beta));
  Outputs out;
  MK_CHECK(out.add("T1", (W * math_fn("cos", beta)) / s));
  MK_CHECK(out.add("T2", (W * math_fn("cos", alpha)) / s));
  return std::move(out).rounded();
}

// ---- Moment of a force -------------------------------------------------------------------

PyResult moment_of_a_force(Value Fx, Value Fy, Value x, Value y, Value x0, Value y0) {
  MK_CHECK(finite("every component and coordinate", {Fx, Fy, x, y, x0, y0}));
  MK_TRY(Fmag, hypot(Fx, Fy));
  if (py::value_eq(Fmag, Value(int64_t(0)))) return py::value_error("the force must not be zero");

  MK_TRY(rx, Term(x) - x0);
  MK_TRY(ry, Term(y) - y0);
  MK_TRY(turning, Term(rx) * Fy);
  MK_TRY(opposing, Term(ry) * Fx);
  MK_TRY(raw, Term(turning) - opposing);
  // |M| never exceeds |F| times the lever's length: a line of action through the centre
  // up to round-off gives exactly zero.
  MK_TRY(moment_scale, Term(Fmag) * hypot(rx, ry));
  MK_TRY(M, snap_zero(raw, moment_scale));

  Outputs out;
  MK_CHECK(out.add("M", M));
  MK_CHECK(out.add("d", abs(M) / Fmag));
  return std::move(out).rounded();
}

}  // namespace me
