#include "render/svg_render.h"

#include <cairo.h>
#include <fontconfig/fontconfig.h>
#include <librsvg/rsvg.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cmath>
#include <limits>
#include <mutex>
#include <string>

#include "shell/font_data.h"

namespace {

// The generic families all lead to the embedded faces; a family that names no loaded
// face ends in DejaVu Sans, the default for text without a usable family of its own.
constexpr const char* kFontRules = R"(<?xml version="1.0"?>
<fontconfig>
  <alias binding="same"><family>serif</family><prefer><family>DejaVu Sans</family></prefer></alias>
  <alias binding="same"><family>sans-serif</family><prefer><family>DejaVu Sans</family></prefer></alias>
  <alias binding="same"><family>monospace</family><prefer><family>DejaVu Sans Mono</family></prefer></alias>
  <match target="pattern"><edit name="family" mode="append_last"><string>DejaVu Sans</string></edit></match>
</fontconfig>
)";

// Font configuration and text layout find faces by file name, so each face gets a
// name: an anonymous in-memory file holding a copy of its bytes, reached through
// /proc/self/fd. Nothing touches the disk, and the file lives as long as the process.
bool add_face_from_memory(FcConfig* config, FontKey key) {
  std::string name = "morkat-font-" + std::string(font_key_name(key));
  int fd = memfd_create(name.c_str(), MFD_CLOEXEC);
  if (fd < 0) return false;
  std::string_view bytes = font_bytes(key);
  std::size_t written = 0;
  while (written < bytes.size()) {
    ssize_t n = write(fd, bytes.data() + written, bytes.size() - written);
    if (n <= 0) {
      close(fd);
      return false;
    }
    written += static_cast<std::size_t>(n);
  }
  std::string path = "/proc/self/fd/" + std::to_string(fd);
  return FcConfigAppFontAddFile(config, reinterpret_cast<const FcChar8*>(path.c_str())) == FcTrue;
}

SvgOptions build_svg_options() {
  FcConfig* config = FcConfigCreate();
  FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(kFontRules), FcTrue);
  FcConfigBuildFonts(config);  // no font directories: the system set stays empty
  for (FontKey key : {FontKey::Sans, FontKey::Bold, FontKey::Mono}) add_face_from_memory(config, key);
  // The text layout that librsvg uses reads the current configuration; this one is the
  // only configuration the process ever has.
  FcConfigSetCurrent(config);
  SvgOptions options;
  options.fonts = config;
  return options;
}

std::uint32_t image_side(double size, float scale) {
  float scaled = std::ceil(static_cast<float>(size) * scale);
  std::uint32_t side = 0;
  if (scaled >= static_cast<float>(std::numeric_limits<std::uint32_t>::max())) {
    side = std::numeric_limits<std::uint32_t>::max();
  } else if (scaled > 0.0f) {
    side = static_cast<std::uint32_t>(scaled);
  }
  if (side > kMaxImageSide) side = kMaxImageSide;
  return side == 0 ? 1 : side;
}

// The document's width and height in pixels; without them, its viewBox.
bool document_size(RsvgHandle* handle, double& width, double& height) {
  if (rsvg_handle_get_intrinsic_size_in_pixels(handle, &width, &height)) return true;
  gboolean has_width = FALSE, has_height = FALSE, has_viewbox = FALSE;
  RsvgLength w, h;
  RsvgRectangle viewbox;
  rsvg_handle_get_intrinsic_dimensions(handle, &has_width, &w, &has_height, &h, &has_viewbox, &viewbox);
  if (!has_viewbox) return false;
  width = viewbox.width;
  height = viewbox.height;
  return true;
}

std::uint8_t unpremultiply(std::uint32_t channel, std::uint32_t alpha) {
  float c = static_cast<float>(channel) / (static_cast<float>(alpha) / 255.0f) + 0.5f;
  return static_cast<std::uint8_t>(c > 255.0f ? 255.0f : c);
}

// Cairo's pixels are native-endian premultiplied ARGB words.
FigureImage straight_rgba(cairo_surface_t* surface, std::uint32_t width, std::uint32_t height) {
  FigureImage image;
  image.width = width;
  image.height = height;
  image.pixels.resize(static_cast<std::size_t>(width) * height * 4);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  std::uint8_t* out = image.pixels.data();
  for (std::uint32_t y = 0; y < height; ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::size_t>(y) * stride);
    for (std::uint32_t x = 0; x < width; ++x, out += 4) {
      const std::uint32_t px = row[x];
      const std::uint32_t a = px >> 24, r = (px >> 16) & 0xff, g = (px >> 8) & 0xff, b = px & 0xff;
      if (a == 255) {
        out[0] = static_cast<std::uint8_t>(r), out[1] = static_cast<std::uint8_t>(g), out[2] = static_cast<std::uint8_t>(b);
      } else if (a == 0) {
        out[0] = out[1] = out[2] = 0;
      } else {
        out[0] = unpremultiply(r, a), out[1] = unpremultiply(g, a), out[2] = unpremultiply(b, a);
      }
      out[3] = static_cast<std::uint8_t>(a);
    }
  }
  return image;
}

}  // namespace

const SvgOptions& svg_options() {
  static std::once_flag once;
  static SvgOptions options;
  std::call_once(once, [] { options = build_svg_options(); });
  return options;
}

std::optional<FigureImage> rasterize_svg(std::string_view svg, float scale) {
  if (svg.empty()) return std::nullopt;
  svg_options();
  GError* error = nullptr;
  RsvgHandle* handle = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error);
  if (!handle) {
    g_clear_error(&error);
    return std::nullopt;
  }
  std::optional<FigureImage> image;
  double width = 0.0, height = 0.0;
  if (document_size(handle, width, height)) {
    const std::uint32_t w = image_side(width, scale), h = image_side(height, scale);
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(w), static_cast<int>(h));
    cairo_t* cr = cairo_create(surface);
    cairo_scale(cr, scale, scale);
    const RsvgRectangle viewport{0.0, 0.0, width, height};
    const bool drawn = rsvg_handle_render_document(handle, cr, &viewport, &error) != FALSE;
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    if (drawn && cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS) image = straight_rgba(surface, w, h);
    cairo_surface_destroy(surface);
    g_clear_error(&error);
  }
  g_object_unref(handle);
  return image;
}
