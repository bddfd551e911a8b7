#pragma once
// A tube or a hollow cylinder given by one of its diameters (or radii) and its wall ("tube OD 60
// mm, wall 4 mm", "50 mm inner radius and a 30 mm wall"): the other size is the first less or plus
// the wall on each side, d = D - 2 t, D = d + 2 t (b = a + t for radii), and the reading says so.
// A wall too thick for the outer size leaves the inner one empty, with the reason.
#include <cstddef>
#include <optional>

#include "placement/fit_stage.h"

namespace mk::ask {

// The outer and inner size of one body, both diameters or both radii, of a capability that has
// no thickness of its own: what a wall stands between.
struct TubeSizes {
  const InputSpec* outer;
  const InputSpec* inner;
  double walls;  // how many walls lie between the two: 2 across a diameter, 1 along a radius
};
std::optional<TubeSizes> tube_sizes(const MeasureWords& measures, const Procedure& procedure);

// The number at `at`, whose words name a thickness, taken as the wall between an inner and an
// outer size of the capability when one of the two is placed and the other is empty, and the
// capability has no thickness of its own. Gives whether the number was taken so.
bool place_across_wall(FitState& state, std::size_t at);

// Whether a value's words name the outer size of a body ("outside diameter", "OD", "across") while
// the input it is placed on is an inner size ("inner radius" of a thin vessel).
bool outer_size_for_inner(const MeasureWords& measures, const std::vector<ContextWord>& words, const InputSpec& input);

// An inner size placed from the outer one: the wall the capability takes is taken off it (r = D / 2
// - t), and the reading says so; with no wall stated the outer size is no inner one and the input
// is left empty with the reason.
void take_wall_off_outer_sizes(FitState& state);

// The input that is the strand a coil is wound of ("wire diameter"), when the capability has one.
const InputSpec* strand_input(const MeasureWords& measures, const Procedure& procedure);
// The same of the procedure being read, as read once per model.
const InputSpec* strand_input(const FitState& s);

// A coil's mean size placed from its outer or inner size: one strand is taken off or added (D = OD
// - d), and the reading says so; with no strand stated the input is left empty with the reason.
void take_strand_off_sides(FitState& state);

}  // namespace mk::ask
