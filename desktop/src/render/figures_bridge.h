#pragma once
// The figures of a solved answer: asked of the engine with the request the compute bridge
// just solved on this thread, each SVG bounded, coloured for the theme and drawn to pixels.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "pack/model.h"
#include "render/svg_render.h"

struct ShownFigure {
  std::string slug;
  std::string title;
  std::string caption;
  std::string svg;
  std::shared_ptr<const FigureImage> image;  // none when the SVG cannot be drawn
};

// Draws a figure's SVG after the attribute pass, with the dark greys when `dark`.
std::shared_ptr<const FigureImage> render_figure(std::string_view svg, bool dark, float scale);

// The engine's figures answer (a JSON array of {"slug", "title", "svg", "caption"}) read
// and drawn; anything but an array gives no figures, and an element without a drawable SVG
// is listed without an image.
std::vector<ShownFigure> read_figures_answer(std::string_view answer, bool dark, float scale);

// Must run on the thread that solved `request`, so the engine reuses that solve.
std::vector<ShownFigure> figures_request(const mk::Model& (*model)(), std::string_view request, bool dark,
                                         float scale);
