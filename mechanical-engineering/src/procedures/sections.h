// Section properties. The standard shapes take their dimensions as SI floats in metres and
// answer in SI; the polygon and composite sections take matrix rows of plain numbers in
// millimetres and answer plain numbers in millimetre units.
#pragma once

#include "procedures/runtime.h"

namespace me {

PyResult rectangular_section_properties(Value b, Value h);
PyResult circular_section_properties(Value d);
PyResult hollow_rectangular_section_properties(Value B, Value H, Value t);
PyResult hollow_circular_section_properties(Value D, Value d);

// Shapes made of rectangles, summed by the parallel-axis theorem.
PyResult i_section_properties(Value b, Value h, Value tf, Value tw);
PyResult t_section_properties(Value bf, Value tf, Value h, Value tw);
PyResult channel_section_properties(Value b, Value h, Value tf, Value tw);
PyResult angle_section_properties(Value b, Value h, Value t);

// One row "x y" per vertex, in either sense; 3 to 60 distinct vertices of a simple polygon.
PyResult polygon_section_properties(Value vertices);
// One row "b h xc yc" per rectangle; 1 to 20 rectangles that may touch but not overlap.
PyResult composite_section_properties(Value rects);

}  // namespace me
