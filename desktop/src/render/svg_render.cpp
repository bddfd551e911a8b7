#include "render/svg_render.h"

#include <cairo.h>
#include <fontconfig/fontconfig.h>
#include <dlfcn.h>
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

// The renderer's libraries: librsvg, and through it cairo, the font configuration and GLib's
// objects. With what they load in turn they are some forty shared libraries, opened when the
// first figure is drawn rather than at every start of the program (its window's first frame,
// --version).
struct RendererLibrary {
  decltype(&FcConfigCreate) config_create;
  decltype(&FcConfigParseAndLoadFromMemory) config_parse_and_load_from_memory;
  decltype(&FcConfigBuildFonts) config_build_fonts;
  decltype(&FcConfigAppFontAddFile) config_app_font_add_file;
  decltype(&FcConfigSetCurrent) config_set_current;
  decltype(&rsvg_handle_new_from_data) handle_new_from_data;
  decltype(&rsvg_handle_get_intrinsic_size_in_pixels) handle_get_intrinsic_size_in_pixels;
  decltype(&rsvg_handle_get_intrinsic_dimensions) handle_get_intrinsic_dimensions;
  decltype(&rsvg_handle_render_document) handle_render_document;
  decltype(&g_object_unref) object_unref;
  decltype(&g_clear_error) clear_error;
  decltype(&cairo_image_surface_create_for_data) image_surface_create_for_data;
  decltype(&cairo_create) create;
  decltype(&cairo_scale) scale;
  decltype(&cairo_destroy) destroy;
  decltype(&cairo_surface_flush) surface_flush;
  decltype(&cairo_surface_status) surface_status;
  decltype(&cairo_surface_destroy) surface_destroy;
};

constexpr const char* kRendererLibrary = "librsvg-2.so.2";

template <class F>
bool find_function(void* library, const char* name, F& function) {
  function = reinterpret_cast<F>(dlsym(library, name));
  return function != nullptr;
}

// The functions, found in librsvg and the libraries it loads; none when it cannot be opened.
std::optional<RendererLibrary> open_renderer_library() {
  void* rsvg = dlopen(kRendererLibrary, RTLD_NOW | RTLD_LOCAL);
  if (rsvg == nullptr) return std::nullopt;
  RendererLibrary l;
  const bool found =
      find_function(rsvg, "FcConfigCreate", l.config_create) &&
      find_function(rsvg, "FcConfigParseAndLoadFromMemory", l.config_parse_and_load_from_memory) &&
      find_function(rsvg, "FcConfigBuildFonts", l.config_build_fonts) &&
      find_function(rsvg, "FcConfigAppFontAddFile", l.config_app_font_add_file) &&
      find_function(rsvg, "FcConfigSetCurrent", l.config_set_current) &&
      find_function(rsvg, "rsvg_handle_new_from_data", l.handle_new_from_data) &&
      find_function(rsvg, "rsvg_handle_get_intrinsic_size_in_pixels", l.handle_get_intrinsic_size_in_pixels) &&
      find_function(rsvg, "rsvg_handle_get_intrinsic_dimensions", l.handle_get_intrinsic_dimensions) &&
      find_function(rsvg, "rsvg_handle_render_document", l.handle_render_document) &&
      find_function(rsvg, "g_object_unref", l.object_unref) && find_function(rsvg, "g_clear_error", l.clear_error) &&
      find_function(rsvg, "cairo_image_surface_create_for_data", l.image_surface_create_for_data) &&
      find_function(rsvg, "cairo_create", l.create) && find_function(rsvg, "cairo_scale", l.scale) &&
      find_function(rsvg, "cairo_destroy", l.destroy) && find_function(rsvg, "cairo_surface_flush", l.surface_flush) &&
      find_function(rsvg, "cairo_surface_status", l.surface_status) &&
      find_function(rsvg, "cairo_surface_destroy", l.surface_destroy);
  if (!found) return std::nullopt;
  return l;
}

// Opened once, by the first caller on any thread; kept for the life of the process.
std::optional<RendererLibrary> g_renderer_library;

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
  return g_renderer_library->config_app_font_add_file(config, reinterpret_cast<const FcChar8*>(path.c_str())) == FcTrue;
}

SvgOptions build_svg_options() {
  const RendererLibrary& l = *g_renderer_library;
  FcConfig* config = l.config_create();
  l.config_parse_and_load_from_memory(config, reinterpret_cast<const FcChar8*>(kFontRules), FcTrue);
  l.config_build_fonts(config);  // no font directories: the system set stays empty
  for (FontKey key : {FontKey::Sans, FontKey::Bold, FontKey::Mono}) add_face_from_memory(config, key);
  // The text layout that librsvg uses reads the current configuration; this one is the
  // only configuration the process ever has.
  l.config_set_current(config);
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
  if (g_renderer_library->handle_get_intrinsic_size_in_pixels(handle, &width, &height)) return true;
  gboolean has_width = FALSE, has_height = FALSE, has_viewbox = FALSE;
  RsvgLength w, h;
  RsvgRectangle viewbox;
  g_renderer_library->handle_get_intrinsic_dimensions(handle, &has_width, &w, &has_height, &h, &has_viewbox, &viewbox);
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
  std::call_once(once, [] {
    g_renderer_library = open_renderer_library();
    if (g_renderer_library) options = build_svg_options();
  });
  return options;
}

std::optional<FigureImage> rasterize_svg(std::string_view svg, float scale) {
  if (svg.empty()) return std::nullopt;
  svg_options();
  if (!g_renderer_library) return std::nullopt;
  const RendererLibrary& l = *g_renderer_library;
  GError* error = nullptr;
  RsvgHandle* handle = l.handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error);
  if (!handle) {
    l.clear_error(&error);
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
    cairo_surface_t* surface = l.image_surface_create_for_data(
        drawn_image.pixels.data(), CAIRO_FORMAT_ARGB32, static_cast<int>(w), static_cast<int>(h), static_cast<int>(w * 4));
    cairo_t* cr = l.create(surface);
    l.scale(cr, scale, scale);
    const RsvgRectangle viewport{0.0, 0.0, width, height};
    const bool drawn = l.handle_render_document(handle, cr, &viewport, &error) != FALSE;
    l.destroy(cr);
    l.surface_flush(surface);
    const bool ok = drawn && l.surface_status(surface) == CAIRO_STATUS_SUCCESS;
    l.surface_destroy(surface);
    if (ok) {
      straighten_in_place(drawn_image.pixels);
      image = std::move(drawn_image);
    }
    l.clear_error(&error);
  }
  l.object_unref(handle);
  return image;
}
