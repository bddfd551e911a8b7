#pragma once
// Which control of the window the keyboard is on, and how Tab and Shift+Tab move it: through
// every control in reading order, around the ends. The views register their controls as
// they draw them each frame; a move follows the order of the last frame drawn, which is the
// order on screen when the key is pressed.
#include <cstdint>
#include <optional>
#include <vector>

// A control's identity, the same in every frame it is drawn (the toolkit's item id).
using ControlId = std::uint32_t;

// A text box takes typing when it has the focus; every other control acts on Enter or Space.
enum class ControlKind : std::uint8_t { TextBox, Other };

struct Control {
  ControlId id = 0;
  ControlKind kind = ControlKind::Other;
  bool enabled = true;  // a disabled control is passed over, but the focus may rest on it
  // 0 for the window's own controls, 1 for those of a window drawn over them (the About
  // window): while such a window is open, Tab goes round its controls alone.
  std::uint8_t layer = 0;
};

class KeyboardFocus {
 public:
  // Starts a frame: the controls registered since the last start become the reading order.
  void begin_frame();
  // A control drawn in this frame, in drawing order.
  void add(Control control);

  // Tab (step 1) or Shift+Tab (step -1): the focus goes to the next enabled control after the
  // focused one, or before it, around the ends, among the controls of the top layer; from no
  // control (or one no longer drawn or under the top layer), to the first or the last. Gives
  // the control focused, or nothing when none is enabled.
  std::optional<Control> move(int step);

  // The keyboard is put on a control: by Tab, Ctrl+K or a question (`shown`: outlined, and
  // Enter and Space act on it), or by a click (not outlined; Tab goes on from there).
  void focus(ControlId id, bool shown);
  // A click that lands on no control: nothing has the focus.
  void clear();
  // A click in this frame that pressed the control of this id (0: none): the focus goes to it
  // when it is a control drawn in this frame, outlined only when it is a text box (which then
  // takes typing); otherwise no control has the focus.
  void click(ControlId pressed);

  ControlId focused() const { return focused_; }
  // The focused control is outlined, and Enter and Space act on it.
  bool shown() const { return focused_ != 0 && shown_; }
  // The control of the last frame's order with this id.
  std::optional<Control> find(ControlId id) const;
  // The highest layer of the last frame's controls (0 with none).
  std::uint8_t top_layer() const;
  const std::vector<Control>& order() const { return order_; }

 private:
  std::vector<Control> order_;    // the last frame's controls, in reading order
  std::vector<Control> drawing_;  // this frame's, so far
  ControlId focused_ = 0;
  bool shown_ = false;
};
