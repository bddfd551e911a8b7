#include "shell/gui_shell_fonts.h"

#include <SDL.h>
#include <backends/imgui_impl_opengl3.h>
#include <malloc.h>
#include <sys/mman.h>

#include <GL/gl.h>
#include <cstdint>
#include <cstdlib>
#include <utility>

namespace {

GLuint g_font_texture = 0;

// A block of the toolkit's with its size and where it came from in front of it.
struct alignas(16) BlockHeader {
  std::size_t bytes;
  bool mapped;
};
constexpr std::size_t kMappedBlockBytes = std::size_t{256} << 10;

void* toolkit_alloc(std::size_t size, void*) {
  const std::size_t bytes = size + sizeof(BlockHeader);
  const bool mapped = bytes >= kMappedBlockBytes;
  void* raw = mapped ? mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0)
                     : std::malloc(bytes);
  if (raw == nullptr || raw == MAP_FAILED) return nullptr;
  auto* header = static_cast<BlockHeader*>(raw);
  *header = BlockHeader{bytes, mapped};
  return header + 1;
}

void toolkit_free(void* block, void*) {
  if (block == nullptr) return;
  BlockHeader* header = static_cast<BlockHeader*>(block) - 1;
  if (header->mapped) {
    munmap(header, header->bytes);
  } else {
    std::free(header);
  }
}

bool swizzle_supported() {
  GLint major = 0, minor = 0;
  glGetIntegerv(GL_MAJOR_VERSION, &major);
  glGetIntegerv(GL_MINOR_VERSION, &minor);
  return major > 3 || (major == 3 && minor >= 3) || SDL_GL_ExtensionSupported("GL_ARB_texture_swizzle");
}

// White everywhere, the atlas's coverage as alpha: what the renderer's four-channel texture
// holds, from one channel.
GLuint upload_coverage(ImFontAtlas& atlas) {
  unsigned char* pixels = nullptr;
  int width = 0, height = 0;
  atlas.GetTexDataAsAlpha8(&pixels, &width, &height);
  if (pixels == nullptr) return 0;
  GLint bound = 0;
  glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
  GLuint name = 0;
  glGenTextures(1, &name);
  glBindTexture(GL_TEXTURE_2D, name);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, width, height, 0, GL_RED, GL_UNSIGNED_BYTE, pixels);
  const GLint swizzle[] = {GL_ONE, GL_ONE, GL_ONE, GL_RED};
  glTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_RGBA, swizzle);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(bound));
  return glGetError() == GL_NO_ERROR ? name : 0;
}

}  // namespace

void map_large_toolkit_blocks() { ImGui::SetAllocatorFunctions(toolkit_alloc, toolkit_free); }

FontAtlasBuild::FontAtlasBuild(FontInstaller install)
    : thread_([this, install = std::move(install)] {
        try {
          if (install) install(atlas_);
          // Rasterised here, so the window thread only uploads.
          atlas_.Build();
        } catch (...) {
          failed_ = true;
        }
      }) {}

FontAtlasBuild::~FontAtlasBuild() {
  if (thread_.joinable()) thread_.join();
}

ImFontAtlas& FontAtlasBuild::wait() {
  if (thread_.joinable()) thread_.join();
  if (failed_) {
    atlas_.Clear();
    atlas_.AddFontDefault();
    failed_ = false;
  }
  return atlas_;
}

void create_renderer_objects(ImFontAtlas& atlas) {
  // The renderer makes its font texture from the context's atlas, converted to four
  // channels (for this atlas 30 MB made, uploaded and thrown away). It makes it from a
  // stand-in of one white pixel instead, and the atlas is then uploaded in one channel.
  ImGuiIO& io = ImGui::GetIO();
  ImFontAtlas stand_in;
  stand_in.TexPixelsRGBA32 = static_cast<unsigned int*>(IM_ALLOC(sizeof(unsigned int)));
  *stand_in.TexPixelsRGBA32 = 0xFFFFFFFFu;
  stand_in.TexWidth = stand_in.TexHeight = 1;
  io.Fonts = &stand_in;
  ImGui_ImplOpenGL3_CreateDeviceObjects();
  ImGui_ImplOpenGL3_DestroyFontsTexture();
  io.Fonts = &atlas;
  const GLuint name = swizzle_supported() ? upload_coverage(atlas) : 0;
  if (name != 0) {
    g_font_texture = name;
    atlas.SetTexID(reinterpret_cast<ImTextureID>(static_cast<std::uintptr_t>(name)));
  } else {
    ImGui_ImplOpenGL3_CreateFontsTexture();
  }
  atlas.ClearTexData();
  atlas.ClearInputData();
  // The build's buffers were large and are free now: they go back to the system.
  malloc_trim(0);
}

void release_font_texture() {
  if (g_font_texture != 0) glDeleteTextures(1, &g_font_texture);
  g_font_texture = 0;
}
