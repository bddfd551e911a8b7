// The question reader answers on the window thread: how long do reading and solving a
// documented question take (median and slowest over every form of the model), a question read
// by its words, and the longest question the reader accepts?
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "ask/token.h"
#include "lib/model.h"
#include "lib/question_answer.h"

namespace {

std::vector<std::string> documented_questions() {
  std::vector<std::string> out;
  for (const auto& form : me::get_model().forms)
    if (const auto* q = form.find("q"); q && q->as_string()) out.push_back(*q->as_string());
  return out;
}

// Each documented question is answered once per iteration; its fastest time is kept, and the
// counters give the median and the slowest of those, in microseconds.
void BM_DocumentedQuestions(benchmark::State& state) {
  const std::vector<std::string> questions = documented_questions();
  (void)me::answer_question("warm up");
  std::vector<double> best(questions.size(), 1e300);
  for (auto _ : state)
    for (std::size_t i = 0; i < questions.size(); ++i) {
      const auto t0 = std::chrono::steady_clock::now();
      benchmark::DoNotOptimize(me::answer_question(questions[i]));
      const std::chrono::duration<double, std::micro> took = std::chrono::steady_clock::now() - t0;
      best[i] = std::min(best[i], took.count());
    }
  std::vector<double> sorted = best;
  std::sort(sorted.begin(), sorted.end());
  state.counters["questions"] = static_cast<double>(questions.size());
  state.counters["median_us"] = sorted[sorted.size() / 2];
  state.counters["slowest_us"] = sorted.back();
}
BENCHMARK(BM_DocumentedQuestions)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_QuestionByWords(benchmark::State& state, const char* question) {
  (void)me::answer_question("warm up");
  for (auto _ : state) benchmark::DoNotOptimize(me::answer_question(question));
}
BENCHMARK_CAPTURE(BM_QuestionByWords, solved,
                  "A 25 kg mass on a spring of stiffness 8 kN/m: what is its natural circular frequency?")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_QuestionByWords, needs_inputs, "What is the tip deflection of a simply supported beam?")
    ->Unit(benchmark::kMicrosecond);

// 2000 characters in at most 399 tokens: words, numbers with units and sentence marks, so
// every stage of the word reader has work.
std::string longest_question() {
  std::string q = "What is the tip deflection of a cantilever with L = 2 m, P = 5 kN, E = 200 GPa, I = 8e-6 m^4";
  const char* pieces[] = {" and a span of 2 m", ", load 5 kN", " with steel", "; the beam", " at 3 mm"};
  for (std::size_t i = 0;; ++i) {
    std::string next = q + pieces[i % 5];
    if (next.size() > 1999 || mk::ask::tokenize(next + "?").size() > 399) break;
    q = std::move(next);
  }
  q += "?";
  q.append(2000 - q.size(), ' ');
  return q;
}

void BM_LongestQuestion(benchmark::State& state) {
  const std::string q = longest_question();
  state.counters["chars"] = static_cast<double>(q.size());
  state.counters["tokens"] = static_cast<double>(mk::ask::tokenize(q).size());
  (void)me::answer_question("warm up");
  for (auto _ : state) benchmark::DoNotOptimize(me::answer_question(q));
}
BENCHMARK(BM_LongestQuestion)->Unit(benchmark::kMicrosecond);

}  // namespace
