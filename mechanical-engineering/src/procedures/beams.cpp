// Beams: each procedure checks its inputs first (span and load, then E and I, then the
// load position), computes with runtime values one operation at a time in the order
// written, and ends with round_outputs. Inside namespace me the runtime values combine
// through Term's operators, so `w * L * L / 2` is ((w * L) * L) / 2 with the integer 2,
// and a failed operation passes its error to the end of the expression.
#include "procedures/beams.h"

#include <cstddef>
#include <utility>
#include <vector>

#include "procedures/outputs.h"
#include "procedures/steps.h"
#include "procedures/term.h"

namespace me {

PyResult check_beam_inputs(Value E, Value I) { return positive("E and I", {E, I}); }

namespace {

// The checks of a beam under one point load P at a, strictly between its ends: L and P,
// then E and I, then 0 < a < L, refused with the sentence `outside`.
PyResult check_point_load_inside(const Value& L, const Value& P, const Value& a, const Value& E,
                                 const Value& I, const char* outside) {
  MK_CHECK(positive("L and P", {L, P}));
  MK_CHECK(check_beam_inputs(E, I));
  MK_TRY(inside, and_then(lt(0, a), [&] { return lt(a, L); }));
  if (!inside) return py::value_error(outside);
  return Value();
}

}  // namespace

// ---- Cantilevers (fixed at x = 0, free at x = L) ----------------------------------------

PyResult cantilever_udl(Value L, Value w, Value E, Value I) {
  MK_CHECK(positive("L and w", {L, w}));
  MK_CHECK(check_beam_inputs(E, I));

  Outputs out;
  MK_CHECK(out.add("R", w * L));
  MK_CHECK(out.add("M_fixed", w * L * L / 2));
  MK_CHECK(out.add("tip_deflection_mm", w * pow(L, 4) / (8 * E * I) * 1000.0));
  MK_CHECK(out.add("tip_slope_deg", degrees(w * pow(L, 3) / (6 * E * I))));
  return std::move(out).rounded();
}

// w is the intensity at the fixed end, falling linearly to zero at the free end.
PyResult cantilever_triangular_load(Value L, Value w, Value E, Value I) {
  MK_CHECK(positive("L and w", {L, w}));
  MK_CHECK(check_beam_inputs(E, I));

  Outputs out;
  MK_CHECK(out.add("R", w * L / 2));
  MK_CHECK(out.add("M_fixed", w * L * L / 6));
  MK_CHECK(out.add("tip_deflection_mm", w * pow(L, 4) / (30 * E * I) * 1000.0));
  MK_CHECK(out.add("tip_slope_deg", degrees(w * pow(L, 3) / (24 * E * I))));
  return std::move(out).rounded();
}

PyResult cantilever_point_load(Value L, Value P, Value E, Value I, Value a) {
  MK_CHECK(positive("L and P", {L, P}));
  MK_CHECK(check_beam_inputs(E, I));
  if (a.is_none()) a = L;  // no position given: the load stands at the free end
  MK_TRY(on_beam, and_then(lt(0, a), [&] { return le(a, L); }));
  if (!on_beam)
    return py::value_error("the load position a (from the fixed end) must satisfy 0 < a <= L");

  MK_TRY(EI, E * I);
  MK_TRY(delta_load, P * pow(a, 3) / (3 * EI));
  // The slope under the load; beyond the load the beam runs straight, so it is also the
  // slope at the free end.
  MK_TRY(theta, P * a * a / (2 * EI));
  MK_TRY(delta_tip, delta_load + theta * (L - a));

  Outputs out;
  MK_CHECK(out.add("R", P));
  MK_CHECK(out.add("M_fixed", P * a));
  MK_CHECK(out.add("deflection_at_load_mm", delta_load * 1000.0));
  MK_CHECK(out.add("tip_deflection_mm", delta_tip * 1000.0));
  MK_CHECK(out.add("tip_slope_deg", degrees(theta)));
  return std::move(out).rounded();
}

// ---- Simply supported beams (A at x = 0, B at x = L) ------------------------------------

PyResult simply_supported_beam_udl(Value L, Value w, Value E, Value I) {
  MK_CHECK(positive("L and w", {L, w}));
  MK_CHECK(check_beam_inputs(E, I));

  Outputs out;
  MK_CHECK(out.add("RA", w * L / 2));
  MK_CHECK(out.add("RB", w * L / 2));
  MK_CHECK(out.add("M_max", w * L * L / 8));
  MK_CHECK(out.add("V_max", w * L / 2));
  MK_CHECK(out.add("max_deflection_mm", 5 * w * pow(L, 4) / (384 * E * I) * 1000.0));
  MK_CHECK(out.add("end_slope_deg", degrees(w * pow(L, 3) / (24 * E * I))));
  return std::move(out).rounded();
}

namespace {

struct LargestDeflection {
  Value x;      // from A, in m
  Value delta;  // in m
};

// The largest deflection under one point load lies in the longer part of the span, at
// sqrt((L^2 - d^2) / 3) from the support nearer to the load, d being the load's distance
// from that support. `load_nearer_B` tells which support that is, so x can be measured
// from A.
py::Result<LargestDeflection> largest_deflection(const Value& L, const Value& P, const Value& d,
                                                 const Value& EI, bool load_nearer_B) {
  MK_TRY(root, sqrt((L * L - d * d) / 3));
  LargestDeflection r;
  if (load_nearer_B) {
    r.x = root;
  } else {
    MK_TRY_SET(r.x, L - root);
  }
  MK_TRY_SET(r.delta, P * d * pow(L * L - d * d, 1.5) / (9 * sqrt(3) * EI * L));
  return r;
}

}  // namespace

PyResult simply_supported_beam_point_load(Value L, Value P, Value a, Value E, Value I) {
  MK_CHECK(check_point_load_inside(
      L, P, a, E, I, "the load position a must lie strictly between the supports (0 < a < L)"));

  MK_TRY(b, L - a);
  MK_TRY(EI, E * I);
  MK_TRY(RA, P * b / L);
  MK_TRY(RB, P * a / L);
  MK_TRY(M_max, P * a * b / L);
  MK_TRY(delta_load, P * a * a * b * b / (3 * EI * L));
  // At midspan or nearer to B (b <= a) the formula takes b; nearer to A its mirror takes a.
  MK_TRY(nearer_B, le(b, a));
  MK_TRY(largest, largest_deflection(L, P, nearer_B ? b : a, EI, nearer_B));

  Outputs out;
  MK_CHECK(out.add("RA", RA));
  MK_CHECK(out.add("RB", RB));
  MK_CHECK(out.add("M_max", M_max));
  MK_CHECK(out.add("V_max", max_of(RA, RB)));
  MK_CHECK(out.add("deflection_at_load_mm", delta_load * 1000.0));
  MK_CHECK(out.add("max_deflection_mm", largest.delta * 1000.0));
  MK_CHECK(out.add("x_max", largest.x));
  return std::move(out).rounded();
}

namespace {

// The moment at xp of a simply supported beam: RA xp less the loads to the left of xp
// (strictly; a load at xp adds nothing), each times its lever arm xp - x_i.
Term moment_at(const Value& xp, const Value& RA, const std::vector<Value>& x,
               const std::vector<Value>& P) {
  std::vector<Value> left;
  for (std::size_t i = 0; i < x.size(); ++i) {
    MK_TRY(to_the_left, lt(x[i], xp));
    if (!to_the_left) continue;
    MK_TRY(term, P[i] * (xp - x[i]));
    left.push_back(std::move(term));
  }
  return RA * xp - fsum(std::move(left));
}

}  // namespace

// Loads stay in kN and positions in m, so reactions come out in kN and moments in kN*m.
PyResult simply_supported_beam_point_loads(Value L, Value x, Value P) {
  MK_CHECK(positive("the span L", {L}));
  MK_CHECK(same_entries("x and P", x, P));
  MK_TRY(positions, py::value_to_vec(x));
  MK_TRY(loads, py::value_to_vec(P));
  for (const Value& xi : positions) {
    MK_TRY(on_span, and_then(le(0, xi), [&] { return le(xi, L); }));
    if (!on_span) return py::value_error("every load position must lie on the span (0 <= x <= L)");
  }
  for (const Value& Pi : loads) {
    MK_TRY(finite, math_fn("isfinite", Pi));
    MK_TRY(downward, and_then(py::value_truth(finite), [&] { return lt(0, Pi); }));
    if (!downward) return py::value_error("every load must be positive (downward)");
  }

  // Moments about A give RB; vertical equilibrium gives RA.
  MK_TRY(W, fsum(loads));
  std::vector<Value> moments_about_A;
  for (std::size_t i = 0; i < loads.size(); ++i) {
    MK_TRY(m, loads[i] * positions[i]);
    moments_about_A.push_back(std::move(m));
  }
  MK_TRY(RB, fsum(std::move(moments_about_A)) / L);
  MK_TRY(RA, W - RB);

  // The moment is largest at a load point: scan the distinct positions from the left. A
  // later point wins only when it exceeds the best so far by more than a relative 1e-9,
  // so among equal maxima the leftmost is reported.
  MK_TRY(distinct, py::builtin_set(x));
  MK_TRY(candidates, py::builtin_sorted(distinct));
  MK_TRY(scan, py::iter_value(candidates));
  Value M_max = 0.0;
  Value x_Mmax = 0.0;
  for (const Value& xp : scan) {
    MK_TRY(M, moment_at(xp, RA, positions, loads));
    MK_TRY(larger, lt(M_max * (Term(1) + 1e-9), M));
    if (!larger) continue;
    M_max = M;
    x_Mmax = xp;
  }

  Outputs out;
  MK_CHECK(out.add("RA", RA));
  MK_CHECK(out.add("RB", RB));
  MK_CHECK(out.add("M_max", M_max));
  MK_CHECK(out.add("x_Mmax", x_Mmax));
  MK_CHECK(out.add("V_max", max_of(abs(RA), abs(RB))));
  return std::move(out).rounded();
}

// ---- Propped cantilevers (fixed at A, x = 0; propped at B, x = L) -----------------------

PyResult propped_cantilever_udl(Value L, Value w, Value E, Value I) {
  MK_CHECK(positive("L and w", {L, w}));
  MK_CHECK(check_beam_inputs(E, I));

  // The point of zero slope, about 0.578 L from A, and the deflection there,
  // (39 + 55 sqrt(33)) / 65536 * w L^4 / (E I), with 65536 = 16^4.
  MK_TRY(x_max, L * (15 - sqrt(33)) / 16);
  MK_TRY(delta_max, (39 + 55 * sqrt(33)) / 65536 * w * pow(L, 4) / (E * I));

  Outputs out;
  MK_CHECK(out.add("RA", 5 * w * L / 8));
  MK_CHECK(out.add("RB", 3 * w * L / 8));
  MK_CHECK(out.add("MA", w * L * L / 8));
  MK_CHECK(out.add("M_span", 9 * w * L * L / 128));  // at the point of zero shear
  MK_CHECK(out.add("x_M_span", 5 * L / 8));
  MK_CHECK(out.add("max_deflection_mm", delta_max * 1000.0));
  MK_CHECK(out.add("x_max", x_max));
  return std::move(out).rounded();
}

PyResult propped_cantilever_point_load(Value L, Value P, Value a, Value E, Value I) {
  MK_CHECK(check_point_load_inside(
      L, P, a, E, I, "the load position a must lie strictly between the fixed end and the prop (0 < a < L)"));

  MK_TRY(b, L - a);  // from the prop B
  MK_TRY(RB, P * a * a * (3 * L - a) / (2 * pow(L, 3)));
  MK_TRY(RA, P - RB);
  MK_TRY(MA, P * a * b * (L + b) / (2 * L * L));
  MK_TRY(M_load, RB * b);
  MK_TRY(delta_load, P * pow(a, 3) * b * b * (3 * L + b) / (12 * (E * I) * pow(L, 3)));

  Outputs out;
  MK_CHECK(out.add("RA", RA));
  MK_CHECK(out.add("RB", RB));
  MK_CHECK(out.add("MA", MA));
  MK_CHECK(out.add("M_load", M_load));
  MK_CHECK(out.add("deflection_at_load_mm", delta_load * 1000.0));
  return std::move(out).rounded();
}

// ---- Fixed-fixed beams (built in at A, x = 0, and at B, x = L) --------------------------

PyResult fixed_fixed_beam_udl(Value L, Value w, Value E, Value I) {
  MK_CHECK(positive("L and w", {L, w}));
  MK_CHECK(check_beam_inputs(E, I));

  Outputs out;
  MK_CHECK(out.add("RA", w * L / 2));
  MK_CHECK(out.add("RB", w * L / 2));
  MK_CHECK(out.add("M_end", w * L * L / 12));
  MK_CHECK(out.add("M_mid", w * L * L / 24));
  MK_CHECK(out.add("max_deflection_mm", w * pow(L, 4) / (384 * E * I) * 1000.0));
  return std::move(out).rounded();
}

PyResult fixed_fixed_beam_point_load(Value L, Value P, Value a, Value E, Value I) {
  MK_CHECK(check_point_load_inside(
      L, P, a, E, I, "the load position a must lie strictly between the ends (0 < a < L)"));

  MK_TRY(b, L - a);  // from end B
  MK_TRY(L2, L * L);
  MK_TRY(L3, pow(L, 3));

  Outputs out;
  MK_CHECK(out.add("RA", P * b * b * (3 * a + b) / L3));
  MK_CHECK(out.add("RB", P * a * a * (a + 3 * b) / L3));
  MK_CHECK(out.add("MA", P * a * b * b / L2));
  MK_CHECK(out.add("MB", P * a * a * b / L2));
  MK_CHECK(out.add("M_load", 2 * P * a * a * b * b / L3));
  MK_CHECK(out.add("deflection_at_load_mm",
                   P * pow(a, 3) * pow(b, 3) / (3 * E * I * L3) * 1000.0));
  return std::move(out).rounded();
}

}  // namespace me
