#pragma once
// Where the window opens on its screen: at its own size where that fits the display's
// usable area (the screen less its panels), else at the area's size but never below the
// smallest size the window supports, and placed inside the area.

// A rectangle of the screen, in screen coordinates.
struct ScreenRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  bool operator==(const ScreenRect&) const = default;
};

// The window's frame for its size and smallest size on a usable area. Each side takes the
// window's size where it fits, else the area's, else the smallest size; the window is
// centred in the area where it fits and starts at the area's edge where it does not.
ScreenRect opening_frame(int width, int height, int min_width, int min_height, const ScreenRect& usable);
