// The open capability page: its heading, the computation's state and the answer's values.
// The form and the answer's cards draw into the same column.
#include <algorithm>
#include <string>

#include "app/views.h"
#include "app/widgets.h"

namespace {

// Draws a capability page as a column of cards: the heading, the state of the computation with its
// values, and the figures if there are any. capability_page_view reads everything from the
// CapabilityPage and changes nothing in it. Each Card lives in its own block, because the end of
// its scope closes it before the next gap or card is drawn.
void heading(App& app, const CapabilityPage& page, const Palette& palette) {
  if (!page.topic.empty()) label(app.fonts, page.topic, role_size::kSmallHeading, palette.muted, FontFamily::Bold);
  label(app.fonts, page.title, role_size::kPageTitle, palette.text, FontFamily::Bold);
  if (page.cap && !page.cap->purpose.empty()) label(app.fonts, page.cap->purpose, role_size::kBody, palette.muted);
}

// Writes each row as one line, such as "x = 5 m", and leaves out the space after the number when
// there is no unit.
void value_rows(App& app, const ComputeResult& result, const Palette& palette) {
  for (const ValueRow& row : result.rows) {
    std::string line = row.name + " = " + row.text;
    if (!row.unit.empty()) line += " " + row.unit;
    label(app.fonts, line, role_size::kValue, palette.text, FontFamily::Bold);
    if (!row.meaning.empty()) label(app.fonts, row.meaning, role_size::kSmall, palette.muted);
  }
}

void answer(App& app, const CapabilityPage& page, const Palette& palette) {
  // The busy line does not replace an earlier result: both show while a new computation runs. "Not
  // computed yet." needs an idle page with no result.
  if (page.busy) label(app.fonts, "Computing\u2026", role_size::kBody, palette.muted);
  if (!page.result) {
    if (!page.busy) label(app.fonts, "Not computed yet.", role_size::kBody, palette.muted);
    return;
  }
  const ComputeResult& result = *page.result;
  label(app.fonts, result.solved ? "Answer" : result.outcome, role_size::kCardHeading,
        result.solved ? palette.good : palette.bad, FontFamily::Bold);
  if (!result.message.empty() && !result.solved) label(app.fonts, result.message, role_size::kBody, palette.text);
  // Not tied to success: rows that come with an unsolved result are listed under its message.
  value_rows(app, result, palette);
}

void figures(App& app, const CapabilityPage& page, const Palette& palette, float width) {
  for (const PageFigure& f : page.figures) {
    label(app.fonts, f.figure.title, role_size::kFigureTitle, palette.text, FontFamily::Bold);
    // The width test also protects the division below from a texture of zero width.
    if (f.texture && f.texture->width > 0.0f) {
      // Drawn at scale 2: shown at half its pixels, narrowed to the column.
      const float shown = std::min(f.texture->width / 2.0f, width);
      // Keeps the proportions: a 1200 by 800 texture in a column of 500 is shown min(600, 500) =
      // 500 wide and 800 * 500 / 1200 = 333 high.
      const float h = f.texture->height * shown / f.texture->width;
      ImGui::Image(f.texture->id, ImVec2(shown, h));
    } else {
      label(app.fonts, "This figure could not be drawn.", role_size::kSmall, palette.muted);
    }
    if (!f.figure.caption.empty()) label(app.fonts, f.figure.caption, role_size::kSmall, palette.muted);
  }
}

}  // namespace

void capability_page_view(App& app, CapabilityPage& page, const Palette& palette, float width) {
  {
    Card card(width, palette.card, palette.border);
    heading(app, page, palette);
  }
  ImGui::Dummy(ImVec2(0.0f, 10.0f));
  {
    Card card(width, palette.card, palette.border);
    answer(app, page, palette);
  }
  if (!page.figures.empty()) {
    ImGui::Dummy(ImVec2(0.0f, 10.0f));
    Card card(width, palette.card, palette.border);
    // The figures get the card's inner width, not the column's, so that they stay within its
    // padding.
    figures(app, page, palette, card.inner_width());
  }
}
