#pragma once
// Fitting formulas to the room they get, and the windowless check of a tree.
#include <vector>

#include "math/layout.h"
#include "util/or_error.h"

namespace math {

inline constexpr float kFormulaSize = 21.0f;     // main formulas, in display style
inline constexpr float kConditionSize = 15.5f;   // conditions, in text style
inline constexpr float kMinFormulaScale = 0.7f;  // a formula line shrinks no further
inline constexpr float kMinConditionSize = 0.75f * kConditionSize;
inline constexpr float kMinRoom = 80.0f;         // less room than this counts as this

// The main formula in lines no wider than `room`. A formula too wide is broken at its
// spaces of an em or more into segments, the segments are packed into lines an em apart,
// and a line too wide is shrunk, never below 70 % of the formula size. A line still too
// wide is broken again at its relations and operators, inside brackets too (a continued
// line starts with the operator; each line draws its part of a bracket), each new line
// shrunk if it must be. Nothing is ever cut: when even that
// leaves a piece wider than the room, the result is empty and the formula is to be shown
// as its text, wrapped.
std::vector<MathBox> formula_lines(const MathContext& cx, const MathNode& tree, float room);

// A condition at its size, shrunk to fit `room` but never below three quarters of it;
// still too wide, it is broken at its relations, operators and wide spaces as a formula
// line is; empty when that does not fit either (the condition is then shown as its text).
std::vector<MathBox> condition_lines(const MathContext& cx, const MathNode& tree, float room);

struct TypesetMeasure {
  float width, ascent, descent;
};

// Checks a tree and lays it out at `size` in display style; a tree that fails the check
// gives the check's text, and a box that is empty or not finite says so with its measures.
mk::OrError<TypesetMeasure> check_typeset(const ui::FontSet& fonts, const MathNode& tree, float size);

}  // namespace math
