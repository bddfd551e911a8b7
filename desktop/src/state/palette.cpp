/*
 * Supplies the theme's colours from two constant tables and scales packed colours byte by byte.
 */
#include "state/palette.h"

#include <cmath>

const Palette& palette_of(bool dark) {
  // The values follow the order of Palette's fields, bg first and formula_bg last; reordering the
  // fields without these lists would silently swap colours.
  static const Palette kLight{IM_COL32(245, 244, 248, 255), IM_COL32(238, 236, 243, 255),
                              IM_COL32(255, 255, 255, 255), IM_COL32(224, 222, 232, 255),
                              IM_COL32(29, 27, 38, 255),    IM_COL32(107, 104, 120, 255),
                              IM_COL32(224, 48, 111, 255),  IM_COL32(18, 138, 94, 255),
                              IM_COL32(180, 58, 42, 255),   IM_COL32(250, 249, 252, 255)};
  static const Palette kDark{IM_COL32(18, 17, 23, 255),    IM_COL32(23, 22, 29, 255),
                             IM_COL32(29, 28, 37, 255),    IM_COL32(48, 46, 59, 255),
                             IM_COL32(232, 230, 239, 255), IM_COL32(160, 157, 172, 255),
                             IM_COL32(255, 92, 147, 255),  IM_COL32(61, 214, 155, 255),
                             IM_COL32(255, 138, 122, 255), IM_COL32(20, 19, 26, 255)};
  return dark ? kDark : kLight;
}

ImU32 scaled(ImU32 colour, float factor) {
  ImU32 out = 0;
  for (int shift = 0; shift < 32; shift += 8) {
    // A byte of 200 gives 100 at factor 0.5; at factor 2 it is held at 255, or it would spill into
    // the next component. The factor must not be negative.
    const float c = static_cast<float>((colour >> shift) & 0xFFu) * factor;
    out |= static_cast<ImU32>(std::lround(c > 255.0f ? 255.0f : c)) << shift;
  }
  return out;
}
