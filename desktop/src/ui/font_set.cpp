#include "ui/font_set.h"

#include <algorithm>

namespace ui {

FontSet FontSet::install(ImFontAtlas& atlas, std::span<const float> sizes, float pixels_per_point) {
  FontSet set;
  set.pixels_per_point_ = pixels_per_point > 0.0f ? pixels_per_point : 1.0f;
  std::vector<float> pixels;
  for (float size : sizes) pixels.push_back(size * set.pixels_per_point_);
  for (std::size_t i = 0; i < pixels.size(); ++i) {
    const FontFamilies families = i == 0 ? install_fonts(atlas, pixels[i]) : add_font_families(atlas, pixels[i]);
    set.rasters_.emplace_back(pixels[i], families);
  }
  std::sort(set.rasters_.begin(), set.rasters_.end(),
            [](const auto& a, const auto& b) { return a.first < b.first; });
  return set;
}

ImFont* FontSet::font(FontFamily family, float size) const {
  if (rasters_.empty()) return nullptr;
  const float pixels = size * pixels_per_point_;
  auto raster = std::find_if(rasters_.begin(), rasters_.end(), [&](const auto& r) { return r.first >= pixels; });
  const FontFamilies& f = raster == rasters_.end() ? rasters_.back().second : raster->second;
  switch (family) {
    case FontFamily::Proportional:
      return f.proportional;
    case FontFamily::Monospace:
      return f.monospace;
    case FontFamily::Bold:
      return f.bold;
    case FontFamily::Math:
      return f.math;
    case FontFamily::MathItalic:
      return f.math_it;
    case FontFamily::MathBold:
      return f.math_bf;
  }
  return f.proportional;
}

HeadlessFonts::HeadlessFonts(std::span<const float> sizes) {
  fonts_ = FontSet::install(atlas_, sizes);
  atlas_.Build();
}

}  // namespace ui
