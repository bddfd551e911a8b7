#pragma once
// --selftest: the whole answering path over the program's own data, without a window.
// Every capability's worked example is computed and its figures drawn, every documented
// question read, every formula typeset; the report ends in PASS or FAIL.
#include <cstdio>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "compute/compute_bridge.h"
#include "data/builtin_models.h"
#include "data/catalog.h"
#include "data/model_pack.h"
#include "render/figures_bridge.h"
#include "search/search_bridge.h"

// The record of one built-in model, put together from its capabilities' checks.
struct ModelReport {
  std::size_t model = 0;  // index in the list of models
  std::vector<std::string> not_answered;
  std::vector<std::string> crashed;
  std::vector<std::string> figures_not_drawn;  // "{capability}#{slug}"
  double slowest_ms = 0.0;
  std::string slowest;
  std::size_t caps = 0, solved = 0, figures = 0, caps_with_figures = 0, explained = 0;
  double ms = 0.0;
};

// What the run reads and calls; the program's own data and bridges by default.
struct SelftestSetup {
  std::string title;
  std::span<const BuiltinModel> models;
  std::function<const IndexModel*(std::string_view model_id)> catalog_entry;
  std::function<const ModelPack*(std::string_view model_id)> pack;
  std::function<std::vector<ShownFigure>(const BuiltinModel&, std::string_view request)> figures;
  std::function<QuestionAnswer(std::string_view question)> read_question;
  // Run on each worker before it takes its first capability, untimed: what the first check
  // would otherwise pay for (the model, the renderer and its fonts, the thread's own caches)
  // then never makes that capability the slowest. Nothing when empty.
  std::function<void()> warm_up;
  // Run once on the calling thread before any check: builds the data built once for the
  // whole process that every check reads (model, pack, catalog, fonts, renderer), so that a
  // failure to build it is told once, not met again by every capability. Nothing when empty.
  std::function<void()> prepare;
  // How many of `threads` workers to start (the others are reported as not started); all of
  // them when empty. Called on the calling thread after `prepare`, before the run starts any
  // thread.
  std::function<std::size_t(std::size_t threads)> workers_that_fit;
  std::size_t threads = 2;
  bool verbose = false;
};

SelftestSetup builtin_selftest_setup();

// The processors this process may run on, at most 8; 2 when that cannot be read.
std::size_t selftest_thread_count();

// Runs the self-test and prints its report to `out`; 0 for PASS, 1 for FAIL.
int run_selftest(const SelftestSetup& setup, std::FILE* out);
int run_selftest();
