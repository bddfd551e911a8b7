#pragma once
// The keyboard's way through the window. Tab and Shift+Tab move the focus through every
// control of the window in reading order (the top bar, the side panel, the page, the About
// window; while that window is open, its own controls alone), Enter or Space acts on the
// focused control, and the focused control is outlined in the theme's focus colour. A view draws its control as usual and then calls keyboard_control,
// which puts the control in the order and tells whether the keyboard acted on it.
#include <cfloat>

#include <imgui.h>

#include "state/app.h"

// Starts the frame's keyboard work, before any panel is laid out: a click puts the focus on
// what it lands on, Tab moves it (the toolkit's own Tab, which keeps to one panel, is
// cancelled), and Enter or Space on the focused control is taken for it.
void keyboard_frame(App& app);

// Ends the frame's keyboard work, after every panel and window: a click has put the focus
// on the control it pressed, or on none.
void keyboard_frame_end();

// Before a text box of this id is drawn: it takes the keyboard when Tab brought the focus.
void text_box_focus(ImGuiID id);

// After a control is drawn (the toolkit's last item): registers it, outlines it while it has
// the focus and brings it into view when the focus has just come to it. True when Enter or
// Space acted on it in this frame.
bool keyboard_control(ControlKind kind = ControlKind::Other);
// The same for a control given by its id and place (one whose drawing leaves another item
// last, such as a combo box with its list open, or a window's close button).
bool keyboard_control(ImGuiID id, ImVec2 min, ImVec2 max, ControlKind kind, bool enabled = true);

// Whether Enter or Space acts on the control of this id in this frame, asked before it is
// drawn (a topic that opens as it is drawn).
bool keyboard_acts_on(ImGuiID id);
// Whether the keyboard is on the control of this id, outlined (arrows change a choice box).
bool keyboard_on(ImGuiID id);
// Puts the keyboard on the control of this id, outlined (a window that opens hands it over).
void keyboard_focus(ImGuiID id);

// The controls drawn while it lives belong to a window drawn over the others (the About
// window): while they are drawn, Tab goes round them alone.
class KeyboardLayer {
 public:
  KeyboardLayer();
  ~KeyboardLayer();
  KeyboardLayer(const KeyboardLayer&) = delete;
  KeyboardLayer& operator=(const KeyboardLayer&) = delete;
};

// The controls drawn while it lives are brought into view with what stands around them from
// the height `top` down to `bottom` (screen positions): a form's box with its label above, a
// figure's button with its figure, the explanation's button with its text below.
class RevealFrom {
 public:
  explicit RevealFrom(float top, float bottom = -FLT_MAX);
  ~RevealFrom();
  RevealFrom(const RevealFrom&) = delete;
  RevealFrom& operator=(const RevealFrom&) = delete;

 private:
  float outer_top_, outer_bottom_;
};
