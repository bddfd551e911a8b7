#pragma once
// Numbers inside SVG element templates: coordinates, sizes and opacities.
#include <string>

namespace mk::figures {

// The number rounded to `digits` digits after the point ("96.0", "271.4"); a number too long
// for that is written as num::plain_decimal writes it.
std::string fixed_number(double x, int digits);
inline std::string fixed1(double x) { return fixed_number(x, 1); }

}  // namespace mk::figures
