#pragma once
// Formulas on screen: the main formula of a capability (typeset in lines, or its plain runs
// where it has no valid tree) and one condition row (typeset, or its text). Both draw into
// the current window of the toolkit every frame and keep nothing between frames.
#include <span>
#include <vector>

#include "data/model_pack.h"
#include "math/formula_tree.h"
#include "math/math_box.h"
#include "ui/painter.h"
#include "ui/rich_label.h"

namespace math {

// Paints the items with the box's baseline starting at `origin`; shapes take `colour`,
// text keeps the colour it was laid out in.
void paint_math_box(const ui::Painter& painter, std::span<const MathItem> items, ImU32 colour, ImVec2 origin);

// The plain runs as rich-label sections: plain at 20 centred on the line, raised and
// lowered runs at 13.2 at the line's top and bottom.
std::vector<ui::TextSection> plain_run_sections(std::span<const EqRun> runs, ImU32 colour);

// The capability's main formula across the full available width.
void formula_view(const ui::FontSet& fonts, const CapData& cap, ImU32 colour);

// One condition row: a bullet, then the condition typeset from `tree` (nullptr when it has
// none or it failed the check) or else its text.
void typeset_formula(const ui::FontSet& fonts, ImU32 colour, ImU32 bullet_colour, const MathNode* tree,
                     const mk::json::Value& condition);

}  // namespace math
