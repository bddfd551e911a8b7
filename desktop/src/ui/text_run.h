#pragma once
// Single-line text runs: a text laid out in one font family at one size and colour, with
// the measures a layout needs. A run is immutable once made and shared by reference count,
// so whatever was laid out may be drawn later, after the fonts are no longer in use.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <imgui.h>

#include "ui/font_set.h"

namespace ui {

struct TextRun {
  std::string text;
  ImFont* font = nullptr;  // nullptr when the font set was empty: nothing is drawn
  float size = 0.0f;       // in points
  ImU32 colour = 0;
  float width = 0.0f;      // advance width of the whole run
  // Distance from the run's top to the baseline of its first glyph; none without glyphs.
  std::optional<float> baseline;
};

using SharedTextRun = std::shared_ptr<const TextRun>;

// Lays `text` out on one line, without wrapping.
SharedTextRun layout_text_run(const FontSet& fonts, FontFamily family, std::string_view text, float size,
                              ImU32 colour);

}  // namespace ui
