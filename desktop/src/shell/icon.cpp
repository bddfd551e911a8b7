/*
 * Turns PNG bytes in memory into an owned RGBA image, the embedded icon included.
 */
#include "shell/icon.h"

#include <stb_image.h>

#include <climits>

#include "embed/embed.h"

MK_EMBEDDED(mk_window_icon)

std::optional<RgbaImage> decode_png(std::string_view bytes) {
  // The decoder takes its length as an int, so a longer input would not survive the cast.
  if (bytes.empty() || bytes.size() > static_cast<std::size_t>(INT_MAX)) return std::nullopt;
  int width = 0, height = 0, channels = 0;
  stbi_uc* data = stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()), static_cast<int>(bytes.size()),
                                        &width, &height, &channels, 4);
  if (!data) return std::nullopt;
  RgbaImage image;
  image.width = width;
  image.height = height;
  // Four bytes a pixel whatever the PNG's `channels`, since the load asked for 4.
  image.pixels.assign(data, data + static_cast<std::size_t>(width) * height * 4);
  stbi_image_free(data);
  return image;
}

std::optional<RgbaImage> window_icon() { return decode_png(mk_window_icon()); }
