// The two cards a question in words leaves: what it was read as, or the closest capabilities.
#include <algorithm>
#include <cfloat>
#include <functional>
#include <string>
#include <vector>

#include "app/keyboard.h"
#include "app/page_cards.h"
#include "app/widgets.h"

namespace {

// Text that reacts to the pointer like a button, underlined while hovered. It starts a new
// line when it does not fit after what stands before it, and wraps when it is wider than
// the whole line.
bool link(const std::string& text, ImU32 colour, int id) {
  ImGui::PushID(id);
  if (wrap_width() < ImGui::CalcTextSize(text.c_str()).x) ImGui::NewLine();
  const float width = std::max(wrap_width(), 1.0f);
  const ImVec2 size = ImGui::CalcTextSize(text.c_str(), nullptr, false, width);
  const ImVec2 at = ImGui::GetCursorScreenPos();
  bool clicked = ImGui::InvisibleButton("##link", ImVec2(std::max(size.x, 1.0f), size.y));
  const bool hovered = ImGui::IsItemHovered();
  clicked = keyboard_control() || clicked;
  ImDrawList* list = ImGui::GetWindowDrawList();
  ImFont* font = ImGui::GetFont();
  const float font_size = ImGui::GetFontSize();
  const char* line = text.c_str();
  const char* end = line + text.size();
  for (float y = at.y; line < end; y += ImGui::GetTextLineHeight()) {
    const char* line_end = font->CalcWordWrapPositionA(font_size / font->FontSize, line, end, width);
    if (line_end == line) line_end = line + 1;
    list->AddText(font, font_size, ImVec2(at.x, y), colour, line, line_end);
    if (hovered) {
      const float line_width = font->CalcTextSizeA(font_size, FLT_MAX, 0.0f, line, line_end).x;
      list->AddLine(ImVec2(at.x, y + font_size), ImVec2(at.x + line_width, y + font_size), colour);
    }
    line = line_end;
    while (line < end && *line == ' ') ++line;
  }
  if (hovered) ImGui::SetMouseCursor(ImGuiMouseCursor_Hand);
  ImGui::PopID();
  return clicked;
}

// A line of links after a lead text in small letters on the links' baseline, wrapping at
// the card's width; a wider gap than between words tells one link from the next.
void links_line(const ui::FontSet& fonts, std::string_view lead, const std::vector<std::string>& texts,
                const Palette& palette, const std::function<void(std::size_t)>& chosen) {
  constexpr float kAscent = 0.8f;  // of the font size, near enough for the interface's faces
  constexpr float kLinkGap = 16.0f;
  const float link_size = ImGui::GetFontSize();
  {
    ScopedFont small(fonts, FontFamily::Proportional, role_size::kSmall);
    const char* end = lead.data() + lead.size();
    const ImVec2 at = ImGui::GetCursorScreenPos();
    const float drop = (link_size - ImGui::GetFontSize()) * kAscent;
    ImGui::Dummy(ImGui::CalcTextSize(lead.data(), end));
    ImGui::GetWindowDrawList()->AddText(ImVec2(at.x, at.y + std::max(drop, 0.0f)), palette.muted, lead.data(), end);
  }
  for (std::size_t i = 0; i < texts.size(); ++i) {
    ImGui::SameLine(0.0f, i == 0 ? -1.0f : kLinkGap);
    if (link(texts[i], palette.accent, static_cast<int>(i))) chosen(i);
  }
}

void question_label(const ui::FontSet& fonts, std::string_view question, const Palette& palette) {
  // The interface has no italic face of its own: the question is set in the serif italic.
  label(fonts, question_line(question), role_size::kBody, palette.muted, FontFamily::MathItalic);
}

}  // namespace

void closest_view(const ui::FontSet& fonts, std::string_view question, const Palette& palette,
                  const ClosestCapabilities& closest, PageRequests& requests) {
  label(fonts, "Not read", role_size::kBody, palette.text, FontFamily::Bold);
  question_label(fonts, question, palette);
  label(fonts, closest.message, role_size::kBody, palette.bad);
  if (closest.rows.empty()) return;
  std::vector<std::string> texts;
  for (const SearchRow& row : closest.rows) texts.push_back(row.name + " (" + row.model_name + ")");
  links_line(fonts, "Closest capabilities:", texts, palette, [&](std::size_t i) {
    requests.closest = CapabilityRef{closest.rows[i].model, closest.rows[i].key};
  });
}

void reading_view(const ui::FontSet& fonts, const CapabilityPage& page, const Palette& palette, bool own,
                  std::string_view question, const QuestionReading& reading, PageRequests& requests) {
  label(fonts, "Read as:", role_size::kBody, palette.text, FontFamily::Bold);
  ImGui::SameLine();
  label(fonts, page.title, role_size::kBody, palette.accent, FontFamily::Bold);
  if (!own) {
    ImGui::SameLine();
    label(fonts, "(your choice)", role_size::kSmall, palette.muted);
  }
  question_label(fonts, question, palette);
  if (own && !reading.has_answer && !reading.message.empty()) label(fonts, reading.message, role_size::kBody, palette.bad);
  if (own && !reading.inputs.empty()) label(fonts, read_inputs_text(reading.inputs), role_size::kSmall, palette.muted);
  if (own) {
    for (const std::string& note : reading.notes) label(fonts, "Read " + note + ".", role_size::kBody, palette.text);
  }
  const std::string_view model = page_model(page);
  const std::vector<SearchRow> others = other_readings(reading, model, page.key);
  if (others.empty()) return;
  std::vector<std::string> texts;
  for (const SearchRow& row : others) texts.push_back(reading_link_text(row, model));
  links_line(fonts, "Or read as:", texts, palette, [&](std::size_t i) {
    requests.reading = CapabilityRef{others[i].model, others[i].key};
  });
}
