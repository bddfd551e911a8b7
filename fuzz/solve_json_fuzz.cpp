// Any text given to solve_json with the built-in model must come back as exactly one
// well-formed response: a JSON object whose first keys are "outcome" and "message", both
// texts. No text may reach the engine-defect answer INTERNAL_ERROR, and a SOLVED answer
// holds finite numbers only (the response writes a number that is not finite as null).
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "json/reader.h"
#include "lib/model.h"
#include "lib/solve_json.h"

namespace {

[[noreturn]] void fail(const char* what, const std::string& response) {
  std::fprintf(stderr, "%s: %s\n", what, response.c_str());
  std::abort();
}

// True when every number in v, at any depth, is finite, and no null stands for one.
bool all_finite(const mk::json::Value& v) {
  if (v.is_null()) return false;
  if (const mk::json::Number* n = v.as_number()) {
    const auto x = n->as_f64();
    return x && *x - *x == 0.0;
  }
  if (const mk::json::Array* a = v.as_array()) {
    for (const mk::json::Value& e : *a)
      if (!all_finite(e)) return false;
  }
  if (const mk::json::Object* o = v.as_object()) {
    for (const mk::json::Member& m : *o)
      if (!all_finite(m.value)) return false;
  }
  return true;
}

void expect_sound(const std::string& response) {
  auto parsed = mk::json::parse(response);
  const mk::json::Object* o = parsed.ok() ? parsed->as_object() : nullptr;
  bool well_formed = o && o->size() >= 2 && (*o)[0].key == "outcome" && (*o)[0].value.is_string() &&
                     (*o)[1].key == "message" && (*o)[1].value.is_string();
  if (!well_formed) fail("malformed response", response);
  const std::string& outcome = *(*o)[0].value.as_string();
  if (outcome == "INTERNAL_ERROR") fail("internal error", response);
  if (outcome != "SOLVED") return;
  const mk::json::Value* values = parsed->find("values");
  if (!values || !values->as_array()) return;
  for (const mk::json::Value& triple : *values->as_array()) {
    const mk::json::Array* t = triple.as_array();
    if (!t || t->size() != 3 || !all_finite((*t)[1])) fail("solved with a value that is not a finite number", response);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view request(reinterpret_cast<const char*>(data), size);
  expect_sound(mk::solve_json(me::get_model(), request));
  return 0;
}
