// Any text given to solve_json must come back as exactly one well-formed response: a JSON
// object whose first keys are "outcome" and "message", both texts.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "fuzz_model.h"
#include "json/reader.h"
#include "lib/solve_json.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view request(reinterpret_cast<const char*>(data), size);
  std::string response = mk::solve_json(fuzz_model::model(), request);
  auto parsed = mk::json::parse(response);
  const mk::json::Object* o = parsed.ok() ? parsed->as_object() : nullptr;
  bool well_formed = o && o->size() >= 2 && (*o)[0].key == "outcome" && (*o)[0].value.is_string() &&
                     (*o)[1].key == "message" && (*o)[1].value.is_string();
  if (!well_formed) {
    std::fprintf(stderr, "malformed response: %s\n", response.c_str());
    std::abort();
  }
  return 0;
}
