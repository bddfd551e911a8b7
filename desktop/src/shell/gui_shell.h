#pragma once
// The native window: SDL2 with an OpenGL 3 context, drawn with Dear ImGui.
#include <functional>
#include <optional>
#include <string>

#include "shell/icon.h"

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

// Builds the application once, after the window, its drawing context and the toolkit's
// context exist and before the first frame (so fonts installed here need no rebuild).
using AppCreator = std::function<FrameUpdate()>;

// Opens the window, runs its event loop until it is closed and returns nothing; or
// returns the error text when the window cannot be opened. Nothing is saved.
std::optional<std::string> run_gui_shell(const std::string& app_name, const WindowOptions& options,
                                         AppCreator create_app);

// Wakes the event loop for a new frame; safe from any thread.
void request_repaint();
