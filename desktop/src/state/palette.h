#pragma once
// The ten colours of the current theme, built every frame from the App's theme.
#include <imgui.h>

struct Palette {
  ImU32 bg, panel, card, border, text, muted, accent, good, bad, formula_bg;
};

const Palette& palette_of(bool dark);

// The colour with all four components, alpha included, scaled and rounded.
ImU32 scaled(ImU32 colour, float factor);
