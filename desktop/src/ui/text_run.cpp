#include "ui/text_run.h"

#include <cfloat>
#include <cmath>

namespace ui {

SharedTextRun layout_text_run(const FontSet& fonts, FontFamily family, std::string_view text, float size,
                              ImU32 colour) {
  auto run = std::make_shared<TextRun>();
  run->text = std::string(text);
  run->font = fonts.font(family, size);
  run->size = size;
  run->colour = colour;
  if (run->font == nullptr || text.empty()) return run;
  const char* begin = run->text.data();
  run->width = run->font->CalcTextSizeA(size, FLT_MAX, 0.0f, begin, begin + run->text.size()).x;
  // The atlas places every glyph below the top by the face's ascent rounded to pixels.
  run->baseline = std::round(run->font->Ascent) * size / run->font->FontSize;
  return run;
}

}  // namespace ui
