#pragma once
// Numbers inside SVG element templates: coordinates, sizes and opacities.
#include <string>

namespace mk::figures {

// The shortest text that reads back to the same double, never in exponent form and without a
// point for a whole number ("96", "0.25", "11.52").
std::string plain_number(double x);
// The number rounded to `digits` digits after the point ("96.0", "271.4").
std::string fixed_number(double x, int digits);
inline std::string fixed1(double x) { return fixed_number(x, 1); }

}  // namespace mk::figures
