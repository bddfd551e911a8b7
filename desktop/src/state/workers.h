#pragma once
// Computations and figure redraws, each on a worker thread of its own: the window never
// waits for the engine. A worker sends exactly one message and then asks for a repaint.
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "state/app.h"

struct ComputeJob {
  Channel<ResultMessage>::Sender results;
  CapabilityForm form;
  const BuiltinModel* model = nullptr;
  RepaintRequest repaint = nullptr;
  std::uint64_t generation = 0;
  bool dark = false;
  float scale = 2.0f;
};

// Draws one figure's SVG; the program's renderer, tests a fake.
using FigureRenderer = std::shared_ptr<const FigureImage> (*)(std::string_view svg, bool dark, float scale);

struct RedrawJob {
  Channel<ResultMessage>::Sender results;
  std::vector<ShownFigure> figures;  // texts copied, images shared
  RepaintRequest repaint = nullptr;
  std::uint64_t generation = 0;
  std::uint64_t figure_set = 0;
  bool dark = false;
  float scale = 2.0f;
  FigureRenderer draw = render_figure;
};

// Starts a computation of the open capability page; nothing without one.
void start_compute(App& app);

// Starts redrawing the open page's figures in the App's theme and at its figure scale, when
// they were drawn in another or at another, no redraw of them is on its way and none in
// this theme at this scale has failed.
void start_redraw(App& app);

// Takes the figure scale of a page column `page_width` points wide on a screen of
// `pixels_per_point`, and redraws the open page's figures when it changed.
void follow_page_width(App& app, float page_width, float pixels_per_point);

void compute_thread(ComputeJob job);
void rerender_thread(RedrawJob job);

// The answer of a computation that stopped unexpectedly.
ComputeResult stopped_result();
