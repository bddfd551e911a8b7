#pragma once
// A laid-out formula: positioned drawing items with an advance width and the extents above
// and below the baseline. Coordinates are the toolkit's logical units, x to the right and
// y downward, with the origin at the left end of the baseline.
#include <variant>
#include <vector>

#include <imgui.h>

#include "ui/font_set.h"
#include "ui/text_run.h"

namespace math {

struct TextItem {
  ui::SharedTextRun run;  // carries its font, size and colour
  ImVec2 top_left;
};
struct RectItem {
  ImVec2 min, max;  // filled
};
struct PolylineItem {
  std::vector<ImVec2> points;  // open, stroked along its centre line
  float width;
};
struct DotItem {
  ImVec2 centre;
  float radius;
};
struct RingItem {
  ImVec2 centre;
  float radius, width;
};
// Only text carries a colour; the shapes take the colour the box is painted in.
using MathItem = std::variant<TextItem, RectItem, PolylineItem, DotItem, RingItem>;

struct MathBox {
  std::vector<MathItem> items;  // painted in order
  float width = 0.0f;
  float ascent = 0.0f;
  float descent = 0.0f;
  bool single_char = false;  // a one-character italic leaf: scripts and accents allow for its slant
};

// The size and style of the node being laid out.
struct MathStyle {
  float size;       // font size of this node
  float base_size;  // size of the whole formula; scripts never shrink below half of it
  bool display;     // display style: formula lines; off in conditions and inside fractions, scripts, limits
};

// What one layout reads: the fonts (held by the caller for the whole layout) and colours.
struct MathContext {
  const ui::FontSet& fonts;
  ImU32 math_colour;   // every text leaf but prose, and the strokes of stretched delimiters
  ImU32 prose_colour;  // prose leaves
};

// Moves the child's items by (dx, dy), appends them to the parent's and grows the parent's
// ascent and descent to hold the child; the parent's width is the caller's to set.
void append_box(MathBox& parent, MathBox child, float dx, float dy);

// Boxes set side by side on one baseline, left to right.
class BoxRow {
 public:
  void place(MathBox part) {
    const float w = part.width;
    append_box(box_, std::move(part), x_, 0.0f);
    x_ += w;
  }
  void skip(float width) { x_ += width; }
  // The row's box, as wide as all that was placed and skipped.
  MathBox finish() {
    box_.width = x_;
    box_.single_char = false;
    return std::move(box_);
  }

 private:
  MathBox box_;
  float x_ = 0.0f;
};

// One level of scripts: 0.71 of the size, but never below half the formula's size.
inline float script_size(const MathStyle& style) {
  const float s = 0.71f * style.size, floor = 0.5f * style.base_size;
  return s > floor ? s : floor;
}

}  // namespace math
