#pragma once
// The window's font atlas: rasterised on a thread of its own while the window opens, then
// kept by the drawing context as a texture of one channel, its build data freed.
#include <thread>

#include <imgui.h>

#include "shell/gui_shell.h"

// Makes the toolkit take its blocks of 256 KiB and more (the atlas's pixels, its copies of
// the font files) straight from the system and give them back when freed. The atlas is
// built on a thread of its own, whose malloc pool would otherwise keep them once freed.
// Call before the toolkit allocates anything.
void map_large_toolkit_blocks();

class FontAtlasBuild {
 public:
  // Starts installing and rasterising the fonts at once.
  explicit FontAtlasBuild(FontInstaller install);
  ~FontAtlasBuild();
  FontAtlasBuild(const FontAtlasBuild&) = delete;
  FontAtlasBuild& operator=(const FontAtlasBuild&) = delete;

  // The rasterised atlas, once the thread is done; the toolkit's own font when installing
  // failed.
  ImFontAtlas& wait();

 private:
  ImFontAtlas atlas_;
  bool failed_ = false;
  std::thread thread_;  // last: it starts once the members it uses exist
};

// Creates the renderer's device objects and its font texture: of a single channel, a
// quarter of the memory, when the driver can map that channel to alpha, else of four. Then
// frees the atlas's pixels and the build's input (its glyphs stay). Call once the OpenGL
// context is current and the renderer backend is initialised, instead of the backend's own
// creation of its objects.
void create_renderer_objects(ImFontAtlas& atlas);

// Deletes the texture create_renderer_objects made, before the drawing context goes.
void release_font_texture();
