// Figure pixels into textures of the window's OpenGL context (window thread only).
#include <GL/gl.h>
#include <malloc.h>

#include <memory>
#include <utility>

#include "app/views.h"

namespace {

TextureHandle upload(const FigureImage& image) {
  if (image.width == 0 || image.height == 0 ||
      image.pixels.size() != static_cast<std::size_t>(image.width) * image.height * 4) {
    return nullptr;
  }
  GLuint name = 0;
  glGenTextures(1, &name);
  if (name == 0) return nullptr;
  glBindTexture(GL_TEXTURE_2D, name);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
  // Straight alpha, as the renderer blends it.
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, static_cast<GLsizei>(image.width), static_cast<GLsizei>(image.height), 0,
               GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
  auto* texture = new FigureTexture{reinterpret_cast<ImTextureID>(static_cast<std::uintptr_t>(name)),
                                    static_cast<float>(image.width), static_cast<float>(image.height)};
  return TextureHandle(texture, [](const FigureTexture* t) {
    const GLuint n = static_cast<GLuint>(reinterpret_cast<std::uintptr_t>(t->id));
    glDeleteTextures(1, &n);
    delete t;
  });
}

}  // namespace

std::vector<PageFigure> upload_figure_textures(std::vector<ShownFigure> figures) {
  std::vector<PageFigure> out;
  out.reserve(figures.size());
  for (ShownFigure& figure : figures) {
    TextureHandle texture = figure.image ? upload(*figure.image) : nullptr;
    // The texture holds the pixels now; a redraw draws the SVG again.
    figure.image.reset();
    out.push_back(PageFigure{std::move(texture), std::move(figure)});
  }
  // The pixels just freed were drawn on a worker; their memory goes back to the system
  // rather than staying with that worker's pool until the next computation.
  if (!out.empty()) malloc_trim(0);
  return out;
}
