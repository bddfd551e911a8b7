/*
 * Moves computations and figure redraws off the window's thread. The start functions copy what the
 * work needs from the App into a job, and the thread functions work on that job alone, answering
 * through its channel. Generation, theme and scale travel with the job and come back in the
 * message, so the receiver can tell what an answer belongs to.
 */
#include "state/workers.h"

#include <utility>

#include "state/page_logic.h"

namespace {

void repaint(RepaintRequest request) {
  if (request) request();
}

bool start(App& app, std::function<void()> body) {
  return app.start_thread != nullptr && app.start_thread(std::move(body));
}

}  // namespace

ComputeResult stopped_result() {
  ComputeResult result;
  result.outcome = mk::Outcome::InternalError;
  result.message = "This computation stopped unexpectedly. Try other inputs.";
  return result;
}

void start_compute(App& app) {
  CapabilityPage* page = app.capability_page();
  if (page == nullptr) return;
  // Raised for each computation; a redraw carries the current number without raising it.
  const std::uint64_t generation = ++app.generation;
  page->busy = true;
  ComputeJob job{app.results.sender(), page->form, page->model, app.repaint, generation, app.dark, app.figure_scale};
  // A worker that cannot start sends nothing; the page stays busy until a later answer.
  start(app, [job = std::move(job)]() mutable { compute_thread(std::move(job)); });
}

void start_redraw(App& app) {
  CapabilityPage* page = app.capability_page();
  if (page == nullptr || page->figures.empty() || page->redrawing) return;
  // Exact comparison works for scales set by follow_page_width: they are multiples of 0.125, which
  // a float holds exactly.
  if (page->figures_dark == app.dark && page->figures_scale == app.figure_scale) return;
  if (page->failed_redraw == std::pair{app.dark, app.figure_scale}) return;
  RedrawJob job{app.results.sender(), {}, app.repaint, app.generation, page->figure_set, app.dark, app.figure_scale};
  for (const PageFigure& f : page->figures) job.figures.push_back(f.figure);
  // Stays false when no thread started, so a later call can try again.
  page->redrawing = start(app, [job = std::move(job)]() mutable { rerender_thread(std::move(job)); });
}

void follow_page_width(App& app, float page_width, float pixels_per_point) {
  app.figure_scale = page_figure_scale(page_width, pixels_per_point);
  start_redraw(app);
}

void compute_thread(ComputeJob job) {
  Computed message;
  message.generation = job.generation;
  message.dark = job.dark;
  message.scale = job.scale;
  try {
    ComputeAnswer answer = compute_request(*job.model, job.form);
    if (answer.result.solved()) {
      // Needs the request, so it must run before the request is moved into the message below.
      message.figures = figures_request(job.model->model, answer.request, job.dark, job.scale);
    }
    message.result = std::move(answer.result);
    message.request = std::move(answer.request);
  } catch (...) {
    message.result = stopped_result();
    message.request.clear();
    message.figures.clear();
  }
  // Sent before the repaint is asked for, so that the frame it causes can find the message.
  job.results.send(std::move(message));
  repaint(job.repaint);
}

void rerender_thread(RedrawJob job) {
  Redrawn message;
  message.generation = job.generation;
  message.figure_set = job.figure_set;
  message.dark = job.dark;
  message.scale = job.scale;
  try {
    // One figure that throws discards the whole set, so the page never gets a mix of old and new
    // images.
    for (ShownFigure& figure : job.figures) figure.image = job.draw(figure.svg, job.dark, job.scale);
    message.figures = std::move(job.figures);
  } catch (...) {
    // No figures: the page keeps the ones it shows, and knows the redraw is over.
    message.figures.clear();
  }
  job.results.send(std::move(message));
  repaint(job.repaint);
}
