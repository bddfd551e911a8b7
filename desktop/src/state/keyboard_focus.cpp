/*
 * Moves the keyboard focus among the controls registered while drawing. Two lists are kept: add
 * fills the one for the frame in progress, and begin_frame turns it into the finished order that
 * find, top_layer and move read. A click is looked up in the unfinished list, so it has to be
 * handled after its control is added and before the next frame begins.
 */
#include "state/keyboard_focus.h"

#include <algorithm>
#include <iterator>
#include <utility>

void KeyboardFocus::begin_frame() {
  // A moved-from vector has no promised contents, so the clear after it is what makes the new
  // frame start empty.
  order_ = std::move(drawing_);
  drawing_.clear();
}

void KeyboardFocus::add(Control control) {
  if (control.id != 0) drawing_.push_back(control);
}

std::optional<Control> KeyboardFocus::find(ControlId id) const {
  auto at = std::find_if(order_.begin(), order_.end(), [id](const Control& c) { return c.id == id; });
  if (at == order_.end()) return std::nullopt;
  return *at;
}

std::uint8_t KeyboardFocus::top_layer() const {
  std::uint8_t top = 0;
  for (const Control& c : order_) top = std::max(top, c.layer);
  return top;
}

std::optional<Control> KeyboardFocus::move(int step) {
  std::vector<Control> layer;
  const std::uint8_t top = top_layer();
  std::copy_if(order_.begin(), order_.end(), std::back_inserter(layer), [top](const Control& c) { return c.layer == top; });
  const auto n = static_cast<std::ptrdiff_t>(layer.size());
  if (n == 0 || step == 0) return std::nullopt;
  const std::ptrdiff_t dir = step > 0 ? 1 : -1;
  auto at = std::find_if(layer.begin(), layer.end(), [this](const Control& c) { return c.id == focused_; });
  // From nowhere, the first step lands on the first control (or, backwards, the last).
  std::ptrdiff_t i = at != layer.end() ? at - layer.begin() : (dir > 0 ? -1 : n);
  // From a focused control the last of the n tries comes back to it, so it keeps the focus when it
  // alone is enabled.
  for (std::ptrdiff_t tried = 0; tried < n; ++tried) {
    // The second remainder keeps the index in range going backwards: with n = 3, index 0 gives (-1
    // + 3) % 3 = 2, and the start from nowhere, 3, also gives 2.
    i = ((i + dir) % n + n) % n;
    const Control& c = layer[static_cast<std::size_t>(i)];
    if (c.enabled) {
      focus(c.id, true);
      return c;
    }
  }
  return std::nullopt;
}

void KeyboardFocus::focus(ControlId id, bool shown) {
  focused_ = id;
  shown_ = shown;
}

void KeyboardFocus::clear() {
  focused_ = 0;
  shown_ = false;
}

void KeyboardFocus::click(ControlId pressed) {
  auto at = std::find_if(drawing_.begin(), drawing_.end(), [pressed](const Control& c) { return c.id == pressed; });
  if (pressed == 0 || at == drawing_.end()) {
    clear();
    return;
  }
  focus(at->id, at->kind == ControlKind::TextBox);
}
