// I, T, channel and angle sections: each checks its dimensions, lays the shape out as
// rectangles in a frame of its own, and lets rectangle_set_properties sum them.
#include <utility>
#include <vector>

#include "procedures/outputs.h"
#include "procedures/section_core.h"
#include "procedures/sections.h"
#include "procedures/steps.h"
#include "procedures/term.h"

namespace me {

// Doubly symmetric, origin at the centre of the section.
PyResult i_section_properties(Value b, Value h, Value tf, Value tw) {
  MK_CHECK(positive("b, h, tf and tw", {b, h, tf, tw}));
  MK_TRY(flanges_too_thick, le(h, 2 * Term(tf)));
  if (flanges_too_thick)
    return py::value_error("the flanges (2 tf) must be thinner than the overall depth h");
  MK_TRY(web_too_wide, le(b, tw));
  if (web_too_wide) return py::value_error("the web thickness must be smaller than the flange width");

  MK_TRY(hw, h - 2 * Term(tf));
  std::vector<Value> parts;
  MK_TRY(top_y, (h - Term(tf)) / 2);
  parts.push_back(rectangle_part(b, tf, Value(0.0), top_y));
  MK_TRY(bottom_y, -(h - Term(tf)) / 2);
  parts.push_back(rectangle_part(b, tf, Value(0.0), bottom_y));
  parts.push_back(rectangle_part(tw, hw, Value(0.0), Value(0.0)));
  MK_TRY(s, sum_rectangles(std::move(parts)));

  MK_TRY(Zx, s.Ix / (h / 2));
  MK_TRY(Zy, s.Iy / (b / 2));
  // Plastic moduli about the axes of symmetry; the web terms are products, not powers.
  MK_TRY(Zpx, Term(b) * tf * (h - Term(tf)) + Term(tw) * hw * hw / 4);
  MK_TRY(Zpy, Term(tf) * b * b / 2 + Term(hw) * tw * tw / 4);

  Outputs out;
  MK_CHECK(out.add("A", s.A));
  MK_CHECK(out.add("Ix", s.Ix));
  MK_CHECK(out.add("Iy", s.Iy));
  MK_CHECK(out.add("Zx", Zx));
  MK_CHECK(out.add("Zy", Zy));
  MK_CHECK(out.add("rx", radius_of_gyration(s.Ix, s.A)));
  MK_CHECK(out.add("ry", radius_of_gyration(s.Iy, s.A)));
  MK_CHECK(out.add("Zpx", Zpx));
  MK_CHECK(out.add("Zpy", Zpy));
  MK_CHECK(out.add("shape_factor_x", Zpx / Term(Zx)));
  return std::move(out).rounded();
}

// Flange on top; origin at the bottom of the stem on the axis of symmetry.
PyResult t_section_properties(Value bf, Value tf, Value h, Value tw) {
  MK_CHECK(positive("bf, tf, h and tw", {bf, tf, h, tw}));
  MK_TRY(flange_too_thick, le(h, tf));
  if (flange_too_thick) return py::value_error("the flange thickness must be less than the overall depth");
  // A stem as wide as the flange is accepted: the section is then a plain rectangle.
  MK_TRY(stem_too_wide, lt(bf, tw));
  if (stem_too_wide) return py::value_error("the stem must not be wider than the flange");

  MK_TRY(hs, h - Term(tf));
  std::vector<Value> parts;
  MK_TRY(flange_y, h - tf / Term(2));
  parts.push_back(rectangle_part(bf, tf, Value(0.0), flange_y));
  MK_TRY(stem_y, hs / Term(2));
  parts.push_back(rectangle_part(tw, hs, Value(0.0), stem_y));
  MK_TRY(s, sum_rectangles(std::move(parts)));

  Outputs out;
  MK_CHECK(out.add("A", s.A));
  MK_CHECK(out.add("y_bar", s.y_bar));
  MK_CHECK(out.add("Ix", s.Ix));
  MK_CHECK(out.add("Iy", s.Iy));
  MK_CHECK(out.add("Z_top", s.Ix / (h - Term(s.y_bar))));
  MK_CHECK(out.add("Z_bottom", s.Ix / Term(s.y_bar)));
  MK_CHECK(out.add("rx", radius_of_gyration(s.Ix, s.A)));
  MK_CHECK(out.add("ry", radius_of_gyration(s.Iy, s.A)));
  return std::move(out).rounded();
}

// Square corners; origin at the bottom corner of the back of the web, x toward the flange
// tips. The flanges span the whole width; the web fills the clear height between them.
PyResult channel_section_properties(Value b, Value h, Value tf, Value tw) {
  MK_CHECK(positive("b, h, tf and tw", {b, h, tf, tw}));
  MK_TRY(flanges_too_thick, le(h, 2 * Term(tf)));
  bool refused = flanges_too_thick;
  if (!refused) {
    MK_TRY_SET(refused, le(b, tw));
  }
  if (refused) return py::value_error("need 2 tf < h and tw < b");

  MK_TRY(hw, h - 2 * Term(tf));
  std::vector<Value> parts;
  MK_TRY(flange_x, b / Term(2));
  MK_TRY(top_y, h - tf / Term(2));
  parts.push_back(rectangle_part(b, tf, flange_x, top_y));
  MK_TRY(bottom_x, b / Term(2));
  MK_TRY(bottom_y, tf / Term(2));
  parts.push_back(rectangle_part(b, tf, bottom_x, bottom_y));
  MK_TRY(web_x, tw / Term(2));
  MK_TRY(web_y, h / Term(2));
  parts.push_back(rectangle_part(tw, hw, web_x, web_y));
  MK_TRY(s, sum_rectangles(std::move(parts)));

  Outputs out;
  MK_CHECK(out.add("A", s.A));
  MK_CHECK(out.add("x_bar", s.x_bar));
  MK_CHECK(out.add("Ix", s.Ix));
  MK_CHECK(out.add("Iy", s.Iy));
  MK_CHECK(out.add("Zx", s.Ix / (h / Term(2))));
  // The flange tips lie farther from the centroid than the back of the web.
  MK_CHECK(out.add("Zy_min", s.Iy / (b - Term(s.x_bar))));
  MK_CHECK(out.add("rx", radius_of_gyration(s.Ix, s.A)));
  MK_CHECK(out.add("ry", radius_of_gyration(s.Iy, s.A)));
  return std::move(out).rounded();
}

// Equal or unequal legs of one thickness; origin at the heel, x along the horizontal leg b,
// y up the vertical leg h, which stands on the horizontal one.
PyResult angle_section_properties(Value b, Value h, Value t) {
  MK_CHECK(positive("b, h and t", {b, h, t}));
  MK_TRY(shorter_leg, min_of(b, h));
  MK_TRY(too_thick, le(shorter_leg, t));
  if (too_thick) return py::value_error("the thickness must be less than both leg lengths");

  std::vector<Value> parts;
  MK_TRY(horizontal_x, b / Term(2));
  MK_TRY(horizontal_y, t / Term(2));
  parts.push_back(rectangle_part(b, t, horizontal_x, horizontal_y));
  MK_TRY(vertical_h, h - Term(t));
  MK_TRY(vertical_x, t / Term(2));
  MK_TRY(vertical_y, t + (h - Term(t)) / 2);
  parts.push_back(rectangle_part(t, vertical_h, vertical_x, vertical_y));
  MK_TRY(s, sum_rectangles(std::move(parts)));

  Outputs out;
  MK_TRY(principal, add_principal_outputs(out, s));
  MK_TRY(p, unpack(principal, 3));
  MK_CHECK(out.add("principal_angle_deg", p[2]));
  MK_CHECK(out.add("r_min", radius_of_gyration(p[1], s.A)));
  return std::move(out).rounded();
}

}  // namespace me
