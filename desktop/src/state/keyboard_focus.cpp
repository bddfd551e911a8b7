#include "state/keyboard_focus.h"

#include <algorithm>
#include <utility>

void KeyboardFocus::begin_frame() {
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

std::optional<Control> KeyboardFocus::move(int step) {
  const auto n = static_cast<std::ptrdiff_t>(order_.size());
  if (n == 0 || step == 0) return std::nullopt;
  const std::ptrdiff_t dir = step > 0 ? 1 : -1;
  auto at = std::find_if(order_.begin(), order_.end(), [this](const Control& c) { return c.id == focused_; });
  // From nowhere, the first step lands on the first control (or, backwards, the last).
  std::ptrdiff_t i = at != order_.end() ? at - order_.begin() : (dir > 0 ? -1 : n);
  for (std::ptrdiff_t tried = 0; tried < n; ++tried) {
    i = ((i + dir) % n + n) % n;
    if (order_[static_cast<std::size_t>(i)].enabled) {
      focus(order_[static_cast<std::size_t>(i)].id, true);
      return order_[static_cast<std::size_t>(i)];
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
