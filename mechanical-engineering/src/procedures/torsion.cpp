// Torsion of circular shafts. Each procedure checks its inputs first, then computes with
// runtime values one operation at a time in the order written, and ends with
// round_outputs. `pi * pow(d, 4) / 32` is (pi * d**4) / 32 with the integers 4 and 32.
#include "procedures/torsion.h"

#include <utility>
#include <vector>

#include "procedures/outputs.h"
#include "procedures/steps.h"
#include "procedures/term.h"

namespace me {
namespace {

// The polar second moment of area of a solid circular section.
Term polar_moment(const Term& d) { return kPi * pow(d, 4) / 32; }

// x += y as the runtime does it.
Term add_to(const Term& x, const Term& y) { return apply(x, y, py::op_iadd); }

}  // namespace

// ---- Solid and hollow shafts ------------------------------------------------------------

PyResult shaft_torsion(Value T, Value d, Value L, Value G, Value d_i) {
  MK_CHECK(positive("T, d, L and G", {T, d, L, G}));
  MK_CHECK(non_negative("the inner diameter", {d_i}));
  MK_TRY(no_bore_left, le(d, d_i));
  if (no_bore_left) return py::value_error("the inner diameter must be smaller than the outer diameter");

  MK_TRY(d4, pow(d, 4));
  MK_TRY(d_i4, pow(d_i, 4));
  MK_TRY(J, kPi * (d4 - d_i4) / 32);
  MK_TRY(tau_max, T * (d / 2) / J);
  MK_TRY(theta, (T * L) / (G * J));

  Outputs out;
  MK_CHECK(out.add("tau_max_MPa", tau_max / 1000000.0));
  MK_CHECK(out.add("tau_inner_MPa", tau_max * d_i / d / 1000000.0));
  MK_CHECK(out.add("twist_rad", theta));
  MK_CHECK(out.add("twist_deg", degrees(theta)));
  MK_CHECK(out.add("J", J));
  return std::move(out).rounded();
}

PyResult solid_shaft_torsion(Value T, Value d, Value L, Value G) {
  return shaft_torsion(std::move(T), std::move(d), std::move(L), std::move(G), Value(0.0));
}

PyResult hollow_shaft_torsion(Value T, Value D, Value d, Value L, Value G) {
  // A shaft without a bore belongs to the solid procedure, which the message names.
  MK_CHECK(positive("the inner diameter d (use the solid shaft for d = 0)", {d}));
  // The shared computation names the outer diameter d: here it is D.
  MK_CHECK(positive("T, D, L and G", {T, D, L, G}));
  return shaft_torsion(std::move(T), std::move(D), std::move(L), std::move(G), std::move(d));
}

// ---- Segments in series ----------------------------------------------------------------

PyResult stepped_shaft_twist(Value T, Value lengths, Value diameters, Value G) {
  MK_CHECK(positive("T and G", {T, G}));
  MK_CHECK(same_entries("lengths and diameters", lengths, diameters));

  // Every length, then every diameter, each on its own so the first bad entry stops.
  MK_TRY(length_items, py::value_to_vec(lengths));
  MK_TRY(diameter_items, py::value_to_vec(diameters));
  MK_TRY(entries, py::op_add(py::new_list(std::move(length_items)),
                             py::new_list(std::move(diameter_items))));
  for (const Value& entry : entries.list().items)
    MK_CHECK(positive("every length and diameter", {entry}));

  // Lengths and diameters are in mm: 0.001 takes them to m.
  Term twist = 0.0;
  Term tau_max = 0.0;
  const Value lists[2] = {lengths, diameters};
  MK_TRY(segments, py::builtin_zip(lists));
  for (const Value& segment : segments.list().items) {
    MK_TRY(L, Term(segment)[0]);
    MK_TRY(d, Term(segment)[1]);
    MK_TRY(J, polar_moment(d * 0.001));
    MK_TRY_SET(twist, add_to(twist, T * L * 0.001 / (G * J)));
    MK_TRY(tau, T * d * 0.001 / 2 / J);
    // The thinnest segment carries the largest stress; on a tie the earlier one stays.
    MK_TRY_SET(tau_max, max_of(tau_max, tau));
  }

  Outputs out;
  MK_CHECK(out.add("twist_rad", twist));
  MK_CHECK(out.add("twist_deg", degrees(twist)));
  MK_CHECK(out.add("tau_max_MPa", tau_max / 1000000.0));
  return std::move(out).rounded();
}

// ---- Power transmission ----------------------------------------------------------------

PyResult shaft_power_transmission(Value P, Value n, Value tau_allow) {
  MK_CHECK(positive("P, n and the allowable shear stress", {P, n, tau_allow}));

  MK_TRY(T, P / n);
  // The stress 16 T / (pi d^3) of a solid shaft set equal to the allowable one; the cube
  // root is a power with the float nearest to one third.
  MK_TRY(d, pow(16 * T / (kPi * tau_allow), Term(1) / 3));

  Outputs out;
  MK_CHECK(out.add("T", T));
  MK_CHECK(out.add("d_min_mm", d * 1000.0));
  MK_CHECK(out.add("frequency_Hz", n / (2 * kPi)));
  return std::move(out).rounded();
}

// ---- Both ends built in ----------------------------------------------------------------

PyResult statically_indeterminate_shaft(Value T0, Value a, Value b, Value d1, Value d2, Value G) {
  MK_CHECK(positive("T0, a, b, d1, d2 and G", {T0, a, b, d1, d2, G}));

  MK_TRY(J1, polar_moment(d1));
  MK_TRY(J2, polar_moment(d2));
  // Twist per unit torque of each part.
  MK_TRY(f1, a / (G * J1));
  MK_TRY(f2, b / (G * J2));
  // Compatibility TA f1 = TB f2 with equilibrium TA + TB = T0.
  MK_TRY(TA, T0 * f2 / (f1 + f2));
  MK_TRY(TB, T0 - TA);
  MK_TRY(phi, TA * f1);

  Outputs out;
  MK_CHECK(out.add("TA", TA));
  MK_CHECK(out.add("TB", TB));
  MK_CHECK(out.add("tau1_MPa", TA * d1 / 2 / J1 / 1000000.0));
  MK_CHECK(out.add("tau2_MPa", TB * d2 / 2 / J2 / 1000000.0));
  MK_CHECK(out.add("twist_at_load_deg", degrees(phi)));
  return std::move(out).rounded();
}

}  // namespace me
