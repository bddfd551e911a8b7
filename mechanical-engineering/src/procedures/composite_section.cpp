// A section built from 1 to 20 axis-parallel rectangles that may touch but not overlap,
// each row "b h xc yc" in millimetres; the answers stay in millimetre units.
#include <cstddef>
#include <cstdint>
#include <string>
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

struct Rect {
  Value b, h, xc, yc;
};

py::Result<Rect> read_rect(const Value& row) {
  MK_TRY(v, unpack(row, 4));
  return Rect{v[0], v[1], v[2], v[3]};
}

// The length by which two intervals, given by centre and width, overlap (negative when
// they are apart).
Term overlap(const Value& c1, const Value& w1, const Value& c2, const Value& w2) {
  MK_TRY(high1, c1 + w1 / Term(2));
  MK_TRY(high2, c2 + w2 / Term(2));
  MK_TRY(high, min_of(high1, high2));
  MK_TRY(low1, c1 - w1 / Term(2));
  MK_TRY(low2, c2 - w2 / Term(2));
  MK_TRY(low, max_of(low1, low2));
  return Term(high) - low;
}

// Rectangles overlap when they overlap in both directions by more than 1e-9 of the larger
// width, respectively height; touching is allowed.
py::Result<bool> rects_overlap(const Rect& r1, const Rect& r2) {
  MK_TRY(ox, overlap(r1.xc, r1.b, r2.xc, r2.b));
  MK_TRY(oy, overlap(r1.yc, r1.h, r2.yc, r2.h));
  return and_then(lt(1e-9 * max_of(r1.b, r2.b), ox), [&] { return lt(1e-9 * max_of(r1.h, r2.h), oy); });
}

PyResult overlap_message(std::size_t i, std::size_t j) {
  MK_TRY(first, py::op_add(Value(int64_t(i)), Value(int64_t(1))));
  MK_TRY(second, py::op_add(Value(int64_t(j)), Value(int64_t(1))));
  MK_TRY(first_text, pyfmt::format_value(first, ""));
  MK_TRY(second_text, pyfmt::format_value(second, ""));
  return py::value_error("rectangles " + std::string(first_text.str()) + " and " +
                         std::string(second_text.str()) +
                         " overlap: the parts of a composite section must not overlap");
}

Status check_rows(const std::vector<Value>& rows) {
  for (const Value& row : rows) {
    MK_TRY(count, py::builtin_len(row));
    if (!py::value_eq(count, Value(int64_t(4))))
      return py::value_error(
          "each rectangle is a row 'b h xc yc' (width, height, centre x, centre y in mm)");
  }
  bool refused = rows.empty();
  if (!refused) {
    MK_TRY_SET(refused, lt(20, Value(int64_t(rows.size()))));
  }
  if (refused) return py::value_error("give 1 to 20 rectangles");
  return {};
}

// The extent scale: the largest of |xc| + b/2 + |yc| + h/2 over the rectangles.
PyResult extent_scale(const std::vector<Rect>& rects) {
  std::vector<Value> extents;
  for (const Rect& r : rects) {
    MK_TRY(e, abs(r.xc) + r.b / Term(2) + abs(r.yc) + r.h / Term(2));
    extents.push_back(std::move(e));
  }
  const Value list[1] = {py::new_list(std::move(extents))};
  return py::builtin_min_max(list, py::Extreme::Max);
}

}  // namespace

PyResult composite_section_properties(Value rects) {
  MK_TRY(given, py::value_to_vec(rects));
  std::vector<Value> rows;
  for (const Value& row : given) {
    MK_TRY(items, py::value_to_vec(row));
    rows.push_back(py::new_list(std::move(items)));
  }
  MK_CHECK(check_rows(rows));

  std::vector<Rect> rs;
  for (const Value& row : rows) {
    MK_TRY(r, read_rect(row));
    MK_CHECK(positive("each rectangle's b and h", {r.b, r.h}));
    rs.push_back(std::move(r));
  }
  for (std::size_t i = 0; i < rs.size(); ++i)
    for (std::size_t j = i + 1; j < rs.size(); ++j) {
      MK_TRY(overlapping, rects_overlap(rs[i], rs[j]));
      if (overlapping) return overlap_message(i, j);
    }

  std::vector<Value> parts;
  for (const Rect& r : rs) parts.push_back(rectangle_part(r.b, r.h, r.xc, r.yc));
  MK_TRY(s, sum_rectangles(std::move(parts)));

  // Centroid coordinates and a product of area that are rounding noise become zero.
  MK_TRY(L, extent_scale(rs));
  MK_TRY_SET(s.x_bar, snap_zero(s.x_bar, L));
  MK_TRY_SET(s.y_bar, snap_zero(s.y_bar, L));
  MK_TRY(larger_moment, max_of(s.Ix, s.Iy));
  MK_TRY_SET(s.Ixy, snap_zero(s.Ixy, larger_moment));

  Outputs out;
  MK_CHECK(add_principal_outputs(out, s));
  return std::move(out).rounded();
}

}  // namespace me
