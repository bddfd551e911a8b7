// A whole answer of one worked example, as the window's worker makes it: the solve through
// solve_json, the explanation filled from the capability's pack template, and the figures of the
// same request through figures_json. One iteration answers all 90 worked examples once and
// times each; the counters are the median over the capabilities of each one's median time, the
// slowest capability's time, and how many took longer than the figure budget's 250 ms. The
// label names the slowest five.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "capability_times.h"
#include "entries/figures_json.h"
#include "entries/solve_json.h"
#include "explain/explain.h"
#include "json/reader.h"
#include "model_support/worked_examples.h"

namespace {

struct Example {
  me::test::WorkedExample worked;
  std::vector<std::string> templates;  // standard first, then short
  std::vector<double> ms;
};

// The capability's templates, read from its pack fragment.
std::vector<std::string> templates_of(const std::string& key) {
  std::ifstream file(std::string(MK_PACK_DIR) + "/" + key + ".json");
  std::stringstream text;
  text << file.rdbuf();
  auto fragment = mk::json::parse(text.str());
  std::vector<std::string> out;
  const mk::json::Value* explain = fragment.ok() ? fragment->find("explain") : nullptr;
  for (const char* which : {"standard", "short"})
    if (const mk::json::Value* t = explain ? explain->find(which) : nullptr; t && t->is_string())
      out.push_back(*t->as_string());
  return out;
}

// The response's outputs as the explanation reads them; the inputs as sent, without units.
mk::json::Value explanation_values(const std::string& request, const std::string& response) {
  mk::json::Value values = mk::json::Value::object(), inputs = mk::json::Value::object(),
                  outputs = mk::json::Value::object();
  if (auto req = mk::json::parse(request); req.ok())
    if (const mk::json::Value* in = req->find("inputs"); in && in->is_object())
      for (const mk::json::Member& m : *in->as_object())
        inputs.set(m.key, mk::json::Value::object({{"value", m.value}, {"unit", mk::json::Value::null()}}));
  if (auto res = mk::json::parse(response); res.ok())
    if (const mk::json::Value* vs = res->find("values"); vs && vs->is_array())
      for (const mk::json::Value& triple : *vs->as_array()) {
        const mk::json::Array& t = *triple.as_array();
        outputs.set(*t[0].as_string(), mk::json::Value::object({{"value", t[1]}, {"unit", t[2]}}));
      }
  values.set("inputs", std::move(inputs));
  values.set("outputs", std::move(outputs));
  return values;
}

std::size_t answer(const mk::Model& model, const Example& e) {
  const std::string response = mk::solve_json(model, e.worked.request);
  std::size_t size = response.size();
  const mk::json::Value values = explanation_values(e.worked.request, response);
  for (const std::string& t : e.templates)
    if (const auto text = mk::explain::fill_explanation(t, values)) {
      size += text->size();
      break;
    }
  return size + mk::figures_json(model, e.worked.request).size();
}

void BM_WorkedExampleAnswers(benchmark::State& state) {
  const mk::Model& model = me::get_model();
  std::vector<Example> examples;
  for (me::test::WorkedExample& w : me::test::worked_examples())
    examples.push_back({w, templates_of(w.key), {}});
  time_each_answer(state, examples, [&model](const Example& e) { return answer(model, e); });
  std::vector<std::pair<double, std::string>> medians;
  double slowest = 0;
  int over = 0;
  for (const Example& e : examples) {
    medians.emplace_back(median_of(e.ms), e.worked.key);
    for (double ms : e.ms) slowest = std::max(slowest, ms), over += ms > 250;
  }
  const CapabilityTimes times = capability_times(std::move(medians));
  state.counters["median_ms"] = times.median_ms;
  state.counters["max_ms"] = slowest;
  state.counters["over_250ms"] = over;
  state.SetLabel(times.label);
}

BENCHMARK(BM_WorkedExampleAnswers)->Unit(benchmark::kMillisecond)->Iterations(7);

}  // namespace
