#include "shell/fonts.h"

#include <imgui.h>

#include <type_traits>

static_assert(std::is_same_v<ImWchar, unsigned short>, "glyph ranges are 16-bit codepoints");

namespace {

constexpr FontSource face(FontKey key) { return FontSource{false, key}; }
constexpr FontSource kToolkitDefault{true, FontKey::Sans};

// Latin, combining marks, Greek, punctuation, super- and subscripts, letter-like
// symbols, arrows, mathematical operators, technical symbols and geometric shapes:
// what titles, units and formulas write.
const ImWchar kGlyphRanges[] = {
    0x0020, 0x024F, 0x0300, 0x036F, 0x0370, 0x03FF, 0x2000, 0x206F, 0x2070, 0x209F,
    0x2100, 0x214F, 0x2190, 0x21FF, 0x2200, 0x22FF, 0x2300, 0x23FF, 0x25A0, 0x25FF, 0x2600, 0x263F, 0,
};

void append(std::vector<FontSource>& list, const std::vector<FontSource>& more) {
  list.insert(list.end(), more.begin(), more.end());
}

// Small text is rasterised three times, offset by thirds of a pixel, so that a glyph placed
// between pixels keeps its strokes sharp (the toolkit's default). From formula sizes up a
// third of a pixel no longer shows, and one raster keeps the atlas, its build and its upload
// at start-up to half.
constexpr float kOneRasterFromPixels = 20.0f;
int horizontal_rasters(float size_px) { return size_px < kOneRasterFromPixels ? 3 : 1; }

ImFont* add_source(ImFontAtlas& atlas, const FontSource& source, float size_px, bool merge) {
  ImFontConfig config;
  config.MergeMode = merge;
  config.SizePixels = size_px;
  config.OversampleH = horizontal_rasters(size_px);
  if (source.toolkit_default) {
    config.FontDataOwnedByAtlas = false;
    return atlas.AddFontDefault(&config);
  }
  // The atlas copies font data it is not given to own, and every family at every size
  // adds two to four faces: megabytes copied for nothing. It reads the embedded bytes in
  // place instead: handed over as its own, so it keeps the pointer, and then marked as not
  // its own, so it never frees them.
  config.FontDataOwnedByAtlas = true;
  std::string_view bytes = font_bytes(source.key);
  ImFont* font = atlas.AddFontFromMemoryTTF(const_cast<char*>(bytes.data()), static_cast<int>(bytes.size()),
                                            size_px, &config, kGlyphRanges);
  atlas.ConfigData.back().FontDataOwnedByAtlas = false;
  return font;
}

}  // namespace

ImFont* add_font_family(ImFontAtlas& atlas, FontFamily family, float size_px) {
  ImFont* font = nullptr;
  for (const FontSource& source : family_fonts(family)) {
    ImFont* added = add_source(atlas, source, size_px, font != nullptr);
    if (!font) font = added;
  }
  return font;
}

const unsigned short* font_glyph_ranges() { return kGlyphRanges; }

std::vector<FontSource> family_fonts(FontFamily family) {
  const std::vector<FontSource> proportional = {face(FontKey::Sans), kToolkitDefault};
  std::vector<FontSource> list;
  switch (family) {
    case FontFamily::Proportional:
      return proportional;
    case FontFamily::Monospace:
      return {face(FontKey::Mono), kToolkitDefault, face(FontKey::Sans)};
    case FontFamily::Bold:
      list = {face(FontKey::Bold), face(FontKey::Sans)};
      break;
    case FontFamily::Math:
      list = {face(FontKey::Serif)};
      break;
    case FontFamily::MathItalic:
      list = {face(FontKey::SerifItalic), face(FontKey::Serif)};
      break;
    case FontFamily::MathBold:
      list = {face(FontKey::SerifBold), face(FontKey::Serif)};
      break;
  }
  append(list, proportional);
  return list;
}

FontFamilies install_fonts(ImFontAtlas& atlas, float size_px) {
  atlas.Clear();
  // Rows as many as the glyphs need, not rounded up to a power of two.
  atlas.Flags |= ImFontAtlasFlags_NoPowerOfTwoHeight;
  FontFamilies families = add_font_families(atlas, size_px);
  // The cleared atlas freed the fonts a context may still name as its default.
  if (ImGui::GetCurrentContext() && ImGui::GetIO().Fonts == &atlas) ImGui::GetIO().FontDefault = families.proportional;
  return families;
}

FontFamilies add_font_families(ImFontAtlas& atlas, float size_px) {
  FontFamilies families;
  families.proportional = add_font_family(atlas, FontFamily::Proportional, size_px);
  families.monospace = add_font_family(atlas, FontFamily::Monospace, size_px);
  families.bold = add_font_family(atlas, FontFamily::Bold, size_px);
  families.math = add_font_family(atlas, FontFamily::Math, size_px);
  families.math_it = add_font_family(atlas, FontFamily::MathItalic, size_px);
  families.math_bf = add_font_family(atlas, FontFamily::MathBold, size_px);
  return families;
}
