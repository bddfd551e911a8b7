#include "shell/window_frame.h"

#include <algorithm>

namespace {

struct Span {
  int start, length;
};

// One side of the frame: its length on an area side `room` long starting at `from`.
Span fit(int length, int least, int from, int room) {
  const int taken = length <= room ? length : std::max(room, least);
  return {from + std::max(room - taken, 0) / 2, taken};
}

}  // namespace

ScreenRect opening_frame(int width, int height, int min_width, int min_height, const ScreenRect& usable) {
  const Span across = fit(width, min_width, usable.x, usable.width);
  const Span down = fit(height, min_height, usable.y, usable.height);
  return {across.start, down.start, across.length, down.length};
}
