// Stress and strain. Each procedure checks its inputs first, computes with runtime values
// one operation at a time in the order written, and ends with round_outputs.
#include "procedures/strain.h"

#include <utility>
#include <vector>

#include "procedures/outputs.h"
#include "procedures/rounding.h"
#include "procedures/steps.h"
#include "procedures/stress_common.h"
#include "procedures/validators.h"

namespace me {

// ---- Strains of a stress state -------------------------------------------------------

PyResult generalized_hookes_law(Value sx, Value sy, Value sz, Value txy, Value tyz, Value tzx,
                                Value E, Value nu) {
  MK_CHECK(finite("every stress", {sx, sy, sz, txy, tyz, tzx}));
  MK_CHECK(positive("E", {E}));
  MK_TRY(nu_in_range, and_then(lt(-Term(1), nu), [&] { return lt(nu, 0.5); }));
  if (!nu_in_range) return py::value_error("Poisson's ratio must lie between -1 and 0.5");

  MK_TRY(G, E / (2 * (1 + Term(nu))));
  // A strain output at or below 1e-12 of the largest stress over E is round-off.
  MK_TRY(strain_scale, stress_scale(tuple_of({sx, sy, sz, txy, tyz, tzx})) / E * 1000000.0);
  const Value to_microstrain = make_to_microstrain(strain_scale);
  auto micro = [&to_microstrain](const Term& strain) -> Term {
    if (!strain.ok()) return strain;
    const Value arg[1] = {strain.value()};
    return py::call_value(to_microstrain, arg);
  };

  MK_TRY(ex, (sx - nu * (sy + Term(sz))) / E);
  MK_TRY(ey, (sy - nu * (sz + Term(sx))) / E);
  MK_TRY(ez, (sz - nu * (sx + Term(sy))) / E);

  Outputs out;
  MK_CHECK(out.add("ex", micro(ex)));
  MK_CHECK(out.add("ey", micro(ey)));
  MK_CHECK(out.add("ez", micro(ez)));
  MK_CHECK(out.add("gxy", micro(txy / Term(G))));
  MK_CHECK(out.add("gyz", micro(tyz / Term(G))));
  MK_CHECK(out.add("gzx", micro(tzx / Term(G))));
  MK_CHECK(out.add("volumetric", micro(ex + Term(ey) + ez)));
  return std::move(out).rounded();
}

// ---- Strain rosette ------------------------------------------------------------------

PyResult strain_rosette(Value ea, Value eb, Value ec, Value E, Value nu, Value layout) {
  MK_CHECK(finite("the three gauge strains", {ea, eb, ec}));
  MK_CHECK(positive("E", {E}));
  MK_TRY(nu_in_range, and_then(le(0, nu), [&] { return lt(nu, 0.5); }));
  if (!nu_in_range) return py::value_error("Poisson's ratio must lie in [0, 0.5)");

  // The strain components of the gauge layout; any text but "rectangular" is delta.
  Value ex = ea, ey, gxy;
  if (py::value_eq(layout, py::new_str("rectangular"))) {
    ey = ec;
    MK_TRY_SET(gxy, 2 * Term(eb) - ea - ec);
  } else {
    MK_TRY_SET(ey, (2 * Term(eb) + 2 * Term(ec) - ea) / 3);
    MK_TRY_SET(gxy, 2 * (eb - Term(ec)) / sqrt(3));
  }

  // Strains at or below 1e-12 of the largest reading are round-off.
  MK_TRY(gauge_scale, largest({abs(ea), abs(eb), abs(ec)}));
  if (!py::value_truth(gauge_scale)) gauge_scale = 1.0;

  MK_TRY(centre, (ex + Term(ey)) / 2);
  MK_TRY(radius, hypot((ex - Term(ey)) / 2, gxy / Term(2)));
  MK_TRY(e1, snap(centre + Term(radius), gauge_scale));
  MK_TRY(e2, snap(centre - Term(radius), gauge_scale));

  // Direction of e1 from gauge a, in (-90, 90] degrees; a point circle has every direction.
  Value theta = 0.0;
  MK_TRY(point_circle, le(radius, 1e-12 * Term(gauge_scale)));
  if (!point_circle) {
    MK_TRY_SET(theta, 0.5 * degrees(atan2(gxy, ex - Term(ey))));
  }
  MK_TRY(wraps, le(theta, -Term(90)));
  if (wraps) MK_TRY_SET(theta, py::op_iadd(theta, Value(int64_t(180))));

  // Plane-stress Hooke's law: this factor times a sum of microstrains gives MPa.
  MK_TRY(stress_factor, E / (1 - nu * Term(nu)) * 1e-6 / 1000000.0);

  Outputs out;
  MK_CHECK(out.add("ex", snap(ex, gauge_scale)));
  MK_CHECK(out.add("ey", snap(ey, gauge_scale)));
  MK_CHECK(out.add("gxy", snap(gxy, gauge_scale)));
  MK_CHECK(out.add("e1", e1));
  MK_CHECK(out.add("e2", e2));
  MK_CHECK(out.add("theta_p_deg", theta));
  MK_CHECK(out.add("s1_MPa", snap(stress_factor * (e1 + nu * Term(e2)), gauge_scale * Term(stress_factor))));
  MK_CHECK(out.add("s2_MPa", snap(stress_factor * (e2 + nu * Term(e1)), gauge_scale * Term(stress_factor))));
  return std::move(out).rounded();
}

// ---- Axially loaded bars -------------------------------------------------------------

PyResult bar_fixed_at_both_ends(Value P, Value L1, Value A1, Value E1, Value L2, Value A2, Value E2) {
  MK_CHECK(positive("P, L1, A1, E1, L2, A2 and E2", {P, L1, A1, E1, L2, A2, E2}));

  // The joint moves alike in both parts, so the load divides by axial stiffness A E / L.
  MK_TRY(k1, A1 * Term(E1) / L1);
  MK_TRY(k2, A2 * Term(E2) / L2);
  MK_TRY(RA, P * Term(k1) / (k1 + Term(k2)));
  MK_TRY(RB, P - Term(RA));

  Outputs out;
  MK_CHECK(out.add("RA", RA));
  MK_CHECK(out.add("RB", RB));
  MK_CHECK(out.add("stress1_MPa", RA / Term(A1) / 1000000.0));
  MK_CHECK(out.add("stress2_MPa", -Term(RB) / A2 / 1000000.0));
  MK_CHECK(out.add("displacement_mm", P / (k1 + Term(k2)) * 1000.0));
  return std::move(out).rounded();
}

namespace {

// Lists of the same number of entries as the lengths: the areas, and only then the loads.
py::Result<bool> one_entry_per_segment(const Value& lengths, const Value& areas, const Value& loads) {
  MK_TRY(areas_match, same_length(lengths, areas));
  if (!areas_match) return false;
  return same_length(lengths, loads);
}

// Applies f to each entry of a list, in order, into a new list.
template <class F>
PyResult map_list(const Value& items, F f) {
  MK_TRY(iteration, py::iter_value(items));
  std::vector<Value> out;
  for (const Value& item : iteration) {
    Term mapped = f(item);
    if (!mapped.ok()) return std::move(mapped).error();
    out.push_back(std::move(mapped).value());
  }
  return py::new_list(std::move(out));
}

// The change of length in mm of one segment (N_i in kN, L_i in mm, A_i in mm^2), or of
// its magnitude: ((N_i * 1000.0) * L_i) / ((A_i * E) * 1e-06).
Term segment_change(const Value& force_length_area, const Value& E, bool magnitude) {
  MK_TRY(nla, unpack(force_length_area, 3));
  Term force = magnitude ? abs(nla[0]) : Term(nla[0]);
  return force * 1000.0 * nla[1] / (nla[2] * Term(E) * 1e-06);
}

Term max_magnitude(const Value& items) {
  MK_TRY(magnitudes, map_list(items, [](const Value& x) { return abs(x); }));
  const Value as_one[1] = {magnitudes};
  return py::builtin_min_max(as_one, py::Extreme::Max);
}

}  // namespace

PyResult axial_bar_segments(Value lengths, Value areas, Value loads, Value E) {
  MK_CHECK(positive("E", {E}));
  MK_TRY(matching, one_entry_per_segment(lengths, areas, loads));
  if (!matching)
    return py::value_error("lengths, areas and loads must have the same number of entries (one per segment)");
  MK_TRY(geometry, py::op_add(lengths, areas));
  MK_TRY(geometry_entries, py::iter_value(geometry));
  for (const Value& entry : geometry_entries) MK_CHECK(positive("every length and area", {entry}));
  MK_CHECK(require_finite(py::new_str("every load"), loads));

  // The force in segment i carries its own end load and every load beyond it (kN).
  MK_TRY(n, py::builtin_len(lengths));
  MK_TRY(count, py::value_to_i64(n));
  std::vector<Value> forces;
  for (int64_t i = 0; i < count; ++i) {
    MK_TRY(beyond, py::get_slice(loads, i, std::nullopt));
    MK_TRY(N_i, pymath::math_fsum(beyond));
    forces.push_back(std::move(N_i));
  }

  MK_TRY(load_scale, max_magnitude(loads));
  if (!py::value_truth(load_scale)) load_scale = 1.0;
  MK_TRY(N, map_list(py::new_list(std::move(forces)), [&](const Value& N_i) { return snap(N_i, load_scale); }));

  bool all_zero = true;
  for (const Value& N_i : N.list().items)
    if (!py::value_eq(N_i, Value(int64_t(0)))) all_zero = false;
  if (all_zero) return py::value_error("the loads balance to zero in every segment");

  const Value force_area[2] = {N, areas};
  MK_TRY(pairs, py::builtin_zip(force_area));
  MK_TRY(stresses, map_list(pairs, [](const Value& pair) -> Term {
    MK_TRY(na, unpack(pair, 2));
    return na[0] * Term(1000.0) / na[1];
  }));

  // Each segment's change of length in mm; the force's magnitude gives the scale of the sum.
  const Value force_length_area[3] = {N, lengths, areas};
  MK_TRY(triples, py::builtin_zip(force_length_area));
  MK_TRY(changes, map_list(triples, [&](const Value& t) { return segment_change(t, E, false); }));
  MK_TRY(delta, pymath::math_fsum(changes));
  MK_TRY(magnitudes, map_list(triples, [&](const Value& t) { return segment_change(t, E, true); }));
  MK_TRY(S, py::builtin_sum(magnitudes));

  Outputs out;
  MK_CHECK(out.add("elongation_mm", snap(delta, S)));
  MK_CHECK(out.add("N_kN", N));
  MK_CHECK(out.add("stress_MPa", stresses));
  MK_CHECK(out.add("max_abs_stress_MPa", max_magnitude(stresses)));
  return std::move(out).rounded();
}

}  // namespace me
