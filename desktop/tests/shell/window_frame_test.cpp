#include "shell/window_frame.h"

#include <gtest/gtest.h>

namespace window_frame_test {

// The window's own size (1320 x 860) and its smallest (760 x 520) on usable areas of
// different screens.
TEST(WindowFrame, TheWindowOpensInsideTheUsableArea) {
  struct Case {
    ScreenRect usable;
    ScreenRect frame;
  } cases[] = {
      {{0, 0, 1600, 1200}, {140, 170, 1320, 860}},   // fits: centred
      {{0, 27, 1920, 1053}, {300, 123, 1320, 860}},  // a panel above
      {{0, 0, 760, 520}, {0, 0, 760, 520}},          // the smallest screen: the whole area
      {{0, 0, 1366, 768}, {23, 0, 1320, 768}},       // too low: the area's height
      {{0, 0, 1024, 900}, {0, 20, 1024, 860}},       // too narrow: the area's width
      {{0, 0, 640, 480}, {0, 0, 760, 520}},          // below the smallest size: that size, at the area's corner
      {{1920, 40, 1280, 800}, {1920, 40, 1280, 800}},  // a second screen beside the first
  };
  for (const Case& c : cases) {
    const ScreenRect f = opening_frame(1320, 860, 760, 520, c.usable);
    EXPECT_EQ(f, c.frame) << c.usable.width << "x" << c.usable.height << " -> " << f.width << "x" << f.height << "+"
                          << f.x << "+" << f.y;
  }
}

}  // namespace window_frame_test
