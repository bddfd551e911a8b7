// Planar mechanisms. Checks first, then one runtime operation per step, left to right as
// written, and round_outputs last.
#include "procedures/linkages.h"

#include <span>
#include <utility>

#include "procedures/outputs.h"
#include "procedures/rounding.h"
#include "procedures/steps.h"
#include "procedures/term.h"

namespace me {
namespace {

// An angle in rad to degrees in [-180, 180), as a function value of one argument.
Value wrap_angle_deg() {
  return py::new_function([](std::span<const Value> args) -> PyResult {
    const Value x = args.empty() ? Value() : args[0];
    return (mod(degrees(x) + 180.0, 360.0) - 180.0).result();
  });
}

// Divides the coefficients of a quadratic by a power of two near the largest of them: an
// exact scaling, which leaves the roots as they are.
Status scale_quadratic(Value& a, Value& b, Value& c) {
  MK_TRY(unit, power_of_two_near(max_of(max_of(abs(a), abs(b)), abs(c))));
  for (Value* x : {&a, &b, &c}) MK_TRY_SET(*x, Term(*x) / unit);
  return {};
}

Term call(const Value& fn, const Term& x) {
  return apply(x, [&](const Value& v) {
    const Value args[1] = {v};
    return py::call_value(fn, args);
  });
}

}  // namespace

// ---- Slider-crank ----------------------------------------------------------------------

PyResult slider_crank_kinematics(Value r, Value l, Value theta, Value omega) {
  MK_CHECK(positive("r and l", {r, l}));
  MK_CHECK(finite("theta and omega", {theta, omega}));
  MK_TRY(too_short, le(l, r));
  if (too_short) return py::value_error("the connecting rod must be longer than the crank");

  MK_TRY(s, math_fn("sin", theta));
  MK_TRY(c, math_fn("cos", theta));
  MK_TRY(q, sqrt(l * Term(l) - r * Term(r) * s * s));
  MK_TRY(x, r * Term(c) + q);
  // The exact first and second derivatives of x with respect to the crank angle.
  MK_TRY(dx, -Term(r) * s - r * Term(r) * s * c / q);
  MK_TRY(d2x, -Term(r) * c - r * Term(r) * (c * Term(c) - s * Term(s)) / q -
                  pow(r, 4) * s * s * c * c / pow(q, 3));
  // The crank pin's centripetal acceleration; kept above zero so a still crank snaps
  // only exact zeros.
  MK_TRY(abs_omega, abs(omega));
  MK_TRY(a_scale, r * pow(max_of(abs_omega, 1e-300), 2));

  Outputs out;
  MK_CHECK(out.add("x", x));
  MK_CHECK(out.add("v", snap(dx * Term(omega), r * Term(abs_omega))));
  MK_CHECK(out.add("a", snap(d2x * Term(omega) * omega, a_scale)));
  MK_CHECK(out.add("rod_angle_deg", snap(degrees(math_fn("asin", r * Term(s) / l)), 90.0)));
  return std::move(out).rounded();
}

// ---- Four-bar linkage ------------------------------------------------------------------

PyResult four_bar_linkage_position(Value a, Value b, Value c, Value d, Value theta2, Value branch) {
  MK_CHECK(positive("a, b, c and d", {a, b, c, d}));
  MK_CHECK(finite("theta2", {theta2}));

  // Freudenstein's constants for the rocker angle, then for the coupler angle; a constant
  // beyond the doubles (a link far shorter than another) cannot be worked with.
  MK_TRY(K1, within_doubles(Term(d) / a));
  MK_TRY(K2, within_doubles(Term(d) / c));
  MK_TRY(K3, within_doubles((a * Term(a) - b * Term(b) + c * Term(c) + d * Term(d)) / (2 * Term(a) * c)));
  MK_TRY(K4, within_doubles(Term(d) / b));
  MK_TRY(K5, within_doubles((c * Term(c) - d * Term(d) - a * Term(a) - b * Term(b)) / (2 * Term(a) * b)));
  MK_TRY(ct, math_fn("cos", theta2));
  MK_TRY(st, math_fn("sin", theta2));

  // The half-angle quadratics A t^2 + B t + C = 0 (rocker) and D t^2 + E t + F = 0 (coupler),
  // each divided by a power of two near its largest coefficient: the roots are the same, and
  // the discriminant stays within the doubles however large the constants are.
  MK_TRY(A, ct - Term(K1) - K2 * Term(ct) + K3);
  MK_TRY(B, Term(-2) * st);
  MK_TRY(C, K1 - (K2 + Term(1)) * ct + K3);
  MK_CHECK(scale_quadratic(A, B, C));
  MK_TRY(D, ct - Term(K1) + K4 * Term(ct) + K5);
  MK_TRY(E, Term(-2) * st);
  MK_TRY(F, K1 + (K4 - Term(1)) * ct + K5);
  MK_CHECK(scale_quadratic(D, E, F));
  MK_TRY(disc4, B * Term(B) - 4 * Term(A) * C);
  MK_TRY(disc3, E * Term(E) - 4 * Term(D) * F);
  MK_TRY(rocker_open, lt(disc4, 0));
  MK_TRY(coupler_open, and_then(py::Result<bool>(!rocker_open), [&] { return lt(disc3, 0); }));
  if (rocker_open || coupler_open) return py::value_error("the linkage cannot be assembled at this input angle");

  const Term sign = py::value_eq(branch, py::new_str("open")) ? Term(-1) : Term(1);
  // The root as an angle, so the leading coefficient is never divided by.
  MK_TRY(theta4, 2 * atan2(-Term(B) + sign * sqrt(disc4), 2 * Term(A)));
  MK_TRY(theta3, 2 * atan2(-Term(E) + sign * sqrt(disc3), 2 * Term(D)));

  const Value wrap = wrap_angle_deg();
  MK_TRY(mu, abs(call(wrap, theta4 - Term(theta3))));
  MK_TRY(obtuse, lt(90, mu));
  // The acute angle between coupler and rocker.
  const Term transmission = obtuse ? 180 - Term(mu) : Term(mu);

  Outputs out;
  MK_CHECK(out.add("theta3_deg", call(wrap, theta3)));
  MK_CHECK(out.add("theta4_deg", call(wrap, theta4)));
  MK_CHECK(out.add("transmission_angle_deg", transmission));
  return std::move(out).rounded();
}

}  // namespace me
