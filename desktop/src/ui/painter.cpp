#include "ui/painter.h"

#include <algorithm>
#include <cmath>

namespace ui {

Painter::Painter(ImDrawList& list, ImVec2 clip_min, ImVec2 clip_max, float alpha)
    : list_(list), alpha_(std::clamp(alpha, 0.0f, 1.0f)) {
  list_.PushClipRect(clip_min, clip_max, true);
  clip_ = list_._ClipRectStack.back();
}

Painter::~Painter() { list_.PopClipRect(); }

ImU32 Painter::faded(ImU32 colour) const {
  const auto a = static_cast<float>((colour >> IM_COL32_A_SHIFT) & 0xFF) * alpha_;
  return (colour & ~IM_COL32_A_MASK) | (static_cast<ImU32>(std::lround(a)) << IM_COL32_A_SHIFT);
}

void Painter::text(const TextRun& run, ImVec2 top_left) const {
  if (run.font == nullptr || run.text.empty()) return;
  const ImU32 colour = faded(run.colour);
  if ((colour & IM_COL32_A_MASK) == 0) return;
  const char* begin = run.text.data();
  list_.AddText(run.font, run.size, top_left, colour, begin, begin + run.text.size(), 0.0f, &clip_);
}

void Painter::filled_rect(ImVec2 min, ImVec2 max, ImU32 colour) const {
  list_.AddRectFilled(min, max, faded(colour));
}

void Painter::polyline(std::span<const ImVec2> points, float width, ImU32 colour) const {
  const ImU32 c = faded(colour);
  if (points.size() < 2 || !(width > 0.0f) || (c & IM_COL32_A_MASK) == 0) return;
  list_.AddPolyline(points.data(), static_cast<int>(points.size()), c, ImDrawFlags_None, width);
}

void Painter::filled_circle(ImVec2 centre, float radius, ImU32 colour) const {
  list_.AddCircleFilled(centre, radius, faded(colour));
}

void Painter::circle(ImVec2 centre, float radius, float width, ImU32 colour) const {
  if (!(width > 0.0f)) return;
  list_.AddCircle(centre, radius, faded(colour), 0, width);
}

}  // namespace ui
