#pragma once
// A form's label beside its unit box. (The unit an explanation writes after a plain number,
// "hoop stress at the bore, MPa", is the engine's stated_unit, units/display_units.h, by the rule
// the figures follow.)
#include <string>
#include <string_view>

// The words without a unit they give in parentheses ("torsional stiffness of the shaft (N*m/rad)",
// "speed (rpm)", "design life (hours)"), for a label that stands beside its own unit box; a hint
// that names units among other words ("forcing frequency (rad/s or rpm)", "module (e.g. 4 mm)")
// stays, as it helps the user type.
std::string without_bracketed_unit(std::string_view words);
