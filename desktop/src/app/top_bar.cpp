// The top bar: home, the question box, About and the theme switch.
#include <algorithm>
#include <string>

#include <imgui.h>
#include <imgui_stdlib.h>

#include "app/keyboard.h"
#include "app/views.h"
#include "app/widgets.h"
#include "search/search_bridge.h"
#include "shell/theme.h"
#include "state/pages.h"
#include "state/workers.h"
#include "text/utf8.h"

namespace {

// Relies on the scope around the font ending before the tooltip, so only the button is drawn in
// the bold home size. The button is left as the last item because top_bar reads its rectangle to
// place the rest of the row.
void home_button(App& app, const Palette& palette) {
  ImGui::PushStyleColor(ImGuiCol_Button, palette.accent);
  ImGui::PushStyleColor(ImGuiCol_ButtonHovered, scaled(palette.accent, 0.9f) | IM_COL32_A_MASK);
  ImGui::PushStyleColor(ImGuiCol_ButtonActive, scaled(palette.accent, 0.8f) | IM_COL32_A_MASK);
  ImGui::PushStyleColor(ImGuiCol_Text, IM_COL32(255, 255, 255, 255));
  bool clicked;
  {
    ScopedFont font(app.fonts, FontFamily::Bold, role_size::kHomeButton);
    clicked = ImGui::Button("MORKAT");
  }
  ImGui::PopStyleColor(4);
  // The keyboard call stands first: after `||` it would be skipped in a frame with a mouse click.
  clicked = keyboard_control() || clicked;
  if (ImGui::IsItemHovered()) ImGui::SetTooltip("Home");
  if (clicked) go_home(app);
}

// The flag flips first, since both calls after it work from app.dark. Panels already open in this
// frame keep the old palette until the next one.
void switch_theme(App& app) {
  app.dark = !app.dark;
  apply_theme(ImGui::GetStyle(), app.dark);
  start_redraw(app);
}

// From the right edge leftwards: About, then the theme switch.
void top_bar_right(App& app, float right_edge) {
  const char* theme = app.dark ? "\u2600 Light" : "\u263E Dark";
  // The theme text is measured without its "###theme" suffix, which is not shown. With an edge at
  // 1000, About 60 wide, spacing 8 and the switch 70 wide, the row starts at 862.
  const float left = right_edge - button_width("About") - ImGui::GetStyle().ItemSpacing.x - button_width(theme);
  ImGui::SetCursorPos(ImVec2(left, ImGui::GetCursorPosY()));
  // The button is named by what it shows, not by its changing label: the keyboard stays on it.
  const std::string label = std::string(theme) + "###theme";
  bool switched = ImGui::Button(label.c_str());
  switched = keyboard_control() || switched;
  if (ImGui::IsItemHovered()) ImGui::SetTooltip("Switch theme");
  if (switched) switch_theme(app);
  ImGui::SameLine();
  bool about = ImGui::Button("About");
  about = keyboard_control() || about;
  if (about) app.about_open = true;
}

}  // namespace

void top_bar(App& app, const Palette& palette) {
  const float right_edge = ImGui::GetWindowContentRegionMax().x;
  home_button(app, palette);
  const float row_height = ImGui::GetItemRectSize().y;
  const float frame_height = ImGui::GetFrameHeight();
  // Window coordinates, as SetCursorPosY expects: a button 9 below the window's top in a row of
  // 31, with a frame of 23, gives 9 + 4 = 13. It is set again after each SameLine, which goes back
  // to the line's own height.
  const float centred = ImGui::GetItemRectMin().y - ImGui::GetWindowPos().y + (row_height - frame_height) / 2.0f;

  ImGui::SameLine(0.0f, 10.0f);
  ImGui::SetCursorPosY(centred);
  const float available = ImGui::GetContentRegionAvail().x;
  ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, text_box_padding(kTextBoxPadding));
  // Leaves room for the buttons on the right: 800 available gives 540, and from 350 downwards the
  // box stays at 90.
  ImGui::SetNextItemWidth(std::max(available - 190.0f, 160.0f) - 70.0f);
  text_box_focus(ImGui::GetID("##question"));
  ImGui::InputTextWithHint("##question", kQuestionHint, &app.question);
  ImGui::PopStyleVar();
  keyboard_control(ControlKind::TextBox);
  // Leaving the box by a click also deactivates it, so Enter must be pressed in the same frame for
  // the question to be asked.
  const bool entered = ImGui::IsItemDeactivated() && enter_pressed();

  ImGui::SameLine();
  ImGui::SetCursorPosY(centred);
  const bool blank = mk::text::is_blank(app.question);
  ImGui::BeginDisabled(blank);
  bool asked = ImGui::Button("Ask");
  asked = keyboard_control() || asked;
  ImGui::EndDisabled();
  if (asked || entered) ask_in_words(app);

  ImGui::SameLine();
  ImGui::SetCursorPosY(centred);
  top_bar_right(app, right_edge);
}
