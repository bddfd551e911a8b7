#pragma once
// The current layout region of the toolkit's window: its width, reserving space in it, and
// painting inside a reserved rectangle.
#include <imgui.h>

#include "ui/painter.h"

namespace ui {

// The width left for content on the current line: up to the pushed text wrap position
// (a card's inner edge) when there is one, else up to the window's content edge.
float available_width();

struct ReservedRect {
  ImVec2 min, max;
  bool visible = false;  // some part of it lies inside the window's visible area
};

// Takes a rectangle of `size` at the cursor of the current window (no interaction) and
// moves the cursor past it.
ReservedRect reserve_rect(ImVec2 size);

// A painter of the current window limited to [min, max] grown by `margin` on every side,
// within the window's clip rectangle, faded by the style's alpha.
Painter region_painter(ImVec2 min, ImVec2 max, float margin);

}  // namespace ui
