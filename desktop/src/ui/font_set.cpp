/*
 * Rasterises the font families into an atlas and picks, for a text size, the raster that needs the
 * least scaling. The install functions record each raster with its size in pixels, and font()
 * converts the points it is asked for with the same pixels_per_point_ before it compares.
 */
#include "ui/font_set.h"

#include <cmath>

namespace ui {
namespace {

// Rasters at whole pixel sizes: at fractional ones the thinnest strokes (an underscore)
// fall between the atlas's pixel rows and fade away.
float raster_pixels(float size, float pixels_per_point) { return std::ceil(size * pixels_per_point); }

}  // namespace

void FontSet::add(ImFontAtlas& atlas, FontFamily family, float size) {
  // For example, 21 points at 1.25 pixels per point are 26.25 pixels, rastered at 27.
  const float pixels = raster_pixels(size, pixels_per_point_);
  rasters_.push_back(Raster{family, pixels, add_font_family(atlas, family, pixels)});
}

void FontSet::add_families(float pixels, const FontFamilies& f) {
  const std::pair<FontFamily, ImFont*> fonts[] = {
      {FontFamily::Proportional, f.proportional}, {FontFamily::Monospace, f.monospace},
      {FontFamily::Bold, f.bold},                 {FontFamily::Math, f.math},
      {FontFamily::MathItalic, f.math_it},        {FontFamily::MathBold, f.math_bf}};
  for (const auto& [family, font] : fonts) rasters_.push_back(Raster{family, pixels, font});
}

FontSet FontSet::install_sizes(ImFontAtlas& atlas, std::span<const float> sizes) {
  FontSet set;
  for (std::size_t i = 0; i < sizes.size(); ++i) {
    const float pixels = raster_pixels(sizes[i], 1.0f);
    // The first size goes through install_fonts, which provides the default font; the others are
    // added beside it, so the order of `sizes` matters.
    set.add_families(pixels, i == 0 ? install_fonts(atlas, pixels) : add_font_families(atlas, pixels));
  }
  if (!sizes.empty()) set.interface_size_ = sizes[0];
  return set;
}

FontSet FontSet::install(ImFontAtlas& atlas, float interface_size, float pixels_per_point) {
  FontSet set;
  set.interface_size_ = interface_size;
  // Zero, negative and NaN densities all fail this test and become 1.
  set.pixels_per_point_ = pixels_per_point > 0.0f ? pixels_per_point : 1.0f;
  const float interface_pixels = raster_pixels(interface_size, set.pixels_per_point_);
  set.add_families(interface_pixels, install_fonts(atlas, interface_pixels));
  for (float size : kFormulaRasterSizes) {
    // Bold and monospace are left out: font() serves them at any size from their interface raster.
    for (FontFamily family :
         {FontFamily::Math, FontFamily::MathItalic, FontFamily::MathBold, FontFamily::Proportional}) {
      set.add(atlas, family, size);
    }
  }
  set.add(atlas, FontFamily::Math, kBigOperatorRasterSize);
  return set;
}

ImFont* FontSet::font(FontFamily family, float size) const {
  const float pixels = size * pixels_per_point_;
  // How far a raster must be scaled for this size, as a ratio of at least 1.
  auto stretch = [&](const Raster& r) { return r.pixels > pixels ? r.pixels / pixels : pixels / r.pixels; };
  const Raster* pick = nullptr;
  // Math at 18 points and one pixel per point, in the default set: the rasters of 15, 21 and 31
  // pixels stretch by 1.2, 1.17 and 1.72, so 21 is picked. On a tie the raster added first stays.
  for (const Raster& r : rasters_) {
    if (r.family == family && (!pick || stretch(r) < stretch(*pick))) pick = &r;
  }
  return pick ? pick->font : nullptr;
}

// The set holds plain pointers to fonts of atlas_, so they are valid only as long as this object
// lives.
HeadlessFonts::HeadlessFonts(float interface_size) {
  fonts_ = FontSet::install(atlas_, interface_size);
  atlas_.Build();
}

HeadlessFonts::HeadlessFonts(std::span<const float> sizes) {
  fonts_ = FontSet::install_sizes(atlas_, sizes);
  atlas_.Build();
}

}  // namespace ui
