/*
 * Parses the embedded distribution text into one shared model and attaches the native dispatcher.
 * Accessors go through a OnceRecord, whose first caller runs init_model.
 */
#include "lib/model.h"

#include <atomic>

#include "embed/embed.h"
#include "lib/once_record.h"
#include "procedures/dispatch.h"

MK_EMBEDDED(mk_distribution_text)

namespace me {
namespace {

std::atomic<int> loads{0};

OnceRecord<mk::Model>& record() {
  static OnceRecord<mk::Model> r;  // constant-initialised, never destroyed in use
  return r;
}

// The loader's error as a quoted text with its quotes and backslashes escaped.
std::string quoted(const std::string& text) {
  // For example, the text a"b comes out as "a\"b".
  std::string out = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  out += '"';
  return out;
}

mk::Model init_model() {
  // Counted before the load, so an attempt that throws counts too and a later retry makes it 2.
  loads.fetch_add(1, std::memory_order_relaxed);
  return load_model_record(mk_distribution_text());
}

}  // namespace

mk::Model load_model_record(std::string_view distribution_text) {
  auto loaded = mk::load_model(distribution_text);
  if (!loaded.ok())
    throw FatalError("the bundled model data is valid: " + quoted(loaded.error()));
  mk::Model model = std::move(loaded.value());
  // Set before the record is published, because get_model hands it out only as const.
  model.native_fn = &dispatch_native;
  return model;
}

const mk::Model& get_model() { return record().get(init_model); }

void ensure_model() { (void)get_model(); }

int model_load_count() { return loads.load(std::memory_order_relaxed); }

}  // namespace me
