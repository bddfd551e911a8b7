#pragma once
// Computations and figure redraws, each on a worker thread of its own: the window never
// waits for the engine. A worker sends exactly one message and then asks for a repaint.
#include <cstdint>
#include <vector>

#include "app/app.h"

struct ComputeJob {
  Channel<ResultMessage>::Sender results;
  CapabilityForm form;
  const BuiltinModel* model = nullptr;
  RepaintRequest repaint = nullptr;
  std::uint64_t generation = 0;
  bool dark = false;
};

struct RedrawJob {
  Channel<ResultMessage>::Sender results;
  std::vector<ShownFigure> figures;  // texts copied, images shared
  RepaintRequest repaint = nullptr;
  std::uint64_t generation = 0;
  std::uint64_t figure_set = 0;
  bool dark = false;
};

inline constexpr float kFigureScale = 2.0f;

// Starts a computation of the open capability page; nothing without one.
void start_compute(App& app);

// Starts redrawing the open page's figures in the App's theme, when they are in the other.
void start_redraw(App& app);

void compute_thread(ComputeJob job);
void rerender_thread(RedrawJob job);

// The answer of a computation that stopped unexpectedly.
ComputeResult stopped_result();
