#pragma once
// The font set for the current pixels-per-point: the program's font families rasterised in
// one atlas: every family at the interface's text size, and the families formulas use at
// the size main formulas are set in. Text of any size is laid out and drawn with the
// family's raster nearest to it (by ratio), so glyphs are scaled as little as can be.
#include <span>
#include <vector>

#include <imgui.h>

#include "shell/fonts.h"

namespace ui {

// Rasters (in points) of the formula families (the three math faces and prose) beside the
// interface's, which serves scripts and conditions; and of the math family alone, for
// enlarged operators. Every raster of every family costs atlas room, so there are few.
inline constexpr float kFormulaRasterSizes[] = {21.0f};
inline constexpr float kBigOperatorRasterSize = 31.0f;
inline constexpr float kInterfaceTextSize = 14.5f;

class FontSet {
 public:
  FontSet() = default;

  // Replaces the atlas's fonts: every family at `interface_size` points (its proportional
  // family the default font), then the formula rasters; sizes in points times the pixels
  // per point. The caller builds the atlas (or lets the renderer backend do it) before any
  // text is measured.
  static FontSet install(ImFontAtlas& atlas, float interface_size = kInterfaceTextSize,
                         float pixels_per_point = 1.0f);

  // Every family at each of `sizes` (points, at one pixel per point), the first size's
  // proportional family the default font: where only measures matter, one or two rasters
  // do (measures do not depend on the raster), and they are quicker to build.
  static FontSet install_sizes(ImFontAtlas& atlas, std::span<const float> sizes);

  // The family's font for text of `size` points; nullptr when the set is empty.
  ImFont* font(FontFamily family, float size) const;
  // The family's font at the interface size (for labels and headings).
  ImFont* interface_font(FontFamily family) const { return font(family, interface_size_); }
  float interface_size() const { return interface_size_; }
  float pixels_per_point() const { return pixels_per_point_; }
  bool empty() const { return rasters_.empty(); }

 private:
  struct Raster {
    FontFamily family;
    float pixels;
    ImFont* font;
  };
  void add(ImFontAtlas& atlas, FontFamily family, float size);
  void add_families(float pixels, const FontFamilies& families);

  std::vector<Raster> rasters_;
  float interface_size_ = kInterfaceTextSize;
  float pixels_per_point_ = 1.0f;
};

// A font set of its own, with no window and no toolkit context: for laying formulas out in
// the self-test, the tests and the benchmarks. The atlas is built when this returns.
class HeadlessFonts {
 public:
  explicit HeadlessFonts(float interface_size = kInterfaceTextSize);
  // Every family at each of `sizes` only (see FontSet::install_sizes).
  explicit HeadlessFonts(std::span<const float> sizes);
  HeadlessFonts(const HeadlessFonts&) = delete;
  HeadlessFonts& operator=(const HeadlessFonts&) = delete;

  const FontSet& fonts() const { return fonts_; }
  ImFontAtlas& atlas() { return atlas_; }

 private:
  ImFontAtlas atlas_;
  FontSet fonts_;
};

}  // namespace ui
