// Solid and hollow rectangles and circles. Each procedure checks its dimensions, evaluates
// its formulas one runtime operation at a time in the grouping written, and rounds its
// outputs last. Whole-number constants are Ints, so `b * pow(h, 3) / 12` divides by the
// Int 12.
#include "procedures/sections.h"

#include <utility>

#include "procedures/outputs.h"
#include "procedures/section_core.h"
#include "procedures/steps.h"
#include "procedures/term.h"

namespace me {
namespace {

// A, Ix and Iy of a section symmetric about both axes, whose outline is a B by H
// rectangle, then the elastic moduli to its outer faces and the radii of gyration.
Status add_rectangular_outline_outputs(Outputs& out, const Value& A, const Value& Ix, const Value& Iy,
                                       const Value& B, const Value& H) {
  MK_CHECK(out.add("A", A));
  MK_CHECK(out.add("Ix", Ix));
  MK_CHECK(out.add("Iy", Iy));
  MK_CHECK(out.add("Zx", Ix / (H / 2)));
  MK_CHECK(out.add("Zy", Iy / (B / 2)));
  MK_CHECK(out.add("rx", radius_of_gyration(Ix, A)));
  MK_CHECK(out.add("ry", radius_of_gyration(Iy, A)));
  return {};
}

}  // namespace

PyResult rectangular_section_properties(Value b, Value h) {
  MK_CHECK(positive("b and h", {b, h}));

  MK_TRY(A, Term(b) * h);
  MK_TRY(Ix, b * pow(h, 3) / 12);
  MK_TRY(Iy, h * pow(b, 3) / 12);

  // The moduli are the second moments over the distance to the extreme fibre.
  Outputs out;
  MK_CHECK(add_rectangular_outline_outputs(out, A, Ix, Iy, b, h));
  // The polar moment about the centroid, not the torsion constant of a rectangle.
  MK_CHECK(out.add("J_polar", Term(Ix) + Iy));
  return std::move(out).rounded();
}

PyResult circular_section_properties(Value d) {
  MK_CHECK(positive("the diameter d", {d}));

  MK_TRY(A, kPi * d * d / 4);
  MK_TRY(I, kPi * pow(d, 4) / 64);

  Outputs out;
  MK_CHECK(out.add("A", A));
  MK_CHECK(out.add("I", I));
  MK_CHECK(out.add("J", 2 * Term(I)));
  MK_CHECK(out.add("Z", I / (d / 2)));
  MK_CHECK(out.add("Zp", pow(d, 3) / 6));
  MK_CHECK(out.add("r", d / Term(4)));
  return std::move(out).rounded();
}

// The outer rectangle less the inner one, both centred on the same axes, square corners.
PyResult hollow_rectangular_section_properties(Value B, Value H, Value t) {
  MK_CHECK(positive("B, H and t", {B, H, t}));
  MK_TRY(two_t, 2 * Term(t));
  MK_TRY(smaller_side, min_of(B, H));
  MK_TRY(too_thick, le(smaller_side, two_t));
  if (too_thick)
    return py::value_error("the wall thickness must be less than half the smaller outer dimension");

  MK_TRY(b, B - 2 * Term(t));
  MK_TRY(h, H - 2 * Term(t));
  MK_TRY(A, Term(B) * H - Term(b) * h);
  MK_TRY(Ix, (B * pow(H, 3) - b * pow(h, 3)) / 12);
  MK_TRY(Iy, (H * pow(B, 3) - h * pow(b, 3)) / 12);
  // The plastic modulus about x: the two rectangles' (b h^2)/4, without a power.
  MK_TRY(Zpx, (Term(B) * H * H - Term(b) * h * h) / 4);

  Outputs out;
  MK_CHECK(add_rectangular_outline_outputs(out, A, Ix, Iy, B, H));
  MK_CHECK(out.add("Zpx", Zpx));
  return std::move(out).rounded();
}

// An inner diameter of zero is the solid circle.
PyResult hollow_circular_section_properties(Value D, Value d) {
  MK_CHECK(positive("the outer diameter D", {D}));
  MK_CHECK(non_negative("the inner diameter d", {d}));
  MK_TRY(no_wall, le(D, d));
  if (no_wall) return py::value_error("the inner diameter must be smaller than the outer diameter");

  MK_TRY(A, kPi * (Term(D) * D - Term(d) * d) / 4);
  MK_TRY(I, kPi * (pow(D, 4) - pow(d, 4)) / 64);

  Outputs out;
  MK_CHECK(out.add("A", A));
  MK_CHECK(out.add("I", I));
  MK_CHECK(out.add("J", 2 * Term(I)));
  MK_CHECK(out.add("Z", I / (D / 2)));
  MK_CHECK(out.add("Zp", (pow(D, 3) - pow(d, 3)) / 6));
  // sqrt(I / A) in closed form, without A.
  MK_CHECK(out.add("r", sqrt(Term(D) * D + Term(d) * d) / 4));
  return std::move(out).rounded();
}

}  // namespace me
