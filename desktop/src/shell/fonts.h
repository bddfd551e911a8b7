#pragma once
// The interface's font families: each an ordered fallback list, the first face that has
// a glyph drawing it.
#include <vector>

#include "shell/font_data.h"

struct ImFont;
struct ImFontAtlas;

enum class FontFamily { Proportional, Monospace, Bold, Math, MathItalic, MathBold };

// One entry of a family's list: an embedded face, or the toolkit's own default font.
struct FontSource {
  bool toolkit_default = false;
  FontKey key = FontKey::Sans;
  bool operator==(const FontSource&) const = default;
};

std::vector<FontSource> family_fonts(FontFamily family);

// The codepoints the families carry, as pairs of first and last, ended by 0.
const unsigned short* font_glyph_ranges();

// The toolkit fonts of the families, all at one pixel size.
struct FontFamilies {
  ImFont* proportional = nullptr;  // also the atlas's default font
  ImFont* monospace = nullptr;
  ImFont* bold = nullptr;
  ImFont* math = nullptr;
  ImFont* math_it = nullptr;
  ImFont* math_bf = nullptr;
};

// Replaces the atlas's fonts with the families, rebuilt from the toolkit's defaults each
// time; the faces are referenced, never copied. The proportional family becomes the
// default font. The renderer backend must rebuild its font texture afterwards.
FontFamilies install_fonts(ImFontAtlas& atlas, float size_px);

// Adds one family at a pixel size to what the atlas holds; its first font.
ImFont* add_font_family(ImFontAtlas& atlas, FontFamily family, float size_px);

// Adds the families at one more pixel size to what the atlas holds (text styles and
// formulas of other sizes draw sharper from fonts rasterised at their own size).
FontFamilies add_font_families(ImFontAtlas& atlas, float size_px);
