/*
 * Maps each font key to its registered name and to its embedded bytes, through two switches that
 * must both gain a case when a face is added.
 */
#include "shell/font_data.h"

#include "embed/embed.h"

MK_EMBEDDED(mk_font_sans)
MK_EMBEDDED(mk_font_bold)
MK_EMBEDDED(mk_font_mono)
MK_EMBEDDED(mk_font_serif)
MK_EMBEDDED(mk_font_serif_it)
MK_EMBEDDED(mk_font_serif_bf)

std::string_view font_key_name(FontKey key) {
  switch (key) {
    case FontKey::Sans: return "sans";
    case FontKey::Bold: return "bold";
    case FontKey::Mono: return "mono";
    case FontKey::Serif: return "serif";
    case FontKey::SerifItalic: return "serif-it";
    case FontKey::SerifBold: return "serif-bf";
  }
  // Reached only by a value outside the enumerators.
  return "";
}

std::string_view font_bytes(FontKey key) {
  switch (key) {
    case FontKey::Sans: return mk_font_sans();
    case FontKey::Bold: return mk_font_bold();
    case FontKey::Mono: return mk_font_mono();
    case FontKey::Serif: return mk_font_serif();
    case FontKey::SerifItalic: return mk_font_serif_it();
    case FontKey::SerifBold: return mk_font_serif_bf();
  }
  // An empty view with a null pointer, so a caller can tell it by its size.
  return {};
}
