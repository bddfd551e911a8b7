// The once-only model record seen from several threads: one build, shared by every
// thread, retried after a failure; and solves of the built-in model running side by side.
#include <atomic>
#include <barrier>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "entries/solve_json.h"
#include "lib/model.h"
#include "lib/once_record.h"

namespace me {
namespace model_threads_test {

// Races threads on a record's first use and on the shared model, and judges the result by
// addresses and counters rather than by values alone. A barrier releases both readers together,
// each writes only its own slot, and the slots are read after the joins, so the tests add no data
// race of their own. The load count belongs to the whole process, so the expected 1 holds
// whichever Model test runs first.
TEST(OnceRecord, ConcurrentFirstCallersShareOneBuild) {
  // Records live in static storage like the model's: what they build is never freed.
  static OnceRecord<int> records[20];
  // A record can be built for the first time only once, so each pass needs a fresh one; twenty
  // records give twenty tries at the race.
  for (OnceRecord<int>& record : records) {
    std::atomic<int> builds{0};
    std::barrier start(2);
    const int* seen[2] = {nullptr, nullptr};
    auto reader = [&](int i) {
      start.arrive_and_wait();
      seen[i] = &record.get([&] {
        builds.fetch_add(1);
        // The pause keeps the build open long enough for the other thread to call get while it is
        // still running.
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        return 42;
      });
    };
    std::thread a(reader, 0), b(reader, 1);
    a.join();
    b.join();
    EXPECT_EQ(builds.load(), 1);
    EXPECT_EQ(seen[0], seen[1]);
    EXPECT_EQ(*seen[0], 42);
  }
}

TEST(OnceRecord, FailedBuildLeavesItUnbuiltAndIsRetried) {
  static OnceRecord<int> record;
  EXPECT_THROW(record.get([]() -> int { throw FatalError("the bundled model data is valid"); }),
               FatalError);
  EXPECT_FALSE(record.is_built());
  // The retry comes from a different thread, so it would also show a failed build that left the
  // record blocked for others.
  std::thread other([&] { EXPECT_EQ(record.get([] { return 7; }), 7); });
  other.join();
  EXPECT_TRUE(record.is_built());
  // This builder throws if it is run, so getting 7 back proves that a built record ignores the
  // builder it is given.
  EXPECT_EQ(record.get([]() -> int { throw std::logic_error("not called again"); }), 7);
}

TEST(Model, TwoThreadsAtOnceGetOneRecordAndTheLoaderRunsOnce) {
  std::barrier start(2);
  const mk::Model* seen[2] = {nullptr, nullptr};
  auto reader = [&](int i) {
    start.arrive_and_wait();
    seen[i] = &get_model();
  };
  std::thread a(reader, 0), b(reader, 1);
  a.join();
  b.join();
  EXPECT_EQ(seen[0], seen[1]);
  EXPECT_EQ(model_load_count(), 1);
  ensure_model();
  EXPECT_EQ(&get_model(), seen[0]);
  EXPECT_EQ(model_load_count(), 1);
}

// Requests over several procedures, each answered alike by four threads at once.
TEST(Model, ThreadsSolvingAtOnceGetTheAnswersOfOneThread) {
  // The last request differs from the first only in the sign of E, so an answer mixed up between
  // the two would show.
  const std::vector<std::string> requests = {
      R"~({"key":"euler_buckling","inputs":{"E":"200 GPa","I":"8e-6 m^4","L":"4 m","ends":"pinned-pinned"}})~",
      R"~({"key":"truss_member_forces","inputs":{"loads":"3 0 -10","members":"1-2, 2-3, 3-1","nodes":"0 0; 4 0; 2 3","pin":1,"roller":2}})~",
      R"~({"key":"rainflow_counting","inputs":{"history":"0, 5, -3, 7, -2, 4, 0"}})~",
      R"~({"key":"euler_buckling","inputs":{"E":"-1 GPa","I":"8e-6 m^4","L":"4 m","ends":"pinned-pinned"}})~",
  };
  std::vector<std::string> got[4];
  std::vector<std::thread> threads;
  for (std::vector<std::string>& answers : got)
    threads.emplace_back([&] {
      // The capture refers to the element of `got` itself, not to the loop variable, so it stays
      // valid after the loop moves on. Each thread appends to its own vector and needs no lock.
      for (const std::string& r : requests) answers.push_back(mk::solve_json(get_model(), r));
    });
  for (std::thread& t : threads) t.join();
  for (size_t i = 0; i < requests.size(); ++i) {
    // The reference answer is computed after the joins, with no other solve running, and is
    // compared as whole text.
    const std::string alone = mk::solve_json(get_model(), requests[i]);
    for (const std::vector<std::string>& answers : got) EXPECT_EQ(answers[i], alone);
  }
  EXPECT_EQ(model_load_count(), 1);
}

}  // namespace model_threads_test
}  // namespace me
