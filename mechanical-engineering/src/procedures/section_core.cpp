/*
 * Turns a set of weighted rectangles into area, centroid and centroidal second moments, and those
 * into principal moments with their direction. The parts are unpacked first, then summed in
 * separate passes whose order matters: the area divides the first moments to give the centroid,
 * and the centroid is the reference for the second moments. The named form of the six sums feeds
 * the principal-axis step, which also fills the caller's outputs.
 */
#include "procedures/section_core.h"

#include <utility>
#include <vector>

#include "procedures/steps.h"
#include "procedures/term.h"

namespace me {
namespace {

// s multiplies the whole contribution of a rectangle, so a negative s takes that rectangle out of
// the sums.
struct Part {
  Value s, b, h, xc, yc;
};

py::Result<std::vector<Part>> read_parts(const Value& parts) {
  MK_TRY(items, py::value_to_vec(parts));
  std::vector<Part> read;
  read.reserve(items.size());
  for (const Value& item : items) {
    MK_TRY(v, unpack(item, 5));
    read.push_back({v[0], v[1], v[2], v[3], v[4]});
  }
  return read;
}

// math.fsum over one term per part, the terms formed in the parts' order.
template <class TermOf>
PyResult sum_over(const std::vector<Part>& parts, TermOf term_of) {
  std::vector<Value> terms;
  terms.reserve(parts.size());
  for (const Part& p : parts) {
    MK_TRY(t, term_of(p));
    terms.push_back(std::move(t));
  }
  return pymath::math_fsum(py::new_list(std::move(terms)));
}

}  // namespace

Value rectangle_part(Value b, Value h, Value xc, Value yc) {
  return py::new_tuple({Value(int64_t(1)), std::move(b), std::move(h), std::move(xc), std::move(yc)});
}

// Each sum is its own pass over the parts, in the order A, x_bar, y_bar, Ix, Iy, Ixy.
PyResult rectangle_set_properties(const Value& parts) {
  MK_TRY(ps, read_parts(parts));
  auto area = [](const Part& p) { return Term(p.s) * p.b * p.h; };

  MK_TRY(A, sum_over(ps, [&](const Part& p) { return area(p).result(); }));
  // Checked before A divides the first moments: weights 1 and -1 on two equal rectangles would
  // bring it to zero.
  MK_TRY(no_area, le(A, 0));
  if (no_area) return py::value_error("the section has no positive area");
  MK_TRY(x_bar, Term(sum_over(ps, [&](const Part& p) { return (area(p) * p.xc).result(); })) / A);
  MK_TRY(y_bar, Term(sum_over(ps, [&](const Part& p) { return (area(p) * p.yc).result(); })) / A);
  MK_TRY(Ix, sum_over(ps, [&](const Part& p) {
    // The rectangle's own moment plus its area times the squared offset: b = 2, h = 6 and an
    // offset of 3 give 36 + 12 * 9 = 144.
    return (p.s * (p.b * pow(p.h, 3) / 12 + p.b * p.h * pow(p.yc - y_bar, 2))).result();
  }));
  MK_TRY(Iy, sum_over(ps, [&](const Part& p) {
    return (p.s * (p.h * pow(p.b, 3) / 12 + p.b * p.h * pow(p.xc - x_bar, 2))).result();
  }));
  MK_TRY(Ixy, sum_over(ps, [&](const Part& p) {
    // An axis-parallel rectangle has no product of area about its own centre, so only the offsets
    // count, with their signs.
    return (area(p) * (p.xc - x_bar) * (p.yc - y_bar)).result();
  }));
  return py::new_tuple({A, x_bar, y_bar, Ix, Iy, Ixy});
}

py::Result<CentroidalProperties> sum_rectangles(std::vector<Value> parts) {
  MK_TRY(result, rectangle_set_properties(py::new_list(std::move(parts))));
  MK_TRY(v, unpack(result, 6));
  return CentroidalProperties{v[0], v[1], v[2], v[3], v[4], v[5]};
}

// The principal axes are found before the first add, so a failure there leaves out untouched.
PyResult add_principal_outputs(Outputs& out, const CentroidalProperties& s) {
  MK_TRY(principal, principal_axes(s.Ix, s.Iy, s.Ixy));
  MK_TRY(p, unpack(principal, 3));
  MK_CHECK(out.add("A", s.A));
  MK_CHECK(out.add("x_bar", s.x_bar));
  MK_CHECK(out.add("y_bar", s.y_bar));
  MK_CHECK(out.add("Ix", s.Ix));
  MK_CHECK(out.add("Iy", s.Iy));
  MK_CHECK(out.add("Ixy", s.Ixy));
  MK_CHECK(out.add("I1", p[0]));
  MK_CHECK(out.add("I2", p[1]));
  return principal;
}

Term radius_of_gyration(const Term& I, const Term& A) { return sqrt(I / A); }

Term min_of(const Term& a, const Term& b) {
  return apply(a, b, [](const Value& x, const Value& y) {
    const Value pair[2] = {x, y};
    return py::builtin_min_max(pair, py::Extreme::Min);
  });
}

PyResult principal_axes(const Value& Ix, const Value& Iy, const Value& Ixy) {
  // Mohr's circle: c is its centre and r its radius, so the principal moments are c + r and c - r.
  MK_TRY(c, (Term(Ix) + Iy) / 2);
  MK_TRY(half_difference, (Term(Ix) - Iy) / 2);
  MK_TRY(r, pymath::math_hypot(half_difference, Ixy));
  // Equal second moments about every axis: no direction is the major one.
  MK_TRY(circle_like, le(r, 1e-12 * Term(c)));
  if (circle_like) return py::new_tuple({c, c, Value(0.0)});

  // The minus sign turns the angle towards the major axis: Ix = Iy = 10 with Ixy = 3 gives
  // atan2(-6, 0), hence -45 degrees, with moments 13 and 7.
  MK_TRY(twice_product, -2 * Term(Ixy));
  MK_TRY(difference, Term(Ix) - Iy);
  MK_TRY(two_phi, pymath::math_atan2(twice_product, difference));
  MK_TRY(angle, 0.5 * degrees(two_phi));
  // atan2 answers -180 degrees only for a zero product of signs that point there; that
  // axis is the same as +90.
  MK_TRY(past_minus_90, le(angle, -90));
  // For Ix = 4, Iy = 10 and Ixy = 0.0 the doubled product is -0.0, so the halved angle is -90 and
  // becomes 90.
  if (past_minus_90) MK_TRY_SET(angle, py::op_iadd(angle, Value(int64_t(180))));
  MK_TRY(I1, Term(c) + r);
  MK_TRY(I2, Term(c) - r);
  return py::new_tuple({I1, I2, angle});
}

}  // namespace me
