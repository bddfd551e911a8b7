// The form card: the quantity to find, one cell per input with its unit box, and the
// Compute and Reset buttons. Texts go to the engine as typed; nothing is checked here.
#include <algorithm>
#include <string>

#include <SDL_scancode.h>
#include <imgui_internal.h>

#include "app/keyboard.h"
#include "app/page_cards.h"
#include "app/widgets.h"
#include "shell/theme.h"

#include <imgui_stdlib.h>

namespace {

constexpr float kUnitRoom = 96.0f;
constexpr float kUnitBoxWidth = kUnitRoom - 12.0f;
constexpr float kMinEditorWidth = 60.0f;
constexpr float kTargetComboMax = 460.0f;
const ImVec2 kEditorPadding{6.0f, 4.0f};
const ImU32 kComputeColour = IM_COL32(224, 48, 111, 255);

// A one-line editor; true when it was left with Enter in this frame (Enter ends the edit and
// the toolkit reports it in that same frame, while "deactivated" comes a frame later).
bool line_editor(const char* id, std::string& text, float width, const char* hint) {
  ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, text_box_padding(kEditorPadding));
  ImGui::SetNextItemWidth(width);
  text_box_focus(ImGui::GetID(id));
  const bool entered = ImGui::InputTextWithHint(id, hint, &text, ImGuiInputTextFlags_EnterReturnsTrue);
  ImGui::PopStyleVar();
  keyboard_control(ControlKind::TextBox);
  return entered;
}

// A combo box the keyboard works as well as the pointer: while it has the focus the arrows
// step its choice (open or closed), and Enter or Space opens and closes its list.
class KeyboardCombo {
 public:
  explicit KeyboardCombo(const char* label)
      : label_(label), id_(ImGui::GetID(label)), popup_(ImHashStr("##ComboPopup", 0, id_)) {}

  // -1 or +1 when the up or down arrow steps the choice in this frame, else 0.
  int step() const {
    if (!keyboard_on(id_)) return 0;
    return (key_pressed(SDL_SCANCODE_DOWN) ? 1 : 0) - (key_pressed(SDL_SCANCODE_UP) ? 1 : 0);
  }

  // Draws the box; true while its list is open, which the caller fills and ends with EndCombo.
  bool begin(const std::string& preview, float width) {
    const bool acted = keyboard_acts_on(id_);
    const bool was_open = ImGui::IsPopupOpen(popup_, ImGuiPopupFlags_None);
    if (acted && !was_open) ImGui::OpenPopupEx(popup_);
    // Placed before the box is drawn: an open list becomes the toolkit's current window.
    const ImVec2 at = ImGui::GetCursorScreenPos();
    keyboard_control(id_, at, ImVec2(at.x + width, at.y + ImGui::GetFrameHeight()), ControlKind::Other);
    ImGui::SetNextItemWidth(width);
    const bool open = ImGui::BeginCombo(label_, preview.c_str());
    if (open && ((acted && was_open) || key_pressed(SDL_SCANCODE_ESCAPE))) ImGui::CloseCurrentPopup();
    return open;
  }

 private:
  const char* label_;
  ImGuiID id_;
  ImGuiID popup_;  // the list's id, as the toolkit names a combo box's list
};

void choice_combo(FormRow& row, float width) {
  KeyboardCombo combo("##value");
  if (const int step = combo.step()) row.value = stepped_choice(row, step);
  if (!combo.begin(combo_preview(row), width)) return;
  if (!row.required && ImGui::Selectable("\u2014 default \u2014", row.value.empty())) row.value.clear();
  for (const std::string& choice : combo_choices(row)) {
    if (ImGui::Selectable(choice.c_str(), choice == row.value) && choice != row.value) row.value = choice;
  }
  ImGui::EndCombo();
}

void value_widget(FormRow& row, const std::optional<std::string>& focus_input, PageRequests& requests) {
  const bool unit = has_unit_box(row);
  const float width = std::max(ImGui::GetContentRegionAvail().x - (unit ? kUnitRoom : 0.0f) - 8.0f, kMinEditorWidth);
  if (row.input_type == "choice" || row.input_type == "boolean") {
    choice_combo(row, width);
  } else {
    if (focus_input && *focus_input == row.name) ImGui::SetKeyboardFocusHere();
    if (line_editor("##value", row.value, width, value_hint(row).c_str())) requests.compute = true;
  }
  if (!unit) return;
  ImGui::SameLine();
  if (line_editor("##unit", row.unit, kUnitBoxWidth, "")) requests.compute = true;
  if (ImGui::IsItemHovered()) ImGui::SetTooltip("Unit (any unit of the same kind, e.g. %s)", row.unit_hint.c_str());
}

void input_cell(const ui::FontSet& fonts, FormRow& row, std::size_t index, const Palette& palette,
                const std::optional<std::string>& focus_input, PageRequests& requests) {
  ImGui::PushID(static_cast<int>(index));
  ImGui::PushID(row.name.c_str());
  ImGui::PushTextWrapPos(0.0f);
  // Tab brings a box into view with its label, whichever way it comes.
  const RevealFrom reveal(ImGui::GetCursorScreenPos().y);
  label(fonts, row.name, role_size::kBody, palette.accent, FontFamily::Monospace);
  ImGui::SameLine();
  // Some meanings already say they are optional ("(optional)", "(optional: …)"):
  // saying it twice reads as a fault.
  const bool label_as_is = row.required || row.label.find("(optional") != std::string::npos;
  label(fonts, label_as_is ? row.label : row.label + " (optional)", role_size::kSmall, palette.muted);
  value_widget(row, focus_input, requests);
  ImGui::PopTextWrapPos();
  ImGui::PopID();
  ImGui::PopID();
}

void target_row(const ui::FontSet& fonts, CapabilityForm& form, const Palette& palette) {
  label(fonts, "Find", role_size::kBody, palette.text, FontFamily::Bold);
  ImGui::SameLine();
  const float width = std::min(wrap_width() - 8.0f, kTargetComboMax);
  const std::string id = "##find-" + form.key;
  KeyboardCombo combo(id.c_str());
  if (const int step = combo.step()) form.target = stepped_target(form, step);
  if (!combo.begin(target_preview(form), width)) return;
  for (const FormRow& row : form.rows) {
    const bool chosen = form.target && *form.target == row.name;
    if (ImGui::Selectable(target_item(row).c_str(), chosen) && !chosen) form.target = row.name;
  }
  ImGui::EndCombo();
}

void form_buttons(const ui::FontSet& fonts, const CapabilityPage& page, const Palette& palette,
                  PageRequests& requests) {
  ImGui::BeginDisabled(page.busy);
  ImGui::PushStyleColor(ImGuiCol_Button, kComputeColour);
  ImGui::PushStyleColor(ImGuiCol_ButtonHovered, scaled(kComputeColour, 1.12f) | IM_COL32_A_MASK);
  ImGui::PushStyleColor(ImGuiCol_ButtonActive, scaled(kComputeColour, 0.9f) | IM_COL32_A_MASK);
  ImGui::PushStyleColor(ImGuiCol_Text, IM_COL32_WHITE);
  bool compute = false;
  {
    ScopedFont bold(fonts, FontFamily::Bold, role_size::kBody);
    compute = ImGui::Button("Compute", ImVec2(110.0f, 30.0f));
  }
  ImGui::PopStyleColor(4);
  compute = keyboard_control() || compute;
  ImGui::EndDisabled();
  if (ImGui::IsItemHovered(ImGuiHoveredFlags_AllowWhenDisabled)) ImGui::SetTooltip("Enter");
  if (compute) requests.compute = true;
  ImGui::SameLine();
  const bool reset = ImGui::Button("Reset", ImVec2(80.0f, 30.0f));
  if (keyboard_control() || reset) requests.reset = true;
  if (ImGui::IsItemHovered()) ImGui::SetTooltip("Back to the worked example");
  if (page.busy) {
    ImGui::SameLine();
    label(fonts, "Computing\u2026", role_size::kSmall, palette.muted);
  }
  ImGui::SameLine();
  ImGui::SetCursorPosY(ImGui::GetCursorPosY() + 7.0f);
  label(fonts, "Runs on this computer, offline.", role_size::kSmall, palette.muted);
}

}  // namespace

void form_view(const ui::FontSet& fonts, CapabilityPage& page, const Palette& palette,
               const std::optional<std::string>& focus_input, PageRequests& requests) {
  CapabilityForm& form = page.form;
  label(fonts, "Compute", role_size::kCardHeading, palette.text, FontFamily::Bold);
  label(fonts, form_intro(form), role_size::kSmall, palette.muted);
  vertical_gap(gap::kSection);
  if (form.relation) {
    target_row(fonts, form, palette);
    vertical_gap(gap::kBlock);
  }
  const std::vector<std::size_t> rows = visible_rows(form);
  const float width = wrap_width();
  const int columns = form_columns(width);
  for_each_row(rows.size(), columns, [&](std::size_t first, std::size_t count) {
    const std::string table = "##inputs-" + std::to_string(first);
    if (!ImGui::BeginTable(table.c_str(), columns, ImGuiTableFlags_SizingStretchSame, ImVec2(width, 0.0f))) return;
    for (std::size_t c = 0; c < static_cast<std::size_t>(columns); ++c) {
      ImGui::TableNextColumn();
      if (c < count) input_cell(fonts, form.rows[rows[first + c]], rows[first + c], palette, focus_input, requests);
    }
    ImGui::EndTable();
    vertical_gap(gap::kBlock);
  });
  vertical_gap(gap::kSection);
  form_buttons(fonts, page, palette, requests);
}
