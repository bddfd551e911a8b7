// What every section made of rectangles shares: the sums of the parallel-axis theorem over
// a set of axis-parallel rectangles, and the principal axes of centroidal second moments.
// Neither rounds its results; the calling procedure does.
#pragma once

#include <cstddef>
#include <vector>

#include "procedures/outputs.h"
#include "procedures/term.h"

namespace me {

// A rectangle part: the Tuple (1, b, h, xc, yc), b wide along x, h high along y, centred
// at (xc, yc), with the Int 1 as the weight of its area.
Value rectangle_part(Value b, Value h, Value xc, Value yc);

// The Tuple (A, x_bar, y_bar, Ix, Iy, Ixy) of an iterable of parts (weight, b, h, xc, yc):
// the area, the centroid, and the second moments and product of area about the centroid.
// Every sum is exactly rounded, so the order of the parts changes nothing. A part of
// other than five items is the Value error "unpack"; a summed area that is not positive
// is "the section has no positive area".
PyResult rectangle_set_properties(const Value& parts);

// The same six properties of a list of rectangle parts, by name.
struct CentroidalProperties {
  Value A, x_bar, y_bar, Ix, Iy, Ixy;
};
py::Result<CentroidalProperties> sum_rectangles(std::vector<Value> parts);

// The Tuple (I1, I2, angle): the major and minor principal second moments of centroidal
// Ix, Iy, Ixy, and the angle in degrees, in (-90, 90], from x to the major axis.
PyResult principal_axes(const Value& Ix, const Value& Iy, const Value& Ixy);

// Adds A, x_bar, y_bar, Ix, Iy, Ixy and the principal I1 and I2 to out, in that order, and
// answers the Tuple (I1, I2, angle) of principal_axes for what a section adds after them.
PyResult add_principal_outputs(Outputs& out, const CentroidalProperties& s);

// The radius of gyration sqrt(I / A).
Term radius_of_gyration(const Term& I, const Term& A);

// min(a, b): b replaces a only when b < a, so the first of two equal values stays.
Term min_of(const Term& a, const Term& b);

}  // namespace me
