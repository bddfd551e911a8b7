// Any text given to figures_json must come back as a JSON array of at most four figures, each
// {"slug", "title", "svg", "caption"} of texts with a well-formed SVG document whose coordinates
// are all finite numbers. The request goes to the built-in model, and to the small fuzz model
// whose answers reach every figure kind. An input of even length is solved first on the same
// thread, so the figures reuse that solve when it succeeded.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "entries/figures_json.h"
#include "entries/solve_json.h"
#include "fuzz_model.h"
#include "json/reader.h"
#include "lib/model.h"
#include "support/figure_layout.h"
#include "support/well_formed_xml.h"

namespace {

bool well_formed_figure(const mk::json::Value& f) {
  const mk::json::Object* o = f.as_object();
  if (o == nullptr || o->size() != 4) return false;
  const char* keys[] = {"slug", "title", "svg", "caption"};
  for (std::size_t i = 0; i < 4; ++i)
    if ((*o)[i].key != keys[i] || !(*o)[i].value.is_string()) return false;
  const std::string& svg = *(*o)[2].value.as_string();
  namespace t = mk::figures::testing;
  return svg.starts_with("<svg ") && svg.ends_with("</svg>") && t::well_formed(svg) &&
         t::non_finite_coordinates(t::svg_elements(svg)).empty();
}

void expect_well_formed_figures(const mk::Model& model, std::string_view request) {
  if (request.size() % 2 == 0) mk::solve_json(model, request);
  const std::string answer = mk::figures_json(model, request);
  auto parsed = mk::json::parse(answer);
  const mk::json::Array* figures = parsed.ok() ? parsed->as_array() : nullptr;
  bool ok = figures != nullptr && figures->size() <= 4;
  for (std::size_t i = 0; ok && i < figures->size(); ++i) ok = well_formed_figure((*figures)[i]);
  if (!ok) {
    std::fprintf(stderr, "malformed figures for %.*s:\n%s\n", int(request.size()), request.data(), answer.c_str());
    std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view request(reinterpret_cast<const char*>(data), size);
  expect_well_formed_figures(me::get_model(), request);
  expect_well_formed_figures(fuzz_model::model(), request);
  return 0;
}
