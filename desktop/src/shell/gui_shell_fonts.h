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

// Replaces the renderer's four-channel font texture by one of a single channel, which
// holds a quarter of the memory, when the driver can map that channel to alpha; then frees
// the atlas's pixels and font files (its glyphs stay). Needs the renderer's device objects.
void slim_font_texture(ImFontAtlas& atlas);

// Deletes the texture slim_font_texture made, before the drawing context goes.
void release_font_texture();
