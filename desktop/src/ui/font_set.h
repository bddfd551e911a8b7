#pragma once
// The font set for the current pixels-per-point: the program's font families rasterised at
// one or more pixel sizes in one atlas. Text of any size is laid out and drawn with the
// raster nearest above it, so glyphs are shrunk rather than blown up.
#include <span>
#include <utility>
#include <vector>

#include <imgui.h>

#include "shell/fonts.h"

namespace ui {

// The raster sizes (in points) formulas read well at: scripts, conditions, main formulas
// and the enlarged big operators.
inline constexpr float kFormulaRasterSizes[] = {13.0f, 16.0f, 21.0f, 31.0f};

class FontSet {
 public:
  FontSet() = default;

  // Replaces the atlas's fonts with the families at each size (in points) times the pixels
  // per point; the first size's proportional family becomes the default font. The caller
  // builds the atlas (or lets the renderer backend do it) before text is measured.
  static FontSet install(ImFontAtlas& atlas, std::span<const float> sizes, float pixels_per_point = 1.0f);

  // The family's font for text of `size` points; nullptr when the set is empty.
  ImFont* font(FontFamily family, float size) const;
  float pixels_per_point() const { return pixels_per_point_; }
  bool empty() const { return rasters_.empty(); }

 private:
  std::vector<std::pair<float, FontFamilies>> rasters_;  // pixel size and its families, ascending
  float pixels_per_point_ = 1.0f;
};

// A font set of its own, with no window and no toolkit context: for laying formulas out in
// the self-test, the tests and the benchmarks. The atlas is built when this returns.
class HeadlessFonts {
 public:
  explicit HeadlessFonts(std::span<const float> sizes = kFormulaRasterSizes);
  HeadlessFonts(const HeadlessFonts&) = delete;
  HeadlessFonts& operator=(const HeadlessFonts&) = delete;

  const FontSet& fonts() const { return fonts_; }
  ImFontAtlas& atlas() { return atlas_; }

 private:
  ImFontAtlas atlas_;
  FontSet fonts_;
};

}  // namespace ui
