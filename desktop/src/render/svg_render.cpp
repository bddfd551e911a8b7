#include "render/svg_render.h"

#include <cairo.h>
#include <fontconfig/fontconfig.h>
#include <librsvg/rsvg.h>
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cmath>
#include <cstring>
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

// Cairo's pixels are native-endian premultiplied ARGB words; each becomes straight RGBA
// bytes in place.
void straighten_in_place(std::vector<std::uint8_t>& pixels) {
  for (std::size_t i = 0; i < pixels.size(); i += 4) {
    std::uint32_t px;
    std::memcpy(&px, &pixels[i], 4);
    const std::uint32_t a = px >> 24, r = (px >> 16) & 0xff, g = (px >> 8) & 0xff, b = px & 0xff;
    std::uint8_t* out = &pixels[i];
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

}  // namespace

void keep_freed_figure_memory() {
  mallopt(M_MMAP_THRESHOLD, 32 << 20);
  mallopt(M_TRIM_THRESHOLD, 64 << 20);
}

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
    // Drawn straight into the image's own buffer (rows of exactly four bytes a pixel),
    // so each figure needs one buffer, not two.
    FigureImage drawn_image;
    drawn_image.width = w;
    drawn_image.height = h;
    drawn_image.pixels.resize(static_cast<std::size_t>(w) * h * 4);
    cairo_surface_t* surface = cairo_image_surface_create_for_data(
        drawn_image.pixels.data(), CAIRO_FORMAT_ARGB32, static_cast<int>(w), static_cast<int>(h), static_cast<int>(w * 4));
    cairo_t* cr = cairo_create(surface);
    cairo_scale(cr, scale, scale);
    const RsvgRectangle viewport{0.0, 0.0, width, height};
    const bool drawn = rsvg_handle_render_document(handle, cr, &viewport, &error) != FALSE;
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    const bool ok = drawn && cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(surface);
    if (ok) {
      straighten_in_place(drawn_image.pixels);
      image = std::move(drawn_image);
    }
    g_clear_error(&error);
  }
  g_object_unref(handle);
  return image;
}
