#include "selftest/selftest.h"

#include <execinfo.h>
#include <malloc.h>
#include <pthread.h>
#include <sched.h>
#include <sys/resource.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <exception>
#include <mutex>
#include <new>

#include "render/svg_render.h"
#include "selftest/address_space.h"
#include "selftest/formula_check.h"
#include "shell/command_line.h"
#include "shell/threads.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr std::size_t kMaxWorkers = 8;
constexpr std::size_t kListedFindings = 40;
constexpr std::size_t kListedFormulaFailures = 20;

// Why a part of the run stopped, in a few words (no text is built: memory may be short).
const char* failure_reason(const std::exception_ptr& failure) {
  try {
    std::rethrow_exception(failure);
  } catch (const std::bad_alloc&) {
    return "out of memory";
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
  }
  return "an unknown failure";
}

// What kept parts of the run from being done: noted by any thread, printed after them,
// each a line of the report. A note that cannot be kept for want of memory still fails the run.
class Stops {
 public:
  // Runs `body` (at a thread's boundary); a failure that escapes it is noted as
  // "stopped: {what} ({reason})".
  template <class Body>
  void guard(std::string_view what, Body&& body) noexcept {
    try {
      body();
    } catch (...) {
      const char* reason = failure_reason(std::current_exception());
      note([&] { return "stopped: " + std::string(what) + " (" + reason + ")"; });
    }
  }
  template <class Line>
  void note(Line line) noexcept {
    any_ = true;
    try {
      std::lock_guard lock(mutex_);
      lines_.push_back(line());
    } catch (...) {
    }
  }
  bool any() const { return any_; }
  void print(std::FILE* out) {
    std::lock_guard lock(mutex_);
    for (const std::string& line : lines_) std::fprintf(out, "  %s\n", line.c_str());
    if (any_ && lines_.empty()) std::fprintf(out, "  stopped: a part of the run (out of memory)\n");
  }

 private:
  std::mutex mutex_;
  std::vector<std::string> lines_;
  std::atomic<bool> any_{false};
};

// glibc opens its own link to the unwinder the first time an exception leaves one of its
// C functions (std::call_once's, when a once-only build fails); opening it takes memory, and
// without it the process aborts. A backtrace opens it now, while there is memory to spare.
void load_unwinder() {
  void* frame = nullptr;
  backtrace(&frame, 1);
}

double ms_since(Clock::time_point start) {
  auto elapsed = Clock::now() - start;
  return elapsed.count() < 0 ? 0.0 : std::chrono::duration<double, std::milli>(elapsed).count();
}

std::string capability_name(std::string_view model_id, std::string_view key) {
  return std::string(model_id) + "/" + std::string(key);
}

// One capability through form, solve and figures, as a report of that capability alone.
ModelReport check_capability(const SelftestSetup& setup, const BuiltinModel& model, std::string_view key) {
  ModelReport report;
  report.caps = 1;
  const std::string name = capability_name(model.id, key);
  const auto start = Clock::now();
  std::optional<ComputeResult> result;
  std::vector<ShownFigure> figures;
  bool crashed = false;
  try {
    if (std::optional<CapabilityForm> form = build_form(key)) {
      ComputeAnswer answer = compute_request(model, *form);
      if (answer.result.solved()) figures = setup.figures(model, answer.request);
      result = std::move(answer.result);
    }
  } catch (const std::bad_alloc&) {
    // Memory ran short: the capabilities stop here, with that reason, rather than try every
    // other one only to be refused again.
    throw;
  } catch (const std::exception& e) {
    crashed = true;
    if (setup.verbose) std::fprintf(stderr, "%s failed: %s\n", name.c_str(), e.what());
  } catch (...) {
    crashed = true;
    if (setup.verbose) std::fprintf(stderr, "%s failed\n", name.c_str());
  }
  report.slowest_ms = ms_since(start);
  report.slowest = name;
  if (crashed) {
    report.crashed.push_back(name);
    return report;
  }
  if (!result) {
    report.not_answered.push_back(name + ": not in the model's data");
    return report;
  }
  if (result->solved()) {
    ++report.solved;
    if (result->explanation) ++report.explained;
  } else {
    report.not_answered.push_back(name + ": " + std::string(mk::outcome_text(result->outcome)) + " " + result->message);
  }
  if (!figures.empty()) ++report.caps_with_figures;
  for (const ShownFigure& figure : figures) {
    ++report.figures;
    if (!figure.image) report.figures_not_drawn.push_back(name + "#" + figure.slug);
  }
  return report;
}

// Counts summed, findings appended in order; the slowest replaced only by a slower one.
void add_report(ModelReport& into, const ModelReport& r) {
  into.caps += r.caps, into.solved += r.solved, into.figures += r.figures;
  into.caps_with_figures += r.caps_with_figures, into.explained += r.explained;
  into.not_answered.insert(into.not_answered.end(), r.not_answered.begin(), r.not_answered.end());
  into.crashed.insert(into.crashed.end(), r.crashed.begin(), r.crashed.end());
  into.figures_not_drawn.insert(into.figures_not_drawn.end(), r.figures_not_drawn.begin(), r.figures_not_drawn.end());
  if (r.slowest_ms > into.slowest_ms) {
    into.slowest_ms = r.slowest_ms;
    into.slowest = r.slowest;
  }
}

// One piece of the workers' work: a capability of a model, or a model the catalog does not
// list (which would otherwise pass with nothing checked).
struct Job {
  std::size_t model = 0;
  std::string_view key;
  bool first_of_model = false;
  bool listed = true;
};

std::vector<Job> jobs_of(const SelftestSetup& setup) {
  std::vector<Job> jobs;
  for (std::size_t m = 0; m < setup.models.size(); ++m) {
    const IndexModel* entry = setup.catalog_entry(setup.models[m].id);
    const std::size_t first = jobs.size();
    if (!entry) {
      jobs.push_back({m, {}, false, false});
    } else {
      for (const CapabilityEntry* cap : listed_capabilities(*entry)) jobs.push_back({m, cap->key, false, true});
    }
    if (jobs.size() > first) jobs[first].first_of_model = true;
  }
  return jobs;
}

// The capabilities the catalog lists for the built-in models: what a complete run checks.
std::size_t listed_capabilities(const SelftestSetup& setup) {
  std::size_t count = 0;
  for (const Job& job : jobs_of(setup)) count += job.listed;
  return count;
}

struct JobResult {
  ModelReport report;
  Clock::time_point start, end;
};

JobResult run_job(const SelftestSetup& setup, const Job& job) {
  const BuiltinModel& model = setup.models[job.model];
  if (setup.verbose && job.first_of_model) {
    std::fprintf(stderr, "start %.*s\n", static_cast<int>(model.id.size()), model.id.data());
  }
  JobResult result;
  result.start = Clock::now();
  if (job.listed) {
    result.report = check_capability(setup, model, job.key);
  } else {
    result.report.not_answered.push_back(std::string(model.id) + ": not in the family catalog");
  }
  result.end = Clock::now();
  return result;
}

// The workers take capabilities, not whole models, from the shared counter, so one model's
// capabilities spread over every worker; the reports are put together in catalog order.
// A worker that stops leaves its capability unchecked, and the others take no further one:
// what stopped it (memory refused) would only stop them too. A worker not started is noted.
std::vector<ModelReport> run_workers(const SelftestSetup& setup, std::size_t fitting, Stops& stops) {
  const std::vector<Job> jobs = jobs_of(setup);
  std::vector<JobResult> results(jobs.size());
  std::atomic<std::size_t> next{0};
  std::atomic<bool> stopped{false};
  const std::size_t started = run_scoped_threads(fitting, [&](std::size_t) {
    stops.guard("a worker", [&] {
      try {
        if (setup.warm_up) setup.warm_up();
        for (std::size_t i = next.fetch_add(1); i < jobs.size() && !stopped; i = next.fetch_add(1)) {
          results[i] = run_job(setup, jobs[i]);
        }
      } catch (...) {
        stopped = true;
        throw;
      }
    });
  });
  if (started < setup.threads) {
    stops.note([&] {
      return "not started: " + std::to_string(setup.threads - started) + " of " + std::to_string(setup.threads) +
             " workers (too little memory for them)";
    });
  }
  std::vector<ModelReport> reports;
  for (std::size_t m = 0; m < setup.models.size(); ++m) {
    ModelReport report;
    report.model = m;
    std::optional<Clock::time_point> start, end;
    for (std::size_t i = 0; i < jobs.size(); ++i) {
      if (jobs[i].model != m) continue;
      add_report(report, results[i].report);
      start = start ? std::min(*start, results[i].start) : results[i].start;
      end = end ? std::max(*end, results[i].end) : results[i].end;
    }
    if (start) report.ms = std::max(0.0, std::chrono::duration<double, std::milli>(*end - *start).count());
    reports.push_back(std::move(report));
  }
  return reports;
}

void print_findings(std::FILE* out, const ModelReport& t) {
  for (std::size_t i = 0; i < t.not_answered.size() && i < kListedFindings; ++i) {
    std::fprintf(out, "  not answered: %s\n", t.not_answered[i].c_str());
  }
  for (const std::string& name : t.crashed) std::fprintf(out, "  crashed: %s\n", name.c_str());
  for (std::size_t i = 0; i < t.figures_not_drawn.size() && i < kListedFindings; ++i) {
    std::fprintf(out, "  figure not drawn: %s\n", t.figures_not_drawn[i].c_str());
  }
}

double percent(std::size_t count, std::size_t of) { return 100.0 * count / static_cast<double>(of ? of : 1); }

struct QuestionCounts {
  std::size_t questions = 0, own = 0, top6 = 0;
};

// Every documented question through the question reader: read as its own capability, or
// at least among the six it names.
QuestionCounts check_questions(const SelftestSetup& setup) {
  QuestionCounts counts;
  for (const BuiltinModel& model : setup.models) {
    const ModelPack* pack = setup.catalog_entry(model.id) ? setup.pack(model.id) : nullptr;
    if (!pack) continue;
    for (const auto& [key, cap] : pack->caps) {
      if (cap.question.empty()) continue;
      ++counts.questions;
      QuestionAnswer answer = setup.read_question(cap.question);
      const QuestionReading* reading = std::get_if<QuestionReading>(&answer);
      if (!reading) continue;
      auto is_this = [&, &key = key](const SearchRow& row) { return row.model == model.id && row.key == key; };
      const bool read_as_own = is_this(reading->capability);
      counts.own += read_as_own;
      counts.top6 += read_as_own || std::any_of(reading->alternatives.begin(), reading->alternatives.end(), is_this);
    }
  }
  return counts;
}

void print_questions(std::FILE* out, const QuestionCounts& c) {
  std::fprintf(out, "ASK example_questions=%zu read_as_own_capability=%zu (%.1f%%) own_in_top6=%zu (%.1f%%)\n",
               c.questions, c.own, percent(c.own, c.questions), c.top6, percent(c.top6, c.questions));
}

FormulaCheck check_formulas(const SelftestSetup& setup) {
  FormulaCheck check;
  for (const BuiltinModel& model : setup.models) {
    const ModelPack* pack = setup.catalog_entry(model.id) ? setup.pack(model.id) : nullptr;
    if (pack) check_pack_formulas(model.id, *pack, check);
  }
  return check;
}

void print_formulas(std::FILE* out, const FormulaCheck& check) {
  for (std::size_t i = 0; i < check.failures.size() && i < kListedFormulaFailures; ++i) {
    std::fprintf(out, "  formula not typeset: %s\n", check.failures[i].c_str());
  }
  std::fprintf(out,
               "MATH formulas=%zu typeset=%zu (%.2f%%) shown_as_text=%zu conditions=%zu "
               "conditions_with_typeset_math=%zu failed=%zu\n",
               check.formulas, check.typeset, percent(check.typeset, check.formulas), check.formulas - check.typeset,
               check.conditions, check.conditions_typeset, check.failures.size());
}

// The catalog's first capability computed and drawn once, its answer dropped.
void warm_up_worker() {
  const BuiltinModel& model = BUILTIN_MODELS[0];
  const IndexModel* entry = catalog_model(model.id);
  if (!entry || entry->topics.empty() || entry->topics.front().caps.empty()) return;
  try {
    if (std::optional<CapabilityForm> form = build_form(entry->topics.front().caps.front().key)) {
      ComputeAnswer answer = compute_request(model, *form);
      if (answer.result.solved()) figures_request(model.model, answer.request, false, 1.0f);
    }
  } catch (...) {
    // The capability's own check meets the same failure and reports it.
  }
}

// Address space a thread of the run's own takes: its stack and the memory allocator's arena
// of its own.
constexpr std::size_t kArenaBytes = std::size_t{64} << 20;
constexpr std::size_t kOwnThreadBytes = kThreadStackBytes + kArenaBytes;
// Beside the workers: the calling thread (the allocator's main arena), and the threads that
// read the questions and check the formulas.
constexpr std::size_t kThreadsBesideWorkers = 3;
constexpr std::size_t kPartsBytes = 2 * kOwnThreadBytes;
// Address space a worker takes: its own, and the stacks of the threads the renderer's
// libraries start for it.
constexpr std::size_t kLibraryThreadStackBytes = std::size_t{1} << 20;
constexpr std::size_t kWorkerBytes = kOwnThreadBytes + 4 * kLibraryThreadStackBytes;
// Address space left over for the renderer's libraries, which start threads of their own
// and stop the process when they cannot.
constexpr std::size_t kLibraryBytes = std::size_t{160} << 20;

// The data every check reads, built once for the process: the model, its pack, the family
// catalog, the fonts formulas are measured with and the renderer with its fonts.
void prepare_builtin_data() {
  // The threads those libraries start (a font sort each) take a small stack, not the 8 MiB of
  // the default: a library stops the process when its thread cannot start.
  pthread_attr_t small_stack;
  if (pthread_attr_init(&small_stack) == 0) {
    pthread_attr_setstacksize(&small_stack, kLibraryThreadStackBytes);
    pthread_setattr_default_np(&small_stack);
    pthread_attr_destroy(&small_stack);
  }
  for (const BuiltinModel& model : BUILTIN_MODELS) {
    model.model();
    model_pack(model.id);
    catalog_model(model.id);
  }
  prepare_formula_fonts();
  svg_options();
}

// Under a limit on the address space (ulimit -v), as many workers as fit in what is left
// beside the run's other threads, with room to spare for the libraries; all of them without
// a limit. Called before the run starts any thread. The threads share the allocator's
// arenas beyond one for each thread of the run's own: the renderer's libraries start threads
// by the dozen, and each would otherwise reserve an arena of its own, taking the room their
// next threads need.
//
// With no room even for the other parts' own arenas, every thread shares the calling thread's:
// a thread whose arena cannot be made would otherwise try to make one again at each of its
// allocations and take each from the system a page at a time (a run that checks nothing
// took seconds of failed reservations), where sharing makes the first allocation refused
// fail, and its part stop with that reason.
std::size_t fit_workers_to_address_space(std::size_t wanted) {
  std::size_t n = wanted;
  bool room_for_parts = true;
  rlimit limit{};
  if (getrlimit(RLIMIT_AS, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY) {
    while (n > 0 && !can_reserve_address_space(kLibraryBytes + kPartsBytes + n * kWorkerBytes)) --n;
    room_for_parts = n > 0 || can_reserve_address_space(kLibraryBytes + kPartsBytes);
  }
  mallopt(M_ARENA_MAX, room_for_parts ? static_cast<int>(n + kThreadsBesideWorkers) : 1);
  return n;
}

}  // namespace

std::size_t selftest_thread_count() {
  cpu_set_t set;
  CPU_ZERO(&set);
  if (sched_getaffinity(0, sizeof set, &set) != 0) return 2;
  const int count = CPU_COUNT(&set);
  if (count <= 0) return 2;
  return std::min<std::size_t>(static_cast<std::size_t>(count), kMaxWorkers);
}

SelftestSetup builtin_selftest_setup() {
  SelftestSetup setup;
  setup.title = window_title();
  setup.models = BUILTIN_MODELS;
  setup.catalog_entry = [](std::string_view id) { return catalog_model(id); };
  setup.pack = [](std::string_view id) { return model_pack(id); };
  setup.figures = [](const BuiltinModel& model, std::string_view request) {
    return figures_request(model.model, request, false, 1.0f);
  };
  setup.read_question = [](std::string_view q) { return read_question(q); };
  setup.warm_up = [] { warm_up_worker(); };
  setup.prepare = [] { prepare_builtin_data(); };
  setup.workers_that_fit = [](std::size_t threads) { return fit_workers_to_address_space(threads); };
  setup.threads = selftest_thread_count();
  setup.verbose = std::getenv("MORKAT_SELFTEST_VERBOSE") != nullptr;
  return setup;
}

namespace {

int checked_run(const SelftestSetup& setup, std::FILE* out, Clock::time_point start) {
  std::fprintf(out, "%s %s self-test: %zu models\n", setup.title.c_str(), kAppVersion, setup.models.size());
  std::fflush(out);
  // The questions and formulas need none of the workers' results: they are checked
  // alongside them and reported after them. Each part is guarded where its thread starts: a part that stops is reported.
  Stops stops;
  std::vector<ModelReport> reports;
  QuestionCounts questions;
  FormulaCheck formulas;
  if (setup.prepare) stops.guard("reading the program's data", setup.prepare);
  if (!stops.any()) {
    // Decided before the other parts start, whose threads then have the room counted for them.
    const std::size_t workers = setup.workers_that_fit ? setup.workers_that_fit(setup.threads) : setup.threads;
    run_together([&] { stops.guard("the capabilities", [&] { reports = run_workers(setup, workers, stops); }); },
                 {[&] { stops.guard("the questions", [&] { questions = check_questions(setup); }); },
                  [&] { stops.guard("the formulas", [&] { formulas = check_formulas(setup); }); }});
  }

  std::fprintf(out, "%-26s %5s %7s %8s %8s %9s\n", "model", "caps", "solved", "figures", "explain", "ms");
  ModelReport totals;
  for (const ModelReport& r : reports) {
    const BuiltinModel& model = setup.models[r.model];
    std::fprintf(out, "%-26.*s %5zu %7zu %8zu %8zu %9.0f\n", static_cast<int>(model.id.size()), model.id.data(),
                 r.caps, r.solved, r.figures, r.explained, r.ms);
    add_report(totals, r);
  }
  print_findings(out, totals);
  // Workers that could not start (too little memory for their stacks) check nothing: that
  // is a failed run, not an empty one.
  const std::size_t listed = listed_capabilities(setup);
  if (totals.caps < listed) std::fprintf(out, "  not checked: %zu of %zu capabilities\n", listed - totals.caps, listed);
  stops.print(out);
  print_questions(out, questions);
  print_formulas(out, formulas);

  const bool pass = !stops.any() && totals.caps >= listed && totals.solved == totals.caps && totals.not_answered.empty() &&
                    totals.crashed.empty() && totals.figures_not_drawn.empty() && formulas.failures.empty();
  std::fprintf(out,
               "SUMMARY models=%zu capabilities=%zu solved=%zu not_answered=%zu crashed=%zu figures=%zu "
               "(capabilities with figures %zu) figures_not_drawn=%zu explained=%zu slowest=%.0fms (%s) "
               "total=%.1fs threads=%zu => %s\n",
               setup.models.size(), totals.caps, totals.solved, totals.not_answered.size(), totals.crashed.size(),
               totals.figures, totals.caps_with_figures, totals.figures_not_drawn.size(), totals.explained,
               totals.slowest_ms, totals.slowest.c_str(), ms_since(start) / 1000.0, setup.threads,
               pass ? "PASS" : "FAIL");
  std::fflush(out);
  return pass ? 0 : 1;
}

}  // namespace

// Whatever stops the run on this thread (memory running out while the report is put
// together) still ends it with a verdict and its reason on one line.
int run_selftest(const SelftestSetup& setup, std::FILE* out) {
  load_unwinder();
  const auto start = Clock::now();
  try {
    return checked_run(setup, out, start);
  } catch (...) {
    std::fprintf(out, "SUMMARY self-test stopped: %s => FAIL\n", failure_reason(std::current_exception()));
    std::fflush(out);
    return 1;
  }
}

int run_selftest() { return run_selftest(builtin_selftest_setup(), stdout); }
