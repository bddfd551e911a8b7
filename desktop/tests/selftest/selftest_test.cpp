#include "selftest/selftest.h"

#include <gtest/gtest.h>

#include <malloc.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <new>
#include <stdexcept>
#include <thread>

#include "data/builtin_models.h"
#include "selftest/formula_check.h"
#include "support/matches.h"

namespace selftest_test {

struct Report {
  int status = -1;
  std::string report;

  bool has_line(const std::string& line) const { return report.find("\n" + line + "\n") != std::string::npos; }
  std::size_t count(const std::string& prefix) const {
    std::size_t n = 0;
    for (std::size_t at = report.find("\n" + prefix); at != std::string::npos; at = report.find("\n" + prefix, at + 1)) ++n;
    return n;
  }
  std::string summary() const {
    std::size_t at = report.rfind("SUMMARY");
    return at == std::string::npos ? std::string() : report.substr(at);
  }
};

Report run(const SelftestSetup& setup) {
  char* buffer = nullptr;
  std::size_t size = 0;
  std::FILE* out = open_memstream(&buffer, &size);
  Report r;
  r.status = run_selftest(setup, out);
  std::fclose(out);
  r.report.assign(buffer, size);
  std::free(buffer);
  return r;
}

// The built-in self-test over a catalog entry of the model that lists these keys alone, under
// one topic, with an empty pack (no questions, no formulas), on two workers.
struct SmallRun {
  explicit SmallRun(const std::vector<std::string>& keys) : setup(builtin_selftest_setup()) {
    entry = *catalog_model("mechanical_engineering");
    entry.topics = {IndexTopic{"Some", {}}};
    for (const std::string& key : keys) entry.topics[0].caps.push_back({key, key, "procedure"});
    setup.catalog_entry = [this](std::string_view id) { return id == entry.id ? &entry : nullptr; };
    static const ModelPack kEmptyPack;
    setup.pack = [](std::string_view) { return &kEmptyPack; };
    setup.threads = 2;
  }
  SmallRun(const SmallRun&) = delete;
  SmallRun& operator=(const SmallRun&) = delete;

  IndexModel entry;
  SelftestSetup setup;
};

TEST(SelfTest, TheBuiltInDataPasses) {
  Report r = run(builtin_selftest_setup());
  EXPECT_EQ(r.status, 0) << r.report;
  EXPECT_EQ(r.report.rfind("MORKAT Mechanical Engineering 1.2.0 self-test: 1 models\n", 0), 0u) << r.report;
  EXPECT_TRUE(r.has_line("model                       caps  solved  figures  explain        ms")) << r.report;
  // The counts of the model's own data, not copies of them.
  const std::string caps = std::to_string(BUILTIN_MODELS[0].model().procedures.size());
  std::size_t assumptions = 0;
  for (const mk::Procedure& p : BUILTIN_MODELS[0].model().procedures) assumptions += p.assumptions.size();
  const std::string conditions = std::to_string(assumptions);
  std::size_t condition_trees = 0;
  for (const auto& [key, cap] : model_pack("mechanical_engineering")->caps) {
    for (const auto& tree : cap.cond_math) condition_trees += tree.has_value();
  }
  EXPECT_TRUE(mk::test_support::regex_search(r.report, "\nmechanical_engineering        " + caps + "      " + caps +
                                                           " +[0-9]+ +[0-9]+ +[0-9]+\n"))
      << r.report;
  EXPECT_TRUE(mk::test_support::regex_search(r.report, "\nASK example_questions=" + caps + " read_as_own_capability=[0-9]+ "
                                                     "\\([0-9.]+%\\) own_in_top6=[0-9]+ \\([0-9.]+%\\)\n"))
      << r.report;
  EXPECT_TRUE(mk::test_support::regex_search(r.report, "\nMATH formulas=" + caps + " typeset=" + caps +
                                                     " \\(100.00%\\) shown_as_text=0 conditions=" + conditions +
                                                     " conditions_with_typeset_math=" +
                                                     std::to_string(condition_trees) + " failed=0\n"))
      << r.report;
  EXPECT_TRUE(mk::test_support::regex_match(r.summary(), "SUMMARY models=1 capabilities=" + caps + " solved=" + caps + " not_answered=0 "
                                                       "crashed=0 figures=[0-9]+ \\(capabilities with figures [0-9]+\\) "
                                                       "figures_not_drawn=0 explained=[0-9]+ slowest=[0-9]+ms "
                                                       "\\(mechanical_engineering/[a-z0-9_]+\\) total=[0-9]+\\.[0-9]s "
                                                       "threads=[1-8] => PASS\n"))
      << r.summary();
}

TEST(SelfTest, ACatalogWithoutTheModelFails) {
  SelftestSetup setup = builtin_selftest_setup();
  setup.catalog_entry = [](std::string_view) -> const IndexModel* { return nullptr; };
  Report r = run(setup);
  EXPECT_EQ(r.status, 1);
  EXPECT_TRUE(r.has_line("  not answered: mechanical_engineering: not in the family catalog")) << r.report;
  EXPECT_TRUE(r.has_line("ASK example_questions=0 read_as_own_capability=0 (0.0%) own_in_top6=0 (0.0%)")) << r.report;
  EXPECT_NE(r.summary().find("capabilities=0 solved=0 not_answered=1 "), std::string::npos) << r.summary();
  EXPECT_NE(r.summary().find("=> FAIL\n"), std::string::npos);
}

TEST(SelfTest, CapabilitiesNotAnsweredAreListedUpToForty) {
  std::vector<std::string> keys = {"cantilever_point_load"};
  for (int i = 0; i < 50; ++i) keys.push_back("missing_" + std::to_string(i));
  const SmallRun small(keys);
  Report r = run(small.setup);
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.count("  not answered: "), 40u);
  EXPECT_TRUE(r.has_line("  not answered: mechanical_engineering/missing_0: not in the model's data")) << r.report;
  EXPECT_NE(r.summary().find("capabilities=51 solved=1 not_answered=50 crashed=0 "), std::string::npos) << r.summary();
  EXPECT_NE(r.summary().find("=> FAIL\n"), std::string::npos);
}

TEST(SelfTest, AFigureNotDrawnFails) {
  SmallRun small({"cantilever_point_load", "solid_shaft_torsion"});
  small.setup.figures = [](const BuiltinModel&, std::string_view) {
    std::vector<ShownFigure> figures(2);
    figures[0].slug = "drawn";
    figures[0].image = std::make_shared<const FigureImage>();
    figures[1].slug = "sweep-L";
    return figures;
  };
  Report r = run(small.setup);
  EXPECT_EQ(r.status, 1);
  EXPECT_TRUE(r.has_line("  figure not drawn: mechanical_engineering/cantilever_point_load#sweep-L")) << r.report;
  EXPECT_NE(r.summary().find("solved=2 not_answered=0 crashed=0 figures=4 (capabilities with figures 2) "
                             "figures_not_drawn=2 "),
            std::string::npos)
      << r.summary();
  EXPECT_NE(r.summary().find("=> FAIL\n"), std::string::npos);
}

TEST(SelfTest, WorkersThatCannotStartFail) {
  SmallRun small({"cantilever_point_load", "solid_shaft_torsion"});
  small.setup.threads = 0;  // as when no worker's stack can be had
  Report r = run(small.setup);
  EXPECT_EQ(r.status, 1) << r.report;
  EXPECT_TRUE(r.has_line("  not checked: 2 of 2 capabilities")) << r.report;
  EXPECT_NE(r.summary().find("capabilities=0 solved=0 "), std::string::npos) << r.summary();
  EXPECT_NE(r.summary().find("=> FAIL\n"), std::string::npos);
}

// What keeps a part of the run from being done ends it in FAIL with the reason on a line.
TEST(SelfTest, APartThatCannotBeDoneFailsWithItsReason) {
  struct Case {
    std::function<void(SelftestSetup&)> change;
    const char* line;
  } cases[] = {
      {[](SelftestSetup& s) { s.prepare = [] { throw std::bad_alloc(); }; },
       "  stopped: reading the program's data (out of memory)"},
      {[](SelftestSetup& s) { s.warm_up = [] { throw std::runtime_error("no fonts"); }; },
       "  stopped: a worker (no fonts)"},
      {[](SelftestSetup& s) { s.workers_that_fit = [](std::size_t) { return std::size_t{1}; }; },
       "  not started: 1 of 2 workers (too little memory for them)"},
  };
  for (const Case& c : cases) {
    SmallRun small({"cantilever_point_load"});
    c.change(small.setup);
    Report r = run(small.setup);
    EXPECT_EQ(r.status, 1) << r.report;
    EXPECT_TRUE(r.has_line(c.line)) << r.report;
    EXPECT_NE(r.summary().find("=> FAIL\n"), std::string::npos) << r.summary();
  }
}

TEST(SelfTest, ACrashIsCountedAndTheRunGoesOn) {
  SmallRun small({"cantilever_point_load", "solid_shaft_torsion"});
  small.setup.figures = [](const BuiltinModel&, std::string_view request) -> std::vector<ShownFigure> {
    if (request.find("cantilever") != std::string_view::npos) throw std::runtime_error("boom");
    return {};
  };
  Report r = run(small.setup);
  EXPECT_EQ(r.status, 1);
  EXPECT_TRUE(r.has_line("  crashed: mechanical_engineering/cantilever_point_load")) << r.report;
  EXPECT_NE(r.summary().find("capabilities=2 solved=1 not_answered=0 crashed=1 "), std::string::npos) << r.summary();
}

// Memory refused stops the capabilities where it is first met, with that reason: the run
// does not try every other capability only to be refused again (a worker already busy
// finishes its own).
TEST(SelfTest, MemoryRefusedStopsTheCapabilitiesAtOnce) {
  SmallRun small({"cantilever_point_load", "solid_shaft_torsion", "simply_supported_beam_point_load", "cantilever_udl",
                  "euler_buckling", "fixed_fixed_beam_udl", "sdof_natural_frequency", "circular_section_properties"});
  static std::atomic<int> tries{0};
  tries = 0;
  small.setup.figures = [](const BuiltinModel&, std::string_view) -> std::vector<ShownFigure> {
    ++tries;
    throw std::bad_alloc();
  };
  Report r = run(small.setup);
  EXPECT_EQ(r.status, 1);
  EXPECT_LE(tries, 2) << r.report;
  EXPECT_TRUE(r.has_line("  stopped: a worker (out of memory)")) << r.report;
  EXPECT_EQ(r.count("  crashed: "), 0u) << r.report;
  EXPECT_EQ(r.count("  not checked: "), 1u) << r.report;
  EXPECT_NE(r.summary().find("=> FAIL\n"), std::string::npos) << r.summary();
}

TEST(SelfTest, AFormulaThatDoesNotTypesetFails) {
  SmallRun small({"cantilever_point_load"});
  static const ModelPack pack = [] {
    ModelPack p = *model_pack("mechanical_engineering");
    p.caps["cantilever_point_load"].math = mk::json::Value::string("not a tree");
    p.caps["cantilever_point_load"].cond_math.push_back(
        mk::json::Value::array({mk::json::Value::string("nothing")}));
    return p;
  }();
  small.setup.pack = [](std::string_view) { return &pack; };
  Report r = run(small.setup);
  EXPECT_EQ(r.status, 1);
  EXPECT_TRUE(r.has_line("  formula not typeset: mechanical_engineering/cantilever_point_load: not a node: \"not a tree\""))
      << r.report;
  EXPECT_TRUE(r.has_line("  formula not typeset: mechanical_engineering/cantilever_point_load (condition): "
                         "unknown node nothing with 0 arguments"))
      << r.report;
  EXPECT_NE(r.report.find(" failed=2\n"), std::string::npos) << r.report;
  EXPECT_NE(r.summary().find("=> FAIL\n"), std::string::npos);
}

// The set-up the first check on a worker would pay for is paid before the checks are timed,
// so the slowest capability is a slow capability, not the first one.
TEST(SelfTest, EachWorkerWarmsUpBeforeItsFirstCheck) {
  SmallRun small({"cantilever_point_load", "solid_shaft_torsion", "simply_supported_beam_point_load"});
  static thread_local bool warm = false;
  static std::atomic<int> cold_checks{0}, warm_ups{0};
  cold_checks = 0, warm_ups = 0;
  small.setup.warm_up = [] {
    warm = true;
    ++warm_ups;
  };
  small.setup.figures = [](const BuiltinModel&, std::string_view) {
    if (!warm) ++cold_checks;
    return std::vector<ShownFigure>{};
  };
  Report r = run(small.setup);
  EXPECT_NE(r.summary().find("solved=3 "), std::string::npos) << r.summary();
  EXPECT_EQ(cold_checks, 0);
  EXPECT_EQ(warm_ups, 2);
}

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kAddressSanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kAddressSanitizer = true;
#else
constexpr bool kAddressSanitizer = false;
#endif
#else
constexpr bool kAddressSanitizer = false;
#endif

// Blocks the allocator took from the system one by one, beside its arenas' heaps.
std::size_t allocator_mmaps() {
  char* text = nullptr;
  std::size_t size = 0;
  std::FILE* out = open_memstream(&text, &size);
  malloc_info(0, out);
  std::fclose(out);
  const std::string info(text, size);
  std::free(text);
  const std::string mark = "<total type=\"mmap\" count=\"";
  const std::size_t at = info.rfind(mark);
  return at == std::string::npos ? 0 : std::stoul(info.substr(at + mark.size()));
}

// In a process of its own, which no thread has given arenas yet: the limit leaves room for a
// thread's stack but not for an arena's heap (64 MiB), and a thread of the run allocates 1000
// small blocks. The status is 0 when the allocator took none of them from the system.
[[noreturn]] void allocate_beside_the_workers() {
  long pages = 0;
  if (std::FILE* statm = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(statm, "%ld", &pages) != 1) pages = 0;
    std::fclose(statm);
  }
  const rlim_t room = static_cast<rlim_t>(pages) * static_cast<rlim_t>(sysconf(_SC_PAGESIZE)) + (rlim_t{40} << 20);
  const rlimit limit{room, room};
  if (pages == 0 || setrlimit(RLIMIT_AS, &limit) != 0) _exit(3);
  if (builtin_selftest_setup().workers_that_fit(2) != 0) _exit(4);
  std::size_t taken = 0;
  std::thread part([&] {
    std::vector<void*> blocks;
    blocks.reserve(1000);
    const std::size_t before = allocator_mmaps();
    for (int i = 0; i < 1000; ++i) blocks.push_back(std::malloc(64));
    taken = allocator_mmaps() - before;
    for (void* b : blocks) std::free(b);
  });
  part.join();
  _exit(taken < 10 ? 0 : 1);
}

// With too little address space for even the parts beside the workers, a thread of the run
// allocates from the shared arena: where its own arena cannot be made, each of its small
// allocations was taken from the system as a block of its own, after a failed attempt to
// make that arena again (a run that checked nothing made hundreds of thousands of calls).
TEST(SelfTest, WithoutRoomForTheirArenasTheThreadsShareOne) {
  if (kAddressSanitizer) GTEST_SKIP() << "the sanitizer's allocator stands in for the one whose arenas this is about";
  constexpr const char* kChild = "MK_SELFTEST_ARENA_CHILD";
  if (std::getenv(kChild) != nullptr) allocate_beside_the_workers();
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    setenv(kChild, "1", 1);
    execl("/proc/self/exe", "selftest-arena", "--gtest_filter=SelfTest.WithoutRoomForTheirArenasTheThreadsShareOne",
          static_cast<char*>(nullptr));
    _exit(5);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "1: the thread's blocks came from the system one by one";
}

TEST(SelfTest, WorkersAreAtMostEight) {
  const std::size_t threads = selftest_thread_count();
  EXPECT_GE(threads, 1u);
  EXPECT_LE(threads, 8u);
}

}  // namespace selftest_test
