#pragma once
// The native window: SDL2 with an OpenGL 3 context, drawn with Dear ImGui.
#include <functional>
#include <optional>
#include <string>

#include "shell/icon.h"

#include <imgui.h>

struct WindowOptions {
  std::string title;
  std::string app_id;
  float width = 1320.0f;
  float height = 860.0f;
  float min_width = 760.0f;
  float min_height = 520.0f;
  std::optional<RgbaImage> icon;
};

// Draws one frame of the application; called on the window thread.
using FrameUpdate = std::function<void()>;

// Adds the window's fonts to an empty atlas. Runs on a thread of its own while the window
// opens, before the application is created; the shell then rasterises the atlas there too.
using FontInstaller = std::function<void(ImFontAtlas& atlas)>;

// Builds the application once, after the window, its drawing context, the toolkit's
// context and the fonts exist, and before the first frame.
using AppCreator = std::function<FrameUpdate()>;

// Opens the window, runs its event loop until it is closed and returns nothing; or
// returns the error text when the window cannot be opened. Nothing is saved.
std::optional<std::string> run_gui_shell(const std::string& app_name, const WindowOptions& options,
                                         FontInstaller install_fonts, AppCreator create_app);

// Fills a rectangle of the window (in the toolkit's coordinates, clipped to `clip`) with one
// colour underneath everything the frame draws; call it while the frame is built. The
// software rasteriser clears a rectangle for next to nothing, where a drawn one costs a
// pass over its every pixel. Without any, the window is cleared in the style's window
// colour.
void fill_backdrop(ImVec2 min, ImVec2 max, ImVec2 clip_min, ImVec2 clip_max, ImU32 colour);

// Wakes the event loop for a new frame; safe from any thread, and nothing once the window
// has begun to close (its loop has ended).
void request_repaint();
