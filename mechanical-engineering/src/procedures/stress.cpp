// Stress analysis. Each procedure checks its inputs first, computes with runtime values one
// operation at a time in the order written, and ends with round_outputs. A result that can
// cancel to round-off is snapped to exactly zero against the largest given stress.
#include "procedures/stress.h"

#include <utility>
#include <vector>

#include "procedures/jacobi.h"
#include "procedures/outputs.h"
#include "procedures/runtime.h"
#include "procedures/steps.h"
#include "procedures/stress_common.h"

namespace me {

// ---- Combined axial force and biaxial bending -------------------------------------------

PyResult combined_axial_and_bending_stress(Value b, Value h, Value N, Value Mx, Value My) {
  MK_CHECK(positive("b and h", {b, h}));
  MK_CHECK(finite("N, Mx and My", {N, Mx, My}));

  MK_TRY(A, b * h);
  MK_TRY(Ix, b * pow(h, 3) / 12);
  MK_TRY(Iy, h * pow(b, 3) / 12);

  // The stress at (x, y) from the centroid, tension positive.
  Value corner_stress = py::new_function([N, A, Mx, Ix, My, Iy](std::span<const Value> xy) -> PyResult {
    if (xy.size() < 2) return py::type_error("unpack");
    return (N / A + Mx * xy[1] / Ix + My * xy[0] / Iy).result();
  });

  // An upper bound of the stress magnitude anywhere on the section.
  MK_TRY(axial_part, abs(N) / A);
  MK_TRY(mx_part, abs(Mx) * h / 2 / Ix);
  MK_TRY(my_part, abs(My) * b / 2 / Iy);
  MK_TRY(scale, Term(axial_part) + mx_part + my_part);
  if (py::value_eq(scale, Value(int64_t(0)))) return py::value_error("no load is given");

  MK_TRY(half_b, b / 2);
  MK_TRY(half_h, h / 2);
  MK_TRY(minus_half_b, -Term(b) / 2);
  MK_TRY(minus_half_h, -Term(h) / 2);
  const std::pair<Value, Value> corners[4] = {
      {half_b, half_h}, {minus_half_b, half_h}, {minus_half_b, minus_half_h}, {half_b, minus_half_h}};

  std::vector<Value> corners_MPa;
  for (const auto& [x, y] : corners) {
    const Value xy[2] = {x, y};
    MK_TRY(s, py::call_value(corner_stress, xy));
    MK_TRY(s_MPa, snap(s, scale) / kMega);
    corners_MPa.push_back(std::move(s_MPa));
  }
  Value corner_list = py::new_list(std::move(corners_MPa));
  const Value as_one[1] = {corner_list};

  Outputs out;
  MK_CHECK(out.add("sigma_corners_MPa", corner_list));
  MK_CHECK(out.add("sigma_max_MPa", py::builtin_min_max(as_one, py::Extreme::Max)));
  MK_CHECK(out.add("sigma_min_MPa", py::builtin_min_max(as_one, py::Extreme::Min)));
  MK_CHECK(out.add("sigma_axial_MPa", N / A / kMega));
  return std::move(out).rounded();
}

// ---- Plane stress --------------------------------------------------------------------

namespace {

// The rotation itself, or, when doubling it would pass the largest double, the same
// rotation within one turn: read back from its cosine and sine, which are exact for any
// finite angle. Every finite angle is a rotation.
py::Result<Value> within_one_turn_if_huge(const Value& theta) {
  MK_TRY(doubled, 2 * Term(theta));
  MK_TRY(doubled_finite, math_fn("isfinite", doubled));
  if (py::value_truth(doubled_finite)) return theta;
  return atan2(math_fn("sin", theta), cos(theta)).result();
}

}  // namespace

PyResult plane_stress_transformation(Value sx, Value sy, Value txy, Value theta) {
  MK_CHECK(finite("every stress and the angle", {sx, sy, txy, theta}));
  MK_TRY(angle, within_one_turn_if_huge(theta));

  MK_TRY(c2, math_fn("cos", 2 * Term(angle)));
  MK_TRY(s2, math_fn("sin", 2 * Term(angle)));
  MK_TRY(avg, (sx + Term(sy)) / 2);
  MK_TRY(hd, (sx - Term(sy)) / 2);
  MK_TRY(sx_t, avg + hd * c2 + txy * s2);
  MK_TRY(sy_t, avg - hd * c2 - txy * s2);
  MK_TRY(txy_t, -Term(hd) * s2 + txy * c2);
  MK_TRY(scale, stress_scale(tuple_of({sx, sy, txy})));

  Outputs out;
  MK_CHECK(out.add("sx_t_MPa", snap(sx_t, scale) / kMega));
  MK_CHECK(out.add("sy_t_MPa", snap(sy_t, scale) / kMega));
  MK_CHECK(out.add("txy_t_MPa", snap(txy_t, scale) / kMega));
  return std::move(out).rounded();
}

PyResult principal_stresses_2d(Value sx, Value sy, Value txy) {
  MK_CHECK(finite("every stress", {sx, sy, txy}));
  MK_TRY(scale, stress_scale(tuple_of({sx, sy, txy})));

  // Mohr's circle: centre c, radius R.
  MK_TRY(c, (sx + Term(sy)) / 2);
  MK_TRY(R, hypot((sx - Term(sy)) / 2, txy));
  MK_TRY(s1, snap(c + R, scale));
  MK_TRY(s2, snap(c - R, scale));

  // Direction of s1 in (-90, 90] degrees; a circle shrunk to a point has every direction.
  Value theta = 0.0;
  MK_TRY(point_circle, le(R, 1e-12 * Term(scale)));
  if (!point_circle) {
    MK_TRY_SET(theta, 0.5 * degrees(atan2(2 * Term(txy), sx - Term(sy))));
  }
  MK_TRY(wraps, le(theta, -Term(90)));
  if (wraps) MK_TRY_SET(theta, py::op_iadd(theta, Value(int64_t(180))));

  // The third principal stress is 0, so the largest of the three circles decides.
  MK_TRY(tau_abs, largest({s1 - Term(s2), abs(s1), abs(s2)}) / 2);
  MK_TRY(vm, sqrt(largest({s1 * Term(s1) - s1 * Term(s2) + s2 * Term(s2), 0.0})));

  Outputs out;
  MK_CHECK(out.add("s1_MPa", s1 / kMega));
  MK_CHECK(out.add("s2_MPa", s2 / kMega));
  MK_CHECK(out.add("tau_max_inplane_MPa", snap(R, scale) / kMega));
  MK_CHECK(out.add("theta_p_deg", theta));
  MK_CHECK(out.add("tau_abs_max_MPa", tau_abs / kMega));
  MK_CHECK(out.add("von_mises_MPa", snap(vm, scale) / kMega));
  return std::move(out).rounded();
}

// ---- Three-dimensional stress --------------------------------------------------------

PyResult principal_stresses_3d(Value sx, Value sy, Value sz, Value txy, Value tyz, Value tzx) {
  MK_CHECK(finite("every stress component", {sx, sy, sz, txy, tyz, tzx}));
  MK_TRY(scale, stress_scale(tuple_of({sx, sy, sz, txy, tyz, tzx})));

  Value tensor = py::new_list({py::new_list({sx, txy, tzx}), py::new_list({txy, sy, tyz}),
                               py::new_list({tzx, tyz, sz})});
  MK_TRY(ascending, principal_values_3x3(tensor));
  MK_TRY(eigen, py::value_to_vec(ascending));
  std::vector<Value> snapped;
  for (const Value& e : eigen) {
    MK_TRY(s, snap_zero(e, scale));
    snapped.push_back(std::move(s));
  }
  if (snapped.size() != 3) return py::value_error("unpack");
  const Value s3 = snapped[0], s2 = snapped[1], s1 = snapped[2];

  // von Mises from the components themselves.
  MK_TRY(n, pow(sx - Term(sy), 2) + pow(sy - Term(sz), 2) + pow(sz - Term(sx), 2));
  MK_TRY(a, 0.5 * Term(n));
  MK_TRY(t, txy * Term(txy) + tyz * Term(tyz) + tzx * Term(tzx));
  MK_TRY(b, 3 * Term(t));
  MK_TRY(vm, sqrt(largest({a + Term(b), 0.0})));
  MK_TRY(m, sx + Term(sy) + sz);

  Outputs out;
  MK_CHECK(out.add("s1_MPa", s1 / kMega));
  MK_CHECK(out.add("s2_MPa", s2 / kMega));
  MK_CHECK(out.add("s3_MPa", s3 / kMega));
  MK_CHECK(out.add("tau_max_MPa", snap((s1 - Term(s3)) / 2, scale) / kMega));
  MK_CHECK(out.add("von_mises_MPa", snap(vm, scale) / kMega));
  MK_CHECK(out.add("hydrostatic_MPa", snap(m / Term(3), scale) / kMega));
  MK_CHECK(out.add("tau_oct_MPa", snap(sqrt(2) / 3 * vm, scale) / kMega));
  return std::move(out).rounded();
}

}  // namespace me
