#pragma once
// A painter over one of the toolkit's draw lists, limited to a clip rectangle: text runs,
// filled rectangles, open stroked paths, filled circles and circle outlines.
#include <span>

#include <imgui.h>

#include "ui/text_run.h"

namespace ui {

class Painter {
 public:
  // Paints into `list` inside the rectangle [clip_min, clip_max] intersected with the list's
  // current clip rectangle; `alpha` fades every colour (the toolkit's style alpha in a window).
  Painter(ImDrawList& list, ImVec2 clip_min, ImVec2 clip_max, float alpha = 1.0f);
  ~Painter();
  Painter(const Painter&) = delete;
  Painter& operator=(const Painter&) = delete;

  // The run in its own font, size and colour with its top-left corner at `top_left`.
  void text(const TextRun& run, ImVec2 top_left) const;
  void filled_rect(ImVec2 min, ImVec2 max, ImU32 colour) const;
  // An open path stroked along its centre line, with rounded sharp corners; a width of 0
  // or less draws nothing.
  void polyline(std::span<const ImVec2> points, float width, ImU32 colour) const;
  void filled_circle(ImVec2 centre, float radius, ImU32 colour) const;
  void circle(ImVec2 centre, float radius, float width, ImU32 colour) const;

  // The clip rectangle in force (the intersection).
  ImVec4 clip() const { return clip_; }

 private:
  ImU32 faded(ImU32 colour) const;

  ImDrawList& list_;
  ImVec4 clip_;
  float alpha_;
};

}  // namespace ui
