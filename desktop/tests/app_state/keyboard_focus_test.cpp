// The keyboard's focus without a window: Tab and Shift+Tab through the controls of the last
// frame drawn, in their order and around the ends, past disabled controls, and clicks.
#include "state/keyboard_focus.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

namespace keyboard_focus_test {

constexpr ControlKind kText = ControlKind::TextBox;
constexpr ControlKind kOther = ControlKind::Other;

// A frame drawn with these controls, then a new frame begun: they are the reading order.
void draw_frame(KeyboardFocus& focus, std::initializer_list<Control> controls) {
  for (const Control& c : controls) focus.add(c);
  focus.begin_frame();
}

// The ids the focus visits in `steps` presses of Tab (or Shift+Tab, step -1) from where it is.
std::vector<ControlId> visits(KeyboardFocus& focus, int step, int steps) {
  std::vector<ControlId> out;
  for (int i = 0; i < steps; ++i) {
    const std::optional<Control> to = focus.move(step);
    out.push_back(to ? to->id : 0);
  }
  return out;
}

TEST(KeyboardFocus, TabGoesThroughTheControlsInOrderAroundTheEnds) {
  // home, the question box, Ask (disabled while the question is blank), the theme switch,
  // About, the search box
  const std::initializer_list<Control> top = {{1, kOther}, {2, kText}, {3, kOther, false},
                                              {4, kOther}, {5, kOther}, {6, kText}};
  struct Case {
    ControlId from;  // 0: no control has the focus
    int step;
    std::vector<ControlId> want;
  };
  const Case cases[] = {
      {0, 1, {1, 2, 4, 5, 6, 1}},   // from nowhere the first; Ask is passed over; around the end
      {0, -1, {6, 5, 4, 2, 1, 6}},  // backwards from the last
      {2, 1, {4}},                  // out of the question box, whatever was typed in it
      {6, -1, {5}},
      {3, 1, {4}},                  // from a control that became disabled while it had the focus
      {3, -1, {2}},
      {99, 1, {1}},                 // from a control no longer drawn, as from nowhere
      {99, -1, {6}},
  };
  for (const Case& c : cases) {
    KeyboardFocus focus;
    draw_frame(focus, top);
    if (c.from != 0) focus.focus(c.from, false);
    EXPECT_EQ(visits(focus, c.step, static_cast<int>(c.want.size())), c.want) << "from " << c.from << " by " << c.step;
    EXPECT_TRUE(focus.shown()) << "a focus Tab gives is outlined";
  }
}

TEST(KeyboardFocus, NothingToMoveTo) {
  KeyboardFocus empty;
  EXPECT_EQ(empty.move(1), std::nullopt);
  KeyboardFocus disabled;
  draw_frame(disabled, {{1, kOther, false}, {2, kOther, false}});
  EXPECT_EQ(disabled.move(1), std::nullopt);
  EXPECT_EQ(disabled.focused(), 0u);
  // a control of id 0 (no item) is never registered
  KeyboardFocus unnamed;
  draw_frame(unnamed, {{0, kOther}});
  EXPECT_TRUE(unnamed.order().empty());
}

// A window drawn over the others (the About window) keeps Tab among its own controls while it
// is open, from wherever the focus was; closed, Tab goes through the window again.
TEST(KeyboardFocus, AWindowOverTheOthersKeepsTab) {
  KeyboardFocus focus;
  draw_frame(focus, {{1, kOther}, {2, kText}, {9, kOther, true, 1}, {3, kOther}});
  focus.focus(2, true);
  EXPECT_EQ(visits(focus, 1, 3), (std::vector<ControlId>{9, 9, 9}));
  EXPECT_EQ(visits(focus, -1, 1), (std::vector<ControlId>{9}));
  EXPECT_EQ(focus.top_layer(), 1u);
  draw_frame(focus, {{1, kOther}, {2, kText}, {3, kOther}});
  EXPECT_EQ(visits(focus, 1, 2), (std::vector<ControlId>{1, 2})) << "from the closed window's button, the first";
  EXPECT_EQ(focus.top_layer(), 0u);
}

TEST(KeyboardFocus, TheOrderIsTheLastFrameDrawn) {
  KeyboardFocus focus;
  draw_frame(focus, {{1, kOther}, {2, kOther}});
  focus.add({7, kOther});  // drawn in the frame under way: not in the order yet
  EXPECT_EQ(visits(focus, 1, 3), (std::vector<ControlId>{1, 2, 1}));
  focus.begin_frame();
  EXPECT_EQ(visits(focus, 1, 2), (std::vector<ControlId>{7, 7}));
}

TEST(KeyboardFocus, ClicksMoveTheFocusWithoutOutliningButtons) {
  struct Case {
    ControlId pressed;
    ControlId focused;
    bool shown;
    ControlId next;  // where Tab goes from there
  };
  const Case cases[] = {
      {2, 2, true, 3},   // a text box clicked takes typing, outlined
      {3, 3, false, 4},  // a button clicked: Tab goes on from it, but Enter is not its own
      {0, 0, false, 1},  // a click on no control: nothing has the focus
      {42, 0, false, 1}, // a click on something that is not a control (a scroll bar)
  };
  for (const Case& c : cases) {
    KeyboardFocus focus;
    draw_frame(focus, {{1, kOther}, {2, kText}, {3, kOther}, {4, kOther}});
    focus.focus(4, true);
    // the frame of the click draws the same controls
    for (ControlId id : {1u, 2u, 3u, 4u}) focus.add({id, id == 2 ? kText : kOther});
    focus.click(c.pressed);
    EXPECT_EQ(focus.focused(), c.focused) << "pressed " << c.pressed;
    EXPECT_EQ(focus.shown(), c.shown) << "pressed " << c.pressed;
    focus.begin_frame();
    EXPECT_EQ(visits(focus, 1, 1), std::vector<ControlId>{c.next}) << "pressed " << c.pressed;
  }
  KeyboardFocus focus;
  focus.focus(5, true);
  focus.clear();
  EXPECT_FALSE(focus.shown());
  EXPECT_EQ(focus.focused(), 0u);
}

}  // namespace keyboard_focus_test
