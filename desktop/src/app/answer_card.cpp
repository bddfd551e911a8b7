// The answer card: the outcome's caption, then the values or the engine's message.
#include <string>
#include <vector>

#include "app/keyboard.h"
#include "app/page_cards.h"
#include "app/widgets.h"
#include "ui/rich_label.h"
#include "units/unit.h"
#include "util/join.h"

namespace {

// Draws a compute result from top to bottom at the ImGui cursor. answer_view writes the caption,
// then either stops after the failure message or gives each value its own shaded Card through
// answer_value_row, which adds the copy button. The drawing code moves one shared cursor, so
// positions saved before a jump have to be restored after it. The height that answer_view returns
// lets the page scroll the first value into view.
const ImVec2 kValueMargin{12.0f, 8.0f};
constexpr float kCopyButtonRoom = 60.0f;
constexpr float kSymbolSize = 17.0f;
constexpr float kUnitSize = 16.0f;

// The row index goes on the ID stack because each row's button has the same label, and ImGui would
// otherwise give them one ID.
void copy_digits_button(const ValueRow& row, int index) {
  ImGui::PushID(index);
  bool copy = ImGui::SmallButton("Copy");
  // keyboard_control() stands first so that it still runs when the mouse has already pressed the
  // button; the other order would short-circuit past it.
  copy = keyboard_control() || copy;
  if (copy) ImGui::SetClipboardText(copied_text(row).c_str());
  if (ImGui::IsItemHovered()) ImGui::SetTooltip("Copy every digit");
  ImGui::PopID();
}

void answer_value_row(const ui::FontSet& fonts, const ValueRow& row, int index, const Palette& palette) {
  using ui::TextSection;
  using ui::VerticalAlign;
  std::vector<TextSection> sections{
      {row.name, kSymbolSize, palette.accent, VerticalAlign::Bottom, FontFamily::Monospace},
      {" = ", kSymbolSize, palette.muted, VerticalAlign::Bottom, FontFamily::Monospace},
      {shown_value(row.text), role_size::kValue, palette.text, VerticalAlign::Bottom, FontFamily::Bold},
  };
  if (std::string unit = mk::unit_suffix(row.unit); !unit.empty()) {
    sections.push_back({std::move(unit), kUnitSize, palette.text, VerticalAlign::Bottom, FontFamily::Proportional});
  }
  const float available = wrap_width();
  const float line_top = ImGui::GetCursorPosY();
  const float left = ImGui::GetCursorPosX();
  // The text leaves 60 units free for the button: 300 available gives 240, while 40 available is
  // held at 1 rather than going negative.
  if (ui::rich_label(fonts, sections, std::max(available - kCopyButtonRoom, 1.0f))) {
    ImGui::SetTooltip("%s", row.exact.c_str());
  }
  const float after = ImGui::GetCursorPosY();
  // The copy button at the right end of the value's first line.
  ImGui::SetCursorPos(ImVec2(left + available - button_width("Copy"), line_top));
  copy_digits_button(row, index);
  // The cursor had jumped back up for the button, so continue below whichever reaches lower, the
  // wrapped value or the button.
  ImGui::SetCursorPos(ImVec2(left, std::max(after, ImGui::GetCursorPosY())));
  if (!row.meaning.empty()) label(fonts, row.meaning, role_size::kSmall, palette.muted);
}

}  // namespace

float answer_view(const ui::FontSet& fonts, const ComputeResult& result, const Palette& palette) {
  label(fonts, outcome_caption(result.outcome), role_size::kCardHeading, result.solved() ? palette.good : palette.bad,
        FontFamily::Bold);
  if (!result.solved()) {
    label(fonts, result.message, role_size::kBody, palette.text);
    return ImGui::GetCursorPosY();
  }
  float first_row_end = ImGui::GetCursorPosY();
  for (std::size_t i = 0; i < result.rows.size(); ++i) {
    {
      Card box(wrap_width(), palette.formula_bg, 0, kValueMargin, Card::kShadedRounding);
      answer_value_row(fonts, result.rows[i], static_cast<int>(i), palette);
    }
    // Read after the inner block has ended the Card, so the height includes the whole first box.
    // Without rows it stays at the height just under the caption.
    if (i == 0) first_row_end = ImGui::GetCursorPosY();
    vertical_gap(gap::kTight);
  }
  if (!result.phrase.empty()) label(fonts, result.phrase, role_size::kSmall, palette.muted);
  if (!result.assumptions.empty()) {
    label(fonts, "Assumes: " + mk::joined(result.assumptions, "; "), role_size::kSmall, palette.muted);
  }
  label(fonts, timing_text(result.ms), role_size::kSmall, palette.muted);
  return first_row_end;
}
