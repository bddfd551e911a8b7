#pragma once
// The pass over a figure's SVG text before it is drawn: numbers in geometry attributes are
// held within ±100000 and straight-line paths with far-out points are clipped to a window
// around the drawing, so no coordinate can make the renderer misbehave. The dark window
// swaps the figures' text colours and guide grey for lighter ones.
#include <string>
#include <string_view>

inline constexpr double kClampLimit = 100000.0;
inline constexpr double kClipThreshold = 3000.0;
// The 520 x 340 figure with 4000 on every side.
inline constexpr double kClipLeft = -4000.0, kClipRight = 4520.0, kClipTop = -4000.0, kClipBottom = 4340.0;

// The number with two decimals, trailing zeros and then a bare point removed; "0" when
// nothing or only "-" is left (12.5, 100, -0.001 give "12.5", "100", "-0").
std::string two_decimal_text(double x);

// Every number of the text beyond ±100000 written as the limit; an infinite one as 0.
std::string clamp_numbers(std::string_view text);

// A path's "d": a path of moves and lines with a point beyond ±3000 becomes a polyline
// clipped to the window; any other path has its numbers clamped.
std::string clip_path(std::string_view d);

// The geometry attributes of the text, each preceded by a blank, rewritten as above.
std::string bound_geometry(std::string_view svg);

// The figures' text colours (two greys, one green) and guide grey replaced by the dark
// window's: the light ones are dark enough to read on white, and unreadable on a dark card.
std::string dark_greys(std::string svg);
