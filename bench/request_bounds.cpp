// The largest requests anyone can send, through solve_json with the built-in model: how long
// each takes to be refused (or answered), and the peak memory it costs beyond the loaded
// model, reported as the counter peak_MiB. Beyond the request bounds (256 KiB, 10000 values)
// a request is refused unread; inside them the worst texts are still read whole.
//
// The peak is the growth of the process's resident high-water mark over one call, after the
// mark is reset (Linux: /proc/self/clear_refs) and freed memory is handed back; where the
// mark cannot be reset the counter is absent.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <fstream>
#include <string>

#include "entries/solve_json.h"
#include "lib/model.h"

namespace {

// `count` copies of `row` joined by `separator`.
std::string rows(const std::string& row, std::size_t count, const std::string& separator) {
  std::string text;
  text.reserve((row.size() + separator.size()) * count);
  for (std::size_t i = 0; i < count; ++i) {
    if (i) text += separator;
    text += row;
  }
  return text;
}

long status_kib(const std::string& key) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind(key, 0) == 0) return std::stol(line.substr(key.size()));
  return -1;
}

bool reset_peak() {
  malloc_trim(0);
  std::ofstream refs("/proc/self/clear_refs");
  refs << "5";
  return static_cast<bool>(refs.flush());
}

void BM_Request(benchmark::State& state, const std::string& request) {
  const mk::Model& model = me::get_model();
  const bool measured = reset_peak();
  const long before = status_kib("VmRSS:");
  const std::string answer = mk::solve_json(model, request);
  const long peak = status_kib("VmHWM:");
  if (answer.find(R"("outcome":"INTERNAL_ERROR")") != std::string::npos) {
    state.SkipWithError(answer.c_str());
    return;
  }
  for (auto _ : state) benchmark::DoNotOptimize(mk::solve_json(model, request));
  if (measured && before > 0 && peak >= before) state.counters["peak_MiB"] = (peak - before) / 1024.0;
  state.SetLabel(answer.substr(0, 120));
}

const std::string kMillionRects = "[" + rows("[1, 1, 0, 0]", 1000000, ", ") + "]";

#define MK_REQUEST(name, request) \
  BENCHMARK_CAPTURE(BM_Request, name, request)->Unit(benchmark::kMillisecond)->Iterations(3)

// Beyond the bounds: refused unread.
MK_REQUEST(million_rects, R"({"key":"composite_section_properties","inputs":{"rects":)" + kMillionRects + "}}");
MK_REQUEST(million_rects_unknown_name,
           R"({"key":"composite_section_properties","inputs":{"sizes":)" + kMillionRects + "}}");
MK_REQUEST(million_rects_ignored_key, R"({"key":"composite_section_properties","notes":)" + kMillionRects +
                                          R"(,"inputs":{"rects":[[1,1,0,0]]}})");
MK_REQUEST(history_500000_points,
           R"({"key":"rainflow_counting","inputs":{"history":[)" + rows("3", 500000, ", ") + "]}}");
MK_REQUEST(string_64MB, R"({"key":"cantilever_point_load","inputs":{"L":")" + std::string(64000000, 'x') + R"("}})");
MK_REQUEST(number_10M_digits,
           R"({"key":"cantilever_point_load","inputs":{"L":)" + std::string(10000000, '7') + R"(,"P":"1 kN"}})");

// Inside the bounds: the costliest texts that are still read whole.
MK_REQUEST(values_10001, R"({"key":"rainflow_counting","inputs":{"history":[)" + rows("3", 10001, ",") + "]}}");
MK_REQUEST(history_text_256KiB,
           R"({"key":"rainflow_counting","inputs":{"history":")" + rows("1", 131000, ",") + R"("}})");
MK_REQUEST(members_text_256KiB,
           R"({"key":"truss_member_forces","inputs":{"members":")" + rows("1-2", 52000, ", ") + R"("}})");
MK_REQUEST(number_256K_digits, R"({"key":"cantilever_point_load","inputs":{"L":")" + std::string(260000, '7') +
                                   R"( m","P":"1 kN","E":"200 GPa","I":"8e-6 m^4"}})");

}  // namespace
