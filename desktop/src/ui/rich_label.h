#pragma once
// Rich labels: one text made of sections, each with its own font family, size, colour and
// vertical alignment on its line, wrapped at a width.
#include <span>
#include <string>
#include <vector>

#include <imgui.h>

#include "ui/text_run.h"

namespace ui {

enum class VerticalAlign { Top, Center, Bottom };

struct TextSection {
  std::string text;
  float size = 14.0f;
  ImU32 colour = IM_COL32_WHITE;
  VerticalAlign align = VerticalAlign::Center;
  FontFamily family = FontFamily::Proportional;
};

struct PlacedRun {
  SharedTextRun run;
  ImVec2 top_left;  // relative to the label's top-left corner
};

struct RichTextLayout {
  std::vector<PlacedRun> runs;
  ImVec2 size{0.0f, 0.0f};
  int lines = 0;
};

// Lays the sections out in rows no wider than `wrap_width`: rows break after blanks, and
// inside a word only when the word alone is wider than a row; a line feed always breaks.
// Each row is as tall as its largest section; a section sits at the row's top, middle or
// bottom by its alignment.
RichTextLayout layout_rich_text(const FontSet& fonts, std::span<const TextSection> sections, float wrap_width);

// Draws the laid-out sections at the current window's cursor and reserves their space;
// true while the pointer is over the label.
bool rich_label(const FontSet& fonts, std::span<const TextSection> sections, float wrap_width);

// A plain label in one family at any size and colour (headings, titles, value texts),
// wrapped at `wrap_width`; true while the pointer is over it.
bool sized_label(const FontSet& fonts, std::string text, FontFamily family, float size, ImU32 colour,
                 float wrap_width);

}  // namespace ui
