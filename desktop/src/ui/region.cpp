/*
 * Measures, reserves and paints space through the toolkit's current window, so each call needs one
 * to be current.
 */
#include "ui/region.h"

#include <imgui_internal.h>

namespace ui {

float available_width() {
  ImGuiWindow* window = ImGui::GetCurrentWindow();
  // A negative position means no text wrap is pushed; zero and above are converted by the toolkit.
  if (window->DC.TextWrapPos < 0.0f) return ImGui::GetContentRegionAvail().x;
  return ImGui::CalcWrapWidthForPos(ImGui::GetCursorScreenPos(), window->DC.TextWrapPos);
}

ReservedRect reserve_rect(ImVec2 size) {
  ReservedRect r;
  // Read before Dummy, which moves the cursor.
  r.min = ImGui::GetCursorScreenPos();
  r.max = ImVec2(r.min.x + size.x, r.min.y + size.y);
  ImGui::Dummy(size);
  r.visible = ImGui::IsRectVisible(r.min, r.max);
  return r;
}

Painter region_painter(ImVec2 min, ImVec2 max, float margin) {
  return Painter(*ImGui::GetWindowDrawList(), ImVec2(min.x - margin, min.y - margin),
                 ImVec2(max.x + margin, max.y + margin), ImGui::GetStyle().Alpha);
}

}  // namespace ui
