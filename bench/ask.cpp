// The question reader answers on the window thread: how long do reading and solving a
// documented question take (median and slowest over every form of the model), a question typed
// as engineers type it (median and slowest over one or two per topic), a question read by its
// words, and the longest question the reader accepts?
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "lib/model.h"
#include "lib/question_answer.h"
#include "tokens/token.h"

namespace {

std::vector<std::string> documented_questions() {
  std::vector<std::string> out;
  for (const auto& form : me::get_model().forms)
    if (const auto* q = form.find("q"); q && q->as_string()) out.push_back(*q->as_string());
  return out;
}

// Questions typed as engineers type them, one or two per topic, each read by words and solved.
const std::vector<std::string> kTypedQuestions = {
    "Rectangular section: h = 200 mm, b = 100 mm",
    "tube with D = 60 mm and d = 50 mm: find the polar moment J",
    "Goodman safety factor for sa = 80 MPa, sm = 40 MPa, Se = 200 MPa, Sut = 600 MPa?",
    "volumetric strain for sx=80MPa sy=-40MPa sz=20MPa txy=10MPa tyz=5MPa tzx=0MPa E=210GPa nu=0.29",
    "the natural frequency of a 20 kg mass on a spring of stiffness 8 kN/m?",
    "helical spring with D = 24 mm, wire diameter 3 mm, Na = 10, G = 79 GPa, F = 100 N: spring rate?",
    "sx = 120 MPa, sy = 40 MPa, txy = 60 MPa: what is the von Mises stress?",
    "Simply supported beam, L = 6 m, w = 10 kN/m, E = 200 GPa, I = 8e-5 m^4: what are the reactions and the largest "
    "bending moment?",
    "Combined axial and bending stress: b = 100 mm, h = 200 mm, N = 50 kN, Mx = 10 kN·m, My = 4e6 N*mm. Maximum stress?",
    "three-moment equation: w = [12, 12, 8] on spans = [5, 5, 4], reactions?",
    "critical buckling load, fixed-free column with L=2m, E=70GPa, I=5e5 mm^4",
    "A 500 N weight hangs from two cables at alpha = 30 deg and beta = 45 deg: cable tensions?",
    "minimum shaft diameter to transmit 15 kW at 1450 rpm with allowable shear stress 50 MPa",
    "thin sphere with internal pressure 1.5 MPa, r = 1 m and wall thickness t = 8 mm: hoop stress?",
};

// Each question is answered once per iteration; its fastest time is kept, and the counters give
// the median and the slowest of those, in microseconds.
void time_each(benchmark::State& state, const std::vector<std::string>& questions) {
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

void BM_DocumentedQuestions(benchmark::State& state) { time_each(state, documented_questions()); }
BENCHMARK(BM_DocumentedQuestions)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_TypedQuestions(benchmark::State& state) { time_each(state, kTypedQuestions); }
BENCHMARK(BM_TypedQuestions)->Unit(benchmark::kMillisecond)->Iterations(5);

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
