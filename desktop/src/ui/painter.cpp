/*
 * Draws text, rectangles, lines and circles into an ImGui draw list, inside a clip rectangle and
 * at a common opacity. The constructor pushes the clip and the destructor pops it, so painters on
 * one list must end in the reverse order of their creation.
 */
#include "ui/painter.h"

#include <algorithm>
#include <cmath>

namespace ui {

Painter::Painter(ImDrawList& list, ImVec2 clip_min, ImVec2 clip_max, float alpha)
    : list_(list), alpha_(std::clamp(alpha, 0.0f, 1.0f)) {
  list_.PushClipRect(clip_min, clip_max, true);
  // The top of the stack is the given rectangle already cut by the one around it; text() passes it
  // on as its fine clip.
  clip_ = list_._ClipRectStack.back();
}

Painter::~Painter() { list_.PopClipRect(); }

ImU32 Painter::faded(ImU32 colour) const {
  // Only alpha changes: 200 at an opacity of 0.5 becomes 100.
  const auto a = static_cast<float>((colour >> IM_COL32_A_SHIFT) & 0xFF) * alpha_;
  return (colour & ~IM_COL32_A_MASK) | (static_cast<ImU32>(std::lround(a)) << IM_COL32_A_SHIFT);
}

void Painter::text(const TextRun& run, ImVec2 top_left) const {
  if (run.font == nullptr || run.text.empty()) return;
  const ImU32 colour = faded(run.colour);
  if ((colour & IM_COL32_A_MASK) == 0) return;
  const char* begin = run.text.data();
  // The end pointer is given, so the text needs no terminating zero; a wrap width of 0 means no
  // wrapping.
  list_.AddText(run.font, run.size, top_left, colour, begin, begin + run.text.size(), 0.0f, &clip_);
}

void Painter::filled_rect(ImVec2 min, ImVec2 max, ImU32 colour) const {
  list_.AddRectFilled(min, max, faded(colour));
}

namespace {

// A corner sharper than 60 degrees: a mitred join there would stick out far past the point
// (the tip of a root sign, the point of an angle bracket).
bool sharp_corner(ImVec2 before, ImVec2 at, ImVec2 after) {
  const ImVec2 u(before.x - at.x, before.y - at.y), v(after.x - at.x, after.y - at.y);
  const float lu = std::hypot(u.x, u.y), lv = std::hypot(v.x, v.y);
  // Two equal points give no direction, and dividing by their distance would be a division by
  // zero.
  if (lu == 0.0f || lv == 0.0f) return false;
  // The cosine of the angle between the two arms: −1 for a straight line, 0 for a right angle,
  // above 0.5 below 60 degrees.
  return (u.x * v.x + u.y * v.y) / (lu * lv) > 0.5f;
}

}  // namespace

void Painter::polyline(std::span<const ImVec2> points, float width, ImU32 colour) const {
  const ImU32 c = faded(colour);
  // Written as a negation so that a NaN width is refused too.
  if (points.size() < 2 || !(width > 0.0f) || (c & IM_COL32_A_MASK) == 0) return;
  // Gentle turns are mitred; at sharp corners the path is cut and the corner rounded.
  std::size_t start = 0;
  for (std::size_t i = 1; i + 1 < points.size(); ++i) {
    if (!sharp_corner(points[i - 1], points[i], points[i + 1])) continue;
    // The corner point ends this piece and starts the next: of five points with a sharp corner at
    // index 2, this draws 0 to 2 and the last call 2 to 4. The disc, as wide as the line, fills
    // the join.
    list_.AddPolyline(points.data() + start, static_cast<int>(i - start + 1), c, ImDrawFlags_None, width);
    list_.AddCircleFilled(points[i], width / 2.0f, c);
    start = i;
  }
  list_.AddPolyline(points.data() + start, static_cast<int>(points.size() - start), c, ImDrawFlags_None, width);
}

void Painter::filled_circle(ImVec2 centre, float radius, ImU32 colour) const {
  list_.AddCircleFilled(centre, radius, faded(colour));
}

void Painter::circle(ImVec2 centre, float radius, float width, ImU32 colour) const {
  if (!(width > 0.0f)) return;
  // A segment count of 0 lets ImGui choose it from the radius.
  list_.AddCircle(centre, radius, faded(colour), 0, width);
}

}  // namespace ui
