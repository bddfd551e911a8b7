// Any text given to solve_json must come back as exactly one well-formed response: a JSON
// object whose first keys are "outcome" and "message", both texts. Each input is solved
// twice: against the small fuzz model, which reaches every road of a solve, and against
// the built-in model, whose procedures then see the same text.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "fuzz_model.h"
#include "json/reader.h"
#include "lib/model.h"
#include "lib/solve_json.h"

namespace {

void expect_well_formed(const std::string& response) {
  auto parsed = mk::json::parse(response);
  const mk::json::Object* o = parsed.ok() ? parsed->as_object() : nullptr;
  bool well_formed = o && o->size() >= 2 && (*o)[0].key == "outcome" && (*o)[0].value.is_string() &&
                     (*o)[1].key == "message" && (*o)[1].value.is_string();
  if (!well_formed) {
    std::fprintf(stderr, "malformed response: %s\n", response.c_str());
    std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view request(reinterpret_cast<const char*>(data), size);
  expect_well_formed(mk::solve_json(fuzz_model::model(), request));
  expect_well_formed(mk::solve_json(me::get_model(), request));
  return 0;
}
