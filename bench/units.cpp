// Unit texts and input coercion run on every solve: how fast are they?
#include <benchmark/benchmark.h>

#include "coerce/coerce.h"
#include "json/reader.h"
#include "units/unit.h"

namespace {

void BM_ParseUnit(benchmark::State& state, const char* text) {
  // The result is not looked at, so a text that is no known unit is timed in the same way as a
  // valid one.
  for (auto _ : state) benchmark::DoNotOptimize(mk::parse_unit(text));
}
BENCHMARK_CAPTURE(BM_ParseUnit, simple, "mm");
BENCHMARK_CAPTURE(BM_ParseUnit, prefixed, "GPa");
BENCHMARK_CAPTURE(BM_ParseUnit, compound, "J/(mol*K)");
BENCHMARK_CAPTURE(BM_ParseUnit, powers, "kg*m^2/s^(1/2)");
// UTF-8 for a middle dot and a superscript two. The m can follow the escape directly because it is
// not a hexadecimal digit.
BENCHMARK_CAPTURE(BM_ParseUnit, unicode, "kN\xC2\xB7m\xC2\xB2");
BENCHMARK_CAPTURE(BM_ParseUnit, unknown, "kNm");

void BM_SplitQuantity(benchmark::State& state) {
  const mk::InputValue v = mk::InputValue::text("200 GPa");
  for (auto _ : state) {
    // Splitting and then parsing the unit it found are timed together. q is dereferenced
    // unchecked, so the text above must be one that splits.
    auto q = mk::split_quantity(v, "Pa");
    benchmark::DoNotOptimize(q);
    benchmark::DoNotOptimize(mk::parse_unit(q->unit));
  }
}
BENCHMARK(BM_SplitQuantity);

mk::InputSpec spec(const char* type) {
  mk::InputSpec s;
  s.symbol = "x";
  s.type = type;
  // Set for every type so that one helper serves all the cases; the choice case differs from its
  // entry here by a capital letter.
  s.choices = {"simply-supported", "cantilever", "fixed-fixed"};
  return s;
}

void BM_Coerce(benchmark::State& state, const char* type, mk::InputValue raw) {
  // The spec is made once, outside the loop, so only the coercion is timed.
  const mk::InputSpec s = spec(type);
  for (auto _ : state) benchmark::DoNotOptimize(mk::coerce_input(s, raw));
}
BENCHMARK_CAPTURE(BM_Coerce, integer, "integer", mk::InputValue::text("1,000"));
BENCHMARK_CAPTURE(BM_Coerce, boolean, "boolean", mk::InputValue::text("yes"));
BENCHMARK_CAPTURE(BM_Coerce, choice, "choice", mk::InputValue::text("Cantilever"));
BENCHMARK_CAPTURE(BM_Coerce, vector_text, "vector", mk::InputValue::text("300, 500, 200, 100"));
// The JSON is parsed while the argument is made, before the timed loop starts. The dereference
// needs the text to be valid JSON.
BENCHMARK_CAPTURE(BM_Coerce, vector_json, "vector", mk::InputValue::json(*mk::json::parse("[300, 500, 200, 100]")));
BENCHMARK_CAPTURE(BM_Coerce, matrix_text, "matrix", mk::InputValue::text("0 0; 0 100; 100 0; 100 100"));
BENCHMARK_CAPTURE(BM_Coerce, edges_text, "edges", mk::InputValue::text("A-B 4, B-C 2.5, C-A 3"));
BENCHMARK_CAPTURE(BM_Coerce, edges_json, "edges", mk::InputValue::json(*mk::json::parse(R"([["A","B",4],["B","C",2.5]])")));
// 4.5 is not a whole number, so this case times the refusal path.
BENCHMARK_CAPTURE(BM_Coerce, failing, "integer", mk::InputValue::text("4.5"));

void BM_ParseRequest(benchmark::State& state) {
  // Only the JSON reading is timed here; the quantities stay plain strings, with no unit parsed
  // and no input coerced.
  const char* request =
      R"({"key": "cantilever_point_load", "inputs": {"L": "2 m", "P": "5 kN", "E": "200 GPa", "I": "8e-6 m^4"}})";
  for (auto _ : state) benchmark::DoNotOptimize(mk::json::parse(request));
}
BENCHMARK(BM_ParseRequest);

}  // namespace
