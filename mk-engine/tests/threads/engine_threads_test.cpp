// The engine's state seen from several threads: what is shared once built (the question
// index cache) and what each thread keeps for itself (the mpf constants, compiled
// patterns, the last solved request, which figures reuse), and solves running side by side.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <thread>
#include <vector>

#include "entries/figures_json.h"
#include "entries/solve_json.h"
#include "index/index_cache.h"
#include "json/reader.h"
#include "pympf/mpf_ops.h"
#include "pyre/regex.h"
#include "solver/test_model.h"
#include "support/mpf_value.h"
#include "support/small_model.h"

namespace mk {
namespace {

// Eight threads ask a newly made cache for the same model. Each writes only its own slot of got,
// which has its full size beforehand, so the vector needs no lock; the slots are read after the
// joins.
TEST(QuestionIndexCache, ThreadsShareOneIndexOnceBuilt) {
  ask::QuestionIndexCache cache;
  const Model m = ask::testing::beams_model();
  std::vector<ask::SharedIndex> got(8);
  std::vector<std::thread> threads;
  for (int i = 0; i < 8; ++i) threads.emplace_back([&, i] { got[i] = cache.get(m); });
  for (auto& t : threads) t.join();
  // A lower bound, and vocabularies compared instead of pointers: the test also passes if threads
  // racing on the first call add more than one entry.
  ASSERT_GE(cache.size(), 1u);
  for (const ask::SharedIndex& s : got) EXPECT_EQ(s->vocabulary, got[0]->vocabulary);
  EXPECT_EQ(cache.get(m), cache.entry(0));  // later calls find the first entry
}

// The work runs on a new thread because this one may have built its table already. A product and
// the whole power 2**3 leave the table unbuilt; 2**0.5 builds it.
TEST(MpfOps, ConstantsTableIsBuiltPerThreadOnFirstNeed) {
  using mk::test_support::mpf;
  // Each flag starts at the opposite of what is expected, so one that was not set would fail.
  bool before = true, after_product = true, after_power = false;
  std::thread([&] {
    before = py::mpf_constants_built();
    (void)py::mpf_binary_op(mpf(2), py::Value(3), "*");
    (void)py::mpf_binary_op(mpf(2), py::Value(3), "**");
    after_product = py::mpf_constants_built();
    (void)py::mpf_binary_op(mpf(2), py::Value(0.5), "**");
    after_power = py::mpf_constants_built();
  }).join();
  EXPECT_FALSE(before);
  EXPECT_FALSE(after_product);
  EXPECT_TRUE(after_power);
}

TEST(ReCompile, EachThreadCompilesATextOnceForItself) {
  // Only the address is compared: the other thread must get a different object, and this thread
  // the same one again.
  const py::Shared* mine = py::re_compile("a+b", 0).value().shared();
  bool shared_across_threads = true;
  std::thread([&] { shared_across_threads = py::re_compile("a+b", 0).value().shared() == mine; }).join();
  EXPECT_FALSE(shared_across_threads);
  EXPECT_EQ(py::re_compile("a+b", 0).value().shared(), mine);
}

// The member without its outer braces, so that a request can put it before or after "key".
const std::string kBeamInputs = R"~("inputs":{"L":"2 m","P":"5 kN","E":"200 GPa","I":"8e-6 m^4"})~";

TEST(SolveJson, TheLastSolvedRequestIsKeptPerThreadUntilAFailure) {
  auto ask = [](const std::string& request) { return solve_json(testing::test_model(), request); };
  ask(R"~({"key":"beam",)~" + kBeamInputs + "}");
  SolveResult kept;
  std::uint64_t work = 99;
  // Other spacing, another member order and an added "ms" must still lead to the record of the
  // first request.
  std::string same = solve_request_json(*json::parse(R"~({  )~" + kBeamInputs + R"~(, "key" : "beam", "ms": 5})~"));
  ASSERT_TRUE(reuse_last_solved(same, kept, work));
  EXPECT_EQ(kept.outcome, Outcome::Solved);
  EXPECT_EQ(*kept.value, 42.0);
  EXPECT_EQ(work, 0u);
  EXPECT_TRUE(reuse_last_solved(same, kept, work)) << "reading leaves the record in place";

  bool other_thread = true;
  std::thread([&] { other_thread = reuse_last_solved(same, kept, work); }).join();
  EXPECT_FALSE(other_thread);

  // A request without inputs does not solve, and after it the earlier record is no longer found.
  ask(R"~({"key":"beam","inputs":{}})~");
  EXPECT_FALSE(reuse_last_solved(same, kept, work));
}

TEST(FiguresJson, ReusesTheSolveOfTheSameRequestOnThisThreadOnly) {
  const std::string request = R"~({"key":"beam",)~" + kBeamInputs + "}";
  // The figures' headline shows the stress of the solve they draw: 42 from the one this
  // thread remembers, 99 from a new one.
  auto headline = [&] {
    // 99 is the stub's answer only while figures are drawn, so seeing 42 there means the solve was
    // reused. 0 means neither headline was found.
    testing::stub_answer.stress = 99;
    const std::string figures = figures_json(testing::test_model(), request);
    testing::stub_answer.stress = 42;
    return figures.find("stress_MPa = 42 Pa") != std::string::npos   ? 42
           : figures.find("stress_MPa = 99 Pa") != std::string::npos ? 99
                                                                     : 0;
  };
  // This solve leaves the record that the first headline() reads, so it has to come first.
  ASSERT_NE(solve_json(testing::test_model(), request).find("SOLVED"), std::string::npos);
  EXPECT_EQ(headline(), 42);
  int other_thread = 0;
  std::thread([&] { other_thread = headline(); }).join();
  EXPECT_EQ(other_thread, 99);
  // The other thread's new solve has not replaced this thread's record.
  EXPECT_EQ(headline(), 42);
}

TEST(SolveJson, ThreadsSolvingAtOnceEachGetTheirOwnAnswers) {
  // Solved and failing requests are mixed, so an answer that strayed between threads would show.
  const std::vector<std::string> requests = {
      R"~({"key":"beam",)~" + kBeamInputs + "}",
      R"~({"key":"beam","inputs":{}})~",
      R"~({"key":"nope"})~",
      "not json",
  };
  // The reference answers are made on one thread before the others start.
  std::vector<std::string> expected;
  for (const std::string& r : requests) expected.push_back(solve_json(testing::test_model(), r));
  // Thread t answers the requests from its own starting point, five times round.
  auto nth = [&](size_t t, size_t k) { return (k + t) % requests.size(); };
  std::vector<std::vector<std::string>> got(4);
  std::vector<std::thread> threads;
  for (size_t t = 0; t < got.size(); ++t)
    threads.emplace_back([&, t] {
      // Thread 1 asks requests 1, 2, 3, 0 and so on, 20 calls in all, and appends only to its own
      // vector.
      for (size_t k = 0; k < 5 * requests.size(); ++k)
        got[t].push_back(solve_json(testing::test_model(), requests[nth(t, k)]));
    });
  for (auto& t : threads) t.join();
  for (size_t t = 0; t < got.size(); ++t)
    for (size_t k = 0; k < got[t].size(); ++k) EXPECT_EQ(got[t][k], expected[nth(t, k)]) << t << " " << k;
}

}  // namespace
}  // namespace mk
