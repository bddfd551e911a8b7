#pragma once
// What a worker sends the window, and a figure as an open page holds it.
#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include <imgui.h>

#include "compute/compute_bridge.h"
#include "render/figures_bridge.h"

// A figure's pixels as a texture of the window's drawing context; released with the last
// handle.
struct FigureTexture {
  ImTextureID id = nullptr;
  float width = 0.0f;   // pixels
  float height = 0.0f;  // pixels
};
using TextureHandle = std::shared_ptr<const FigureTexture>;

struct PageFigure {
  TextureHandle texture;  // present exactly when the figure has an image
  ShownFigure figure;
};

// The answer of one computation.
struct Computed {
  ComputeResult result;
  std::string request;  // empty when the computation stopped unexpectedly
  std::vector<ShownFigure> figures;
  std::uint64_t generation = 0;
  bool dark = false;     // the theme the figures were drawn in
  float scale = 2.0f;    // and their scale
};

// A page's figures drawn again after a theme switch or at a new width. `figure_set` names
// the set of figures it redrew, so it never replaces figures of a newer answer. No figures
// when the drawing failed: the page keeps those it shows.
struct Redrawn {
  std::vector<ShownFigure> figures;
  std::uint64_t generation = 0;
  std::uint64_t figure_set = 0;
  bool dark = false;
  float scale = 2.0f;
};

using ResultMessage = std::variant<Computed, Redrawn>;

// Turns a message's figures into page figures; the window uploads textures, tests fake it.
using FigureUploader = std::vector<PageFigure> (*)(std::vector<ShownFigure> figures);
