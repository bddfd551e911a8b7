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

#include "engine/solve_result.h"
#include "entries/solve_json.h"
#include "finite_json.h"
#include "json/reader.h"
#include "lib/model.h"

namespace {

[[noreturn]] void fail(const char* what, const std::string& response) {
  std::fprintf(stderr, "%s: %s\n", what, response.c_str());
  std::abort();
}

void expect_sound(const std::string& response) {
  auto parsed = mk::json::parse(response);
  const mk::json::Object* o = parsed.ok() ? parsed->as_object() : nullptr;
  bool well_formed = o && o->size() >= 2 && (*o)[0].key == "outcome" && (*o)[0].value.is_string() &&
                     (*o)[1].key == "message" && (*o)[1].value.is_string();
  if (!well_formed) fail("malformed response", response);
  const auto outcome = mk::outcome_named(*(*o)[0].value.as_string());
  if (outcome == mk::Outcome::InternalError) fail("internal error", response);
  if (outcome != mk::Outcome::Solved) return;
  const mk::json::Value* values = parsed->find("values");
  if (!values || !values->as_array()) return;
  for (const mk::json::Value& triple : *values->as_array()) {
    const mk::json::Array* t = triple.as_array();
    if (!t || t->size() != 3 || !all_finite((*t)[1], AnswerForm::ReadBack)) fail("solved with a value that is not a finite number", response);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view request(reinterpret_cast<const char*>(data), size);
  expect_sound(mk::solve_json(me::get_model(), request));
  return 0;
}
