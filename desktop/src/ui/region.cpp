#include "ui/region.h"

namespace ui {

float available_width() { return ImGui::GetContentRegionAvail().x; }

ReservedRect reserve_rect(ImVec2 size) {
  ReservedRect r;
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
