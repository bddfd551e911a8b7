/*
 * Draws formulas and conditions with ImGui, typeset where a tree can be laid out and as plain text
 * otherwise. Both entry points measure the room and ask the typesetter for lines; an empty list
 * means falling back to text. Each line goes to show_box, which reserves its space and has its
 * items painted there. Items hold positions relative to their box, and the origin is added only
 * while painting.
 */
#include "math/formula_view.h"

#include <algorithm>

#include "json/writer.h"
#include "math/typeset.h"
#include "ui/region.h"

namespace math {
namespace {

constexpr float kPlainSize = 20.0f;
constexpr float kPlainScriptSize = 13.2f;

struct ItemPainter {
  const ui::Painter& painter;
  ImU32 colour;
  ImVec2 o;

  ImVec2 at(ImVec2 p) const { return ImVec2(o.x + p.x, o.y + p.y); }

  void operator()(const TextItem& t) const {
    // An item without a run paints nothing. The run is painted without `colour`, which serves the
    // shapes below.
    if (t.run) painter.text(*t.run, at(t.top_left));
  }
  void operator()(const RectItem& r) const { painter.filled_rect(at(r.min), at(r.max), colour); }
  void operator()(const PolylineItem& p) const {
    std::vector<ImVec2> points;
    points.reserve(p.points.size());
    for (const ImVec2& q : p.points) points.push_back(at(q));
    painter.polyline(points, p.width, colour);
  }
  void operator()(const DotItem& d) const { painter.filled_circle(at(d.centre), d.radius, colour); }
  void operator()(const RingItem& r) const { painter.circle(at(r.centre), r.radius, r.width, colour); }
};

// Reserves the box's room and paints it there, clipped to the room grown by 2.
void show_box(const MathBox& box, float room, float pad, ImU32 colour) {
  // The width is capped at the room, so a wider box is clipped and does not stretch the layout.
  // Ascent 14, descent 4 and pad 2 reserve a height of 22.
  const ui::ReservedRect rect =
      ui::reserve_rect(ImVec2(std::min(box.width, room), box.ascent + box.descent + 2.0f * pad));
  // Tested after reserving, so a box out of view still takes up its space and what follows does
  // not move.
  if (!rect.visible) return;
  const ui::Painter painter = ui::region_painter(rect.min, rect.max, 2.0f);
  // The origin lies on the baseline: with pad 2 and ascent 14 it is 16 below the top.
  paint_math_box(painter, box.items, colour, ImVec2(rect.min.x, rect.min.y + pad + box.ascent));
}

std::string condition_text(const mk::json::Value& condition) {
  if (const std::string* text = condition.as_string()) return *text;
  return mk::json::to_text(condition);
}

}  // namespace

void paint_math_box(const ui::Painter& painter, std::span<const MathItem> items, ImU32 colour, ImVec2 origin) {
  const ItemPainter paint{painter, colour, origin};
  // Items are painted in order, later ones over earlier ones. A new kind of item needs its own
  // overload in ItemPainter for the visit to compile.
  for (const MathItem& item : items) std::visit(paint, item);
}

std::vector<ui::TextSection> plain_run_sections(std::span<const EqRun> runs, ImU32 colour) {
  std::vector<ui::TextSection> sections;
  for (const EqRun& run : runs) {
    ui::TextSection s{run.text, kPlainSize, colour, ui::VerticalAlign::Center, FontFamily::Proportional};
    // The pack reader accepts styles up to 255; those other than 1 and 2 are shown as plain text.
    if (run.style == 1 || run.style == 2) {
      s.size = kPlainScriptSize;
      s.align = run.style == 1 ? ui::VerticalAlign::Top : ui::VerticalAlign::Bottom;
    }
    sections.push_back(std::move(s));
  }
  return sections;
}

void formula_view(const ui::FontSet& fonts, const CapData& cap, ImU32 colour) {
  const float available = ui::available_width();
  // The minimum applies to typesetting only; the plain runs wrap at the width really available.
  const float room = std::max(available, kMinRoom);
  const MathContext cx{fonts, colour, colour};
  // No valid tree, or one that cannot be set in the room: the plain runs, wrapped.
  const std::vector<MathBox> lines =
      cap.math && !check_math_node(*cap.math) ? formula_lines(cx, *cap.math, room) : std::vector<MathBox>{};
  if (lines.empty()) {
    ui::rich_label(fonts, plain_run_sections(cap.eq, colour), available);
    return;
  }
  for (const MathBox& line : lines) show_box(line, room, 2.0f, colour);
}

// Unlike formula_view, this does not run check_math_node itself, so a caller should pass a checked
// tree or null.
void typeset_formula(const ui::FontSet& fonts, ImU32 colour, ImU32 bullet_colour, const MathNode* tree,
                     const mk::json::Value& condition) {
  ImGui::TextColored(ImGui::ColorConvertU32ToFloat4(bullet_colour), "•");
  ImGui::SameLine();
  // Measured after SameLine, so the bullet's width is already taken off.
  const float room = std::max(ui::available_width(), kMinRoom);
  const MathContext cx{fonts, colour, colour};
  // No tree, or one that cannot be set in the room: the condition's text, wrapped.
  const std::vector<MathBox> lines = tree ? condition_lines(cx, *tree, room) : std::vector<MathBox>{};
  if (lines.empty()) {
    // The text is passed as an argument and not as the format, so a percent sign in it is shown as
    // it stands.
    ImGui::TextWrapped("%s", condition_text(condition).c_str());
    return;
  }
  if (lines.size() == 1) {
    show_box(lines[0], room, 1.0f, colour);
    return;
  }
  // The lines of a broken condition stand one under the other, after the bullet.
  ImGui::BeginGroup();
  // Inside the group each new line starts at the group's left edge; without it the second line
  // would fall back to the margin under the bullet.
  for (const MathBox& line : lines) show_box(line, room, 1.0f, colour);
  ImGui::EndGroup();
}

}  // namespace math
