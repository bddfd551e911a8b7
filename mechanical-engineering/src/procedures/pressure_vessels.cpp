// Pressure vessels and spinning disks. Each procedure checks its inputs first, then
// computes with runtime values one operation at a time in the order written, and ends
// with round_outputs. Stresses are formed in Pa and divided by 1e6 at the end.
#include "procedures/pressure_vessels.h"

#include <utility>
#include <vector>

#include "procedures/outputs.h"
#include "procedures/rounding.h"
#include "procedures/steps.h"
#include "procedures/term.h"

namespace me {

// ---- Thin-walled vessels ---------------------------------------------------------------

PyResult thin_walled_pressure_vessel(Value p, Value r, Value t, Value shape) {
  MK_CHECK(positive("p, r and t", {p, r, t}));
  // The quotient itself is tested, so a ratio that rounds just below 10 is refused.
  MK_TRY(thick, lt(r / t, 10));
  if (thick) return py::value_error("r/t is below 10: the wall is not thin (use the thick-walled cylinder)");

  Term sigma_h = 0.0, sigma_l = 0.0;
  if (py::value_eq(shape, py::new_str("cylinder"))) {
    MK_TRY_SET(sigma_h, p * r / t);
    MK_TRY_SET(sigma_l, p * r / (2 * t));
  } else {  // sphere
    MK_TRY_SET(sigma_h, p * r / (2 * t));
    sigma_l = sigma_h;
  }

  Outputs out;
  MK_CHECK(out.add("hoop_MPa", sigma_h / 1000000.0));
  MK_CHECK(out.add("longitudinal_MPa", sigma_l / 1000000.0));
  MK_CHECK(out.add("tau_inplane_MPa", (sigma_h - sigma_l) / 2 / 1000000.0));
  // The radial stress is zero at the outer surface, so the largest shear is half the hoop.
  MK_CHECK(out.add("tau_abs_MPa", sigma_h / 2 / 1000000.0));
  return std::move(out).rounded();
}

// ---- Rotating disks --------------------------------------------------------------------

namespace {

// (3 + nu) / 4 * rho * omega^2 and (1 - nu) / (3 + nu): the factors of the hoop stresses.
struct HoopFactors {
  Value C;
  Value q;
};

py::Result<HoopFactors> hoop_factors(const Value& rho, const Value& omega, const Value& nu) {
  HoopFactors f;
  MK_TRY_SET(f.C, (3 + Term(nu)) / 4 * rho * pow(omega, 2));
  MK_TRY_SET(f.q, (1 - Term(nu)) / (3 + Term(nu)));
  return f;
}

}  // namespace

PyResult rotating_disk_stresses(Value rho, Value omega, Value nu, Value ro, Value ri) {
  MK_CHECK(positive("rho, omega and ro", {rho, omega, ro}));
  MK_CHECK(non_negative("ri", {ri}));
  MK_TRY(nu_in_range, and_then(le(0, nu), [&] { return lt(nu, 0.5); }));
  if (!nu_in_range) return py::value_error("Poisson's ratio must lie in [0, 0.5)");
  MK_TRY(bore_too_large, le(ro, ri));
  if (bore_too_large) return py::value_error("the bore radius must be smaller than the outer radius");

  MK_TRY(K, (3 + Term(nu)) / 8 * rho * pow(omega, 2));
  Value hoop_max, radial_max, r_radial_max;
  if (py::value_eq(ri, Value(int64_t(0)))) {
    // Solid: both stresses peak at the centre.
    MK_TRY_SET(hoop_max, K * ro * ro);
    radial_max = hoop_max;
    r_radial_max = Value(0.0);
  } else {
    MK_TRY(f, hoop_factors(rho, omega, nu));
    MK_TRY_SET(hoop_max, f.C * (Term(ro) * ro + f.q * ri * ri));
    MK_TRY_SET(radial_max, K * pow(Term(ro) - ri, 2));
    MK_TRY_SET(r_radial_max, sqrt(Term(ri) * ro));
  }
  MK_TRY(rim, hoop_factors(rho, omega, nu));
  MK_TRY(hoop_rim, rim.C * (Term(ri) * ri + rim.q * ro * ro));

  Outputs out;
  MK_CHECK(out.add("hoop_max_MPa", hoop_max / 1000000.0));
  MK_CHECK(out.add("radial_max_MPa", radial_max / 1000000.0));
  MK_CHECK(out.add("r_radial_max", r_radial_max));
  MK_CHECK(out.add("hoop_rim_MPa", hoop_rim / 1000000.0));
  return std::move(out).rounded();
}

// ---- Thick-walled cylinders ------------------------------------------------------------

namespace {

// The Lame stress laws A - B/r^2 (radial) and A + B/r^2 (hoop) as function values over
// the constants of one cylinder. Called without an argument they compute with None and
// fail like any other arithmetic on None.
Value lame_law(Value A, Value B, bool hoop) {
  return py::new_function([A = std::move(A), B = std::move(B), hoop](std::span<const Value> args) -> PyResult {
    Value x = args.empty() ? Value() : args[0];
    MK_TRY(q, Term(x) * x);
    MK_TRY(t, B / Term(q));
    return hoop ? (A + Term(t)).result() : (A - Term(t)).result();
  });
}

Term at(const Value& law, const Value& r) {
  const Value args[1] = {r};
  return py::call_value(law, args);
}

// A stress in Pa, snapped to zero against the larger pressure, in MPa.
Term in_MPa(const Term& stress, const Value& scale) {
  return apply(stress, [&](const Value& x) { return snap_zero(x, scale); }) / 1000000.0;
}

}  // namespace

PyResult thick_walled_cylinder(Value pi, Value po, Value a, Value b, Value r) {
  MK_CHECK(non_negative("the pressures", {pi, po}));
  MK_CHECK(positive("a and b", {a, b}));
  MK_TRY(no_wall, le(b, a));
  if (no_wall) return py::value_error("the inner radius a must be smaller than the outer radius b");
  const Value zero(int64_t(0));
  if (py::value_eq(pi, zero) && py::value_eq(po, zero))
    return py::value_error("at least one pressure must be positive");
  if (r.is_none()) r = a;
  MK_TRY(in_wall, and_then(le(a, r), [&] { return le(r, b); }));
  if (!in_wall) return py::value_error("the radius r must lie in the wall (a <= r <= b)");

  MK_TRY(A, (pi * Term(a) * a - po * Term(b) * b) / (Term(b) * b - Term(a) * a));
  MK_TRY(B, (pi - Term(po)) * a * a * b * b / (Term(b) * b - Term(a) * a));
  const Value radial = lame_law(A, B, false);
  const Value hoop = lame_law(A, B, true);
  MK_TRY(scale, max_of(pi, po));

  Outputs out;
  MK_CHECK(out.add("sr_MPa", in_MPa(at(radial, r), scale)));
  MK_CHECK(out.add("st_MPa", in_MPa(at(hoop, r), scale)));
  MK_CHECK(out.add("st_inner_MPa", in_MPa(at(hoop, a), scale)));
  MK_CHECK(out.add("st_outer_MPa", in_MPa(at(hoop, b), scale)));
  MK_TRY(hoop_bore, at(hoop, a));
  MK_TRY(radial_bore, at(radial, a));
  MK_CHECK(out.add("tau_max_inner_MPa", in_MPa((hoop_bore - Term(radial_bore)) / 2, scale)));
  MK_CHECK(out.add("sz_closed_MPa", in_MPa(A, scale)));
  return std::move(out).rounded();
}

// ---- Shrink fits -----------------------------------------------------------------------

namespace {
Term sq(const Value& x) { return Term(x) * x; }
}  // namespace

PyResult shrink_fit_pressure(Value delta, Value R, Value ro, Value E, Value ri) {
  MK_CHECK(positive("delta, R, ro and E", {delta, R, ro, E}));
  MK_CHECK(non_negative("ri", {ri}));
  MK_TRY(ordered, and_then(lt(ri, R), [&] { return lt(R, ro); }));
  if (!ordered) return py::value_error("need ri < R < ro (shaft bore < interface < hub outer radius)");

  // Each square is the value times itself, formed afresh where it is used.
  MK_TRY(p, E * delta / (2 * pow(R, 3)) * (sq(ro) - sq(R)) * (sq(R) - sq(ri)) / (sq(ro) - sq(ri)));
  MK_TRY(hub, p * (sq(ro) + sq(R)) / (sq(ro) - sq(R)));
  MK_TRY(shaft, -Term(p) * (sq(R) + sq(ri)) / (sq(R) - sq(ri)));

  Outputs out;
  MK_CHECK(out.add("p_MPa", p / 1000000.0));
  MK_CHECK(out.add("hub_hoop_MPa", hub / 1000000.0));
  MK_CHECK(out.add("shaft_hoop_MPa", shaft / 1000000.0));
  return std::move(out).rounded();
}

}  // namespace me
