// A simple polygon given by its vertices, in millimetres. The sums of Green's theorem run
// over the edges; the moments about the origin are then shifted to the centroid.
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "procedures/outputs.h"
#include "procedures/rounding.h"
#include "procedures/section_core.h"
#include "procedures/sections.h"
#include "procedures/steps.h"
#include "procedures/term.h"

namespace me {
namespace {

Value integer(int64_t n) { return Value(n); }

// The Int 1 when r lies left of the directed line p -> q (x right, y up), -1 when right
// of it, 0 when the three are collinear; the sign is taken exactly.
PyResult orientation(const Term& p, const Term& q, const Term& r) {
  MK_TRY(v, (q[0] - p[0]) * (r[1] - p[1]) - (q[1] - p[1]) * (r[0] - p[0]));
  if (py::value_eq(v, integer(0))) return integer(0);
  MK_TRY(left, lt(0, v));
  return integer(left ? 1 : -1);
}

// Whether r lies in the closed box spanned by p and q; for r collinear with p and q,
// whether it lies on the closed segment p-q.
py::Result<bool> on_segment(const Term& p, const Term& q, const Term& r) {
  for (int axis = 0; axis < 2; ++axis) {
    MK_TRY(above_min, le(min_of(p[axis], q[axis]), r[axis]));
    if (!above_min) return false;
    MK_TRY(below_max, le(r[axis], max_of(p[axis], q[axis])));
    if (!below_max) return false;
  }
  return true;
}

// Whether the closed segments p1-p2 and p3-p4 have a point in common: they cross, one
// ends on the other, they share an end, or they are collinear and overlap.
py::Result<bool> segments_meet(const Value& p1, const Value& p2, const Value& p3, const Value& p4) {
  MK_TRY(d1, orientation(p1, p2, p3));
  MK_TRY(d2, orientation(p1, p2, p4));
  MK_TRY(d3, orientation(p3, p4, p1));
  MK_TRY(d4, orientation(p3, p4, p2));
  if (!py::value_eq(d1, d2) && !py::value_eq(d3, d4)) return true;

  // An end on the line of the other segment (orientation zero) meets it when it lies
  // within that segment; the four ends are tried in this order.
  struct EndOnLine {
    const Value& orientation;
    const Value& from;
    const Value& to;
    const Value& end;
  };
  const EndOnLine ends[] = {{d1, p1, p2, p3}, {d2, p1, p2, p4}, {d3, p3, p4, p1}, {d4, p3, p4, p2}};
  const Value zero = integer(0);
  for (const EndOnLine& e : ends) {
    if (!py::value_eq(e.orientation, zero)) continue;
    MK_TRY(on, on_segment(e.from, e.to, e.end));
    if (on) return true;
  }
  return false;
}

struct Edge {
  Value c, x0, y0, x1, y1;  // c = x0 y1 - x1 y0, the edge's cross term
};

// math.fsum of one term per edge, formed in edge order.
template <class TermOf>
PyResult sum_over(const std::vector<Edge>& edges, TermOf term_of) {
  std::vector<Value> terms;
  terms.reserve(edges.size());
  for (const Edge& e : edges) {
    MK_TRY(t, term_of(e).result());
    terms.push_back(std::move(t));
  }
  return pymath::math_fsum(py::new_list(std::move(terms)));
}

// The largest magnitude among all coordinates, x before y, point by point.
PyResult largest_coordinate(const std::vector<std::vector<Value>>& points) {
  std::vector<Value> magnitudes;
  for (const auto& p : points)
    for (const Value& v : p) {
      MK_TRY(m, py::builtin_abs(v));
      magnitudes.push_back(std::move(m));
    }
  const Value list[1] = {py::new_list(std::move(magnitudes))};
  return py::builtin_min_max(list, py::Extreme::Max);
}

Status check_vertex_rows(const std::vector<std::vector<Value>>& points) {
  for (const auto& p : points)
    if (p.size() != 2) return py::value_error("give 3 to 60 vertices as rows 'x y' (mm)");
  const Value n = integer(int64_t(points.size()));
  MK_TRY(enough, and_then(le(3, n), [&] { return le(n, 60); }));
  if (!enough) return py::value_error("give 3 to 60 vertices as rows 'x y' (mm)");
  return {};
}

// No two edges without a common vertex may meet; a triangle has no such pair.
Status check_simple(const std::vector<Value>& pts) {
  const std::size_t n = pts.size();
  for (std::size_t i = 0; i < n; ++i)
    for (std::size_t j = i + 1; j < n; ++j) {
      if (j == i + 1 || (i == 0 && j == n - 1)) continue;
      MK_TRY(meet, segments_meet(pts[i], pts[(i + 1) % n], pts[j], pts[(j + 1) % n]));
      if (meet) return py::value_error("the polygon must be simple (its edges must not cross)");
    }
  return {};
}

}  // namespace

PyResult polygon_section_properties(Value vertices) {
  MK_TRY(rows, py::value_to_vec(vertices));
  std::vector<std::vector<Value>> coords;
  std::vector<Value> points;
  for (const Value& row : rows) {
    MK_TRY(xy, py::value_to_vec(row));
    points.push_back(py::new_tuple(xy));
    coords.push_back(std::move(xy));
  }
  MK_CHECK(check_vertex_rows(coords));
  const std::size_t n = points.size();

  MK_TRY(distinct, py::builtin_set(py::new_list(points)));
  MK_TRY(distinct_count, py::builtin_len(distinct));
  if (!py::value_eq(distinct_count, integer(int64_t(n))))
    return py::value_error("vertices must be distinct");
  MK_CHECK(check_simple(points));

  std::vector<Edge> edges;
  for (std::size_t i = 0; i < n; ++i) {
    const auto& from = coords[i];
    const auto& to = coords[(i + 1) % n];
    MK_TRY(c, from[0] * Term(to[1]) - to[0] * Term(from[1]));
    edges.push_back({c, from[0], from[1], to[0], to[1]});
  }

  // Signed: positive for vertices running counter-clockwise.
  MK_TRY(A, Term(sum_over(edges, [](const Edge& e) { return Term(e.c); })) / 2);
  MK_TRY(L, largest_coordinate(coords));
  MK_TRY(no_area, le(abs(A), 1e-12 * pow(L, 2)));
  if (no_area) return py::value_error("the polygon has no area");

  // 6 A keeps its sign, so the centroid does not depend on the sense.
  MK_TRY(x_moment, sum_over(edges, [](const Edge& e) { return e.c * (e.x0 + Term(e.x1)); }));
  MK_TRY(x_bar, x_moment / (6 * Term(A)));
  MK_TRY(y_moment, sum_over(edges, [](const Edge& e) { return e.c * (e.y0 + Term(e.y1)); }));
  MK_TRY(y_bar, y_moment / (6 * Term(A)));
  MK_TRY(Ixo, Term(sum_over(edges, [](const Edge& e) {
                return e.c * (e.y0 * Term(e.y0) + e.y0 * Term(e.y1) + e.y1 * Term(e.y1));
              })) / 12);
  MK_TRY(Iyo, Term(sum_over(edges, [](const Edge& e) {
                return e.c * (e.x0 * Term(e.x0) + e.x0 * Term(e.x1) + e.x1 * Term(e.x1));
              })) / 12);
  MK_TRY(Ixyo, Term(sum_over(edges, [](const Edge& e) {
                 return e.c * (e.x0 * Term(e.y1) + 2 * Term(e.x0) * e.y0 + 2 * Term(e.x1) * e.y1 +
                               e.x1 * Term(e.y0));
               })) / 24);

  // The moments about the origin carry the sign of A until the sense multiplies them.
  MK_TRY(counter_clockwise, lt(0, A));
  Value s = Value(1.0);
  if (!counter_clockwise) MK_TRY_SET(s, -Term(1.0));
  MK_TRY(A_abs, abs(A));
  MK_TRY(Ix, s * Term(Ixo) - A_abs * Term(y_bar) * y_bar);
  MK_TRY(Iy, s * Term(Iyo) - A_abs * Term(x_bar) * x_bar);

  // Ix and Iy shift with the centroid as computed; the product of area with the snapped one.
  MK_TRY(L_again, largest_coordinate(coords));
  MK_TRY_SET(x_bar, snap_zero(x_bar, L_again));
  MK_TRY_SET(y_bar, snap_zero(y_bar, L_again));
  MK_TRY(Ixy_raw, s * Term(Ixyo) - A_abs * Term(x_bar) * y_bar);
  MK_TRY(larger_moment, max_of(Ix, Iy));
  MK_TRY(Ixy, snap_zero(Ixy_raw, larger_moment));

  Outputs out;
  MK_CHECK(add_principal_outputs(out, {A_abs, x_bar, y_bar, Ix, Iy, Ixy}));
  return std::move(out).rounded();
}

}  // namespace me
