#pragma once
// Drawing SVG documents to pixels with librsvg and cairo. Text is laid out with a font
// configuration that holds only the program's embedded sans faces.
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

typedef struct _FcConfig FcConfig;

struct FigureImage {
  std::vector<std::uint8_t> pixels;  // row by row from the top: red, green, blue, straight alpha
  std::uint32_t width = 0;           // 1 to 4096
  std::uint32_t height = 0;          // 1 to 4096
};

// The renderer's shared set-up, built once on first use and read-only afterwards.
struct SvgOptions {
  FcConfig* fonts = nullptr;  // DejaVu Sans, Sans Bold and Sans Mono, and nothing else
  const char* default_family = "DejaVu Sans";
};

const SvgOptions& svg_options();

// Figures are drawn one after another into buffers of several hundred kilobytes. Freed
// memory stays with the process for the next one instead of going back to the system and
// being faulted in again, which made drawing several times slower. Call once at start.
void keep_freed_figure_memory();

// The largest width or height of a drawn image.
inline constexpr std::uint32_t kMaxImageSide = 4096;

// Draws an SVG text scaled by `scale`: the image is the document's size times the scale,
// rounded up and limited to 4096 pixels a side. None when the text is not a drawable SVG.
std::optional<FigureImage> rasterize_svg(std::string_view svg, float scale);
