#pragma once
// The window icon, decoded from the PNG built into the program.
#include <optional>
#include <string_view>
#include <vector>

struct RgbaImage {
  std::vector<unsigned char> pixels;  // row by row from the top, 8-bit red, green, blue, alpha
  int width = 0;
  int height = 0;
};

// 8-bit RGBA pixels of a PNG, or none when it cannot be decoded.
std::optional<RgbaImage> decode_png(std::string_view bytes);

// The built-in 256 x 256 icon, or none when it cannot be decoded.
std::optional<RgbaImage> window_icon();
