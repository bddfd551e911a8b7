/*
 * Applies worker messages to the open capability page. Draining hands each message to
 * apply_message, which visits the matching Applier overload, and stale ones are turned away there
 * before any upload. Two numbers decide what is stale: the generation, which moves on with the
 * page, and the figure set, which changes with each applied answer.
 */
#include "state/app.h"

namespace {

struct Applier {
  App& app;
  CapabilityPage& page;
  FigureUploader upload;

  void replace_figures(std::vector<ShownFigure> figures, bool dark, float scale) {
    std::vector<PageFigure> uploaded = upload(std::move(figures));
    page.figures = std::move(uploaded);
    page.figures_dark = dark;
    page.figures_scale = scale;
    page.redrawing = false;  // a redraw of the figures replaced is dropped when it comes
    page.failed_redraw.reset();
  }

  void operator()(Computed& m) {
    if (m.generation != app.generation) return;
    page.busy = false;
    page.result = std::move(m.result);
    page.request = std::move(m.request);
    replace_figures(std::move(m.figures), m.dark, m.scale);
    // A redraw begun for the previous set, say 4, no longer matches once this makes it 5, so it
    // cannot replace the new answer's figures.
    page.figure_set = ++app.figure_sets;
  }

  void operator()(Redrawn& m) {
    if (m.generation != app.generation || m.figure_set != page.figure_set) return;
    // Checked before the upload, so a failed redraw leaves the shown figures and their recorded
    // theme and scale as they were.
    if (m.figures.empty()) {
      page.redrawing = false;
      page.failed_redraw = std::pair{m.dark, m.scale};
      return;
    }
    replace_figures(std::move(m.figures), m.dark, m.scale);
  }
};

}  // namespace

void show_page(App& app, Page page) {
  ++app.generation;
  app.page = std::move(page);
}

void apply_message(App& app, ResultMessage message, FigureUploader upload) {
  CapabilityPage* page = app.capability_page();
  if (page == nullptr) return;  // dropped: its figures never become textures
  std::visit(Applier{app, *page, upload}, message);
}

void drain_results(App& app, FigureUploader upload) {
  while (auto message = app.results.try_receive()) apply_message(app, std::move(*message), upload);
}
