#include "app/keyboard.h"

#include <SDL_scancode.h>

#include <algorithm>
#include <cfloat>
#include <cstdint>

#include <imgui_internal.h>

#include "app/widgets.h"
#include "shell/theme.h"

namespace {

constexpr float kRingGap = 3.0f;    // between a control and its outline, so it shows on filled buttons
constexpr float kRingWidth = 2.0f;

// What the keyboard does in the frame being drawn (window thread only, like the toolkit's
// own context).
struct KeyboardFrame {
  KeyboardFocus* focus = nullptr;
  ImGuiID acted = 0;         // the control Enter or Space acts on
  ImGuiID arrived = 0;       // the control Tab has just brought the focus to: brought into view
  ImGuiID text_request = 0;  // a text box to take the toolkit's keyboard focus when it is drawn
  bool clicked = false;      // a click: the focus goes to the control it lands on
  std::uint8_t layer = 0;    // the layer of the controls being drawn
  // A control that arrives is shown with what stands from this height down to that one.
  float reveal_top = FLT_MAX;
  float reveal_bottom = -FLT_MAX;
};
KeyboardFrame g_frame;

// The control Tab brought the focus to, brought into view again for a few frames: a text box
// the toolkit gives the keyboard to a frame later is scrolled by the toolkit then, its box
// alone, which would hide its label again.
struct Revealing {
  ImGuiID id = 0;
  int frames = 0;
};
Revealing g_revealing;
constexpr int kRevealFrames = 3;

// The toolkit moves its own focus on Tab, but only between the text boxes of one panel (and
// it lands on the same box again when the panel has one): that move is dropped.
void cancel_toolkit_tabbing() {
  const ImGuiContext& g = *GImGui;
  if (g.NavMoveSubmitted && (g.NavMoveFlags & ImGuiNavMoveFlags_Tabbing) != 0) ImGui::NavMoveRequestCancel();
}

// Tab or Shift+Tab: the text box being typed in lets go, an open list closes, and the focus
// moves on.
void move_by_tab(KeyboardFocus& focus, int step) {
  if (ImGui::GetActiveID() != 0) ImGui::ClearActiveID();
  if (GImGui->OpenPopupStack.Size > 0) ImGui::ClosePopupToLevel(0, true);
  if (const std::optional<Control> to = focus.move(step)) {
    g_frame.arrived = to->id;
    if (to->kind == ControlKind::TextBox) g_frame.text_request = to->id;
  }
}

// Takes every press of Enter (either key) and Space in this frame; true when there was one.
bool acting_key_pressed() {
  bool pressed = false;
  for (int key : {SDL_SCANCODE_RETURN, SDL_SCANCODE_KP_ENTER, SDL_SCANCODE_SPACE}) pressed = consume_press(key) || pressed;
  return pressed;
}

// Enter or Space, with no text box taking them, acts on the outlined control.
void act_on_focused(const KeyboardFocus& focus) {
  if (!focus.shown() || ImGui::GetIO().WantTextInput) return;
  const std::optional<Control> on = focus.find(focus.focused());
  if (!on || on->kind != ControlKind::Other || !on->enabled || on->layer != focus.top_layer()) return;
  if (acting_key_pressed()) g_frame.acted = on->id;
}

void draw_focus_outline(ImVec2 min, ImVec2 max) {
  const ImGuiWindow* window = ImGui::GetCurrentWindowRead();
  const ImRect view = window->OuterRectClipped;  // what shows of the current window or list
  // Scrolled out of its list: nothing to outline.
  if (max.x < view.Min.x || max.y < view.Min.y || min.x > view.Max.x || min.y > view.Max.y) return;
  // A control flush with the edge of a list (the side panel's lines) is outlined just outside
  // the list, in the panel's margin, so the outline never crosses its text; it stays inside
  // the panel, so all four sides show. A window's own title bar (the About window's close
  // button) is inside it too.
  const float room = kRingGap + kRingWidth;
  const ImRect panel = window->RootWindow->OuterRectClipped;
  const ImVec2 lo(std::max(view.Min.x - room, panel.Min.x), std::max(view.Min.y - room, panel.Min.y));
  const ImVec2 hi(std::min(view.Max.x + room, panel.Max.x), std::min(view.Max.y + room, panel.Max.y));
  const float inset = kRingWidth / 2.0f;
  const ImVec2 a(std::max(min.x - kRingGap, lo.x + inset), std::max(min.y - kRingGap, lo.y + inset));
  const ImVec2 b(std::min(max.x + kRingGap, hi.x - inset), std::min(max.y + kRingGap, hi.y - inset));
  ImDrawList* list = ImGui::GetWindowDrawList();
  list->PushClipRect(lo, hi, false);
  list->AddRect(a, b, ImGui::GetColorU32(ImGuiCol_NavHighlight), kWidgetRounding + kRingGap, 0, kRingWidth);
  list->PopClipRect();
}

bool place_control(ImGuiID id, ImVec2 min, ImVec2 max, ControlKind kind, bool enabled, bool text_active) {
  if (g_frame.focus == nullptr || id == 0) return false;
  KeyboardFocus& focus = *g_frame.focus;
  focus.add(Control{id, kind, enabled, g_frame.layer});
  if (text_active && focus.focused() != id) focus.focus(id, true);
  const bool focused = kind == ControlKind::TextBox ? text_active || g_frame.text_request == id
                                                     : focus.shown() && focus.focused() == id;
  if (focused) draw_focus_outline(min, max);
  if (g_frame.arrived == id) g_revealing = Revealing{id, kRevealFrames};
  if (g_revealing.id == id && g_revealing.frames > 0) {
    const float room = kRingGap + kRingWidth;
    const ImRect shown(min.x - room, std::min(min.y, g_frame.reveal_top) - room, max.x + room,
                       std::max(max.y, g_frame.reveal_bottom) + room);
    ImGui::ScrollToRect(ImGui::GetCurrentWindow(), shown, ImGuiScrollFlags_KeepVisibleEdgeY);
  }
  return g_frame.acted == id;
}

}  // namespace

void keyboard_frame(App& app) {
  KeyboardFocus& focus = app.keyboard;
  focus.begin_frame();
  g_frame = KeyboardFrame{&focus};
  if (g_revealing.frames > 0) --g_revealing.frames;
  cancel_toolkit_tabbing();
  const ImGuiIO& io = ImGui::GetIO();
  g_frame.clicked = io.MouseClicked[0];
  if (!io.KeyCtrl && !io.KeyAlt && consume_press(SDL_SCANCODE_TAB)) move_by_tab(focus, io.KeyShift ? -1 : 1);
  if (!io.KeyCtrl && !io.KeyAlt) act_on_focused(focus);
}

void keyboard_frame_end() {
  // A click goes to the control it pressed, which holds the toolkit's active id until the
  // button is let go; a click on nothing else takes the focus away.
  if (g_frame.clicked && g_frame.focus != nullptr) g_frame.focus->click(ImGui::GetActiveID());
  g_frame = KeyboardFrame{};
}

void text_box_focus(ImGuiID id) {
  if (id != 0 && g_frame.text_request == id) ImGui::SetKeyboardFocusHere();
}

bool keyboard_control(ControlKind kind) {
  const ImGuiWindow* window = ImGui::GetCurrentWindowRead();
  if (window == nullptr || window->SkipItems) return false;
  const bool enabled = (ImGui::GetItemFlags() & ImGuiItemFlags_Disabled) == 0;
  const bool text_active = kind == ControlKind::TextBox && ImGui::IsItemActive();
  return place_control(ImGui::GetItemID(), ImGui::GetItemRectMin(), ImGui::GetItemRectMax(), kind, enabled,
                       text_active);
}

bool keyboard_control(ImGuiID id, ImVec2 min, ImVec2 max, ControlKind kind, bool enabled) {
  return place_control(id, min, max, kind, enabled, false);
}

bool keyboard_acts_on(ImGuiID id) { return id != 0 && g_frame.acted == id; }

bool keyboard_on(ImGuiID id) {
  return g_frame.focus != nullptr && g_frame.focus->shown() && g_frame.focus->focused() == id;
}

void keyboard_focus(ImGuiID id) {
  if (g_frame.focus != nullptr) g_frame.focus->focus(id, true);
}

KeyboardLayer::KeyboardLayer() { g_frame.layer = 1; }
KeyboardLayer::~KeyboardLayer() { g_frame.layer = 0; }

RevealFrom::RevealFrom(float top, float bottom) : outer_top_(g_frame.reveal_top), outer_bottom_(g_frame.reveal_bottom) {
  g_frame.reveal_top = top;
  g_frame.reveal_bottom = bottom;
}
RevealFrom::~RevealFrom() {
  g_frame.reveal_top = outer_top_;
  g_frame.reveal_bottom = outer_bottom_;
}
