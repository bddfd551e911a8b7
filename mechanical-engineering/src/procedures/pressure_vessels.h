// Pressure vessels and rotating parts: thin-walled vessels, thick-walled cylinders by the
// Lame equations, shrink fits and spinning disks. Inputs are SI floats (Pa, m, kg/m^3,
// rad/s); stresses come out in MPa.
#pragma once

#include "procedures/runtime.h"

namespace me {

// shape: "cylinder", or anything else for a sphere.
PyResult thin_walled_pressure_vessel(Value p, Value r, Value t, Value shape);
// ri 0.0 selects the solid disk.
PyResult rotating_disk_stresses(Value rho, Value omega, Value nu, Value ro, Value ri);
// r None evaluates at the bore.
PyResult thick_walled_cylinder(Value pi, Value po, Value a, Value b, Value r);
// ri 0.0 selects a solid shaft.
PyResult shrink_fit_pressure(Value delta, Value R, Value ro, Value E, Value ri);

}  // namespace me
