#pragma once
// The unit of a quantity whose kind has none but whose words name one: the model gives such
// inputs and outputs as plain numbers in a fixed display unit ("hoop stress at the bore, MPa",
// "segment lengths in mm (a list)", "eps_x, microstrain"), and an explanation writes that unit
// after the value as it writes an SI unit.
#include <string>
#include <string_view>

// The unit named in a meaning after " in " or ", " as a whole word; empty when it names none
// ("coefficient of friction", "ranges (in the history's unit)").
std::string unit_named_in(std::string_view meaning);

// The words without a unit they give in parentheses ("torsional stiffness of the shaft (N*m/rad)",
// "speed (rpm)", "design life (hours)"), for a label that stands beside its own unit box; a hint
// that names units among other words ("forcing frequency (rad/s or rpm)", "module (e.g. 4 mm)")
// stays, as it helps the user type.
std::string without_bracketed_unit(std::string_view words);
