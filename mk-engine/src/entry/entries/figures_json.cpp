/*
 * Answers a JSON figure request with a JSON array of drawn figures. The request is parsed under
 * the same bounds as a solve request, then matched against the solve this thread last kept. On a
 * match that result and its work count go to build_figures along with the request; otherwise
 * build_figures gets no first solve.
 */
#include "entries/figures_json.h"

#include <cmath>
#include <optional>

#include "entries/solve_json.h"
#include "figures/build_figures.h"
#include "json/reader.h"
#include "json/writer.h"

namespace mk {

namespace {

constexpr std::size_t kMostInputs = 64;

std::optional<std::uint64_t> budget_member(const json::Value& request) {
  const json::Value* v = request.find("budget");
  const json::Number* n = v ? v->as_number() : nullptr;
  return n ? n->as_u64() : std::nullopt;
}

std::optional<double> ms_member(const json::Value& request) {
  const json::Value* v = request.find("ms");
  const json::Number* n = v ? v->as_number() : nullptr;
  const auto x = n ? n->as_f64() : std::nullopt;
  // Written as a negation around "greater than zero", so zero and negative numbers read as absent,
  // as infinities and NaN do.
  if (!x || !std::isfinite(*x) || !(*x > 0)) return std::nullopt;
  return x;
}

}  // namespace

figures::FigureRequest read_figure_request(const json::Value& request) {
  figures::FigureRequest r;
  r.key = request_text_member(request, "key").value_or("");
  r.inputs = read_request_inputs(request.find("inputs"), kMostInputs);
  r.target = request_text_member(request, "target");
  r.budget = budget_member(request);
  r.ms = ms_member(request);
  return r;
}

std::string figures_json(const Model& model, std::string_view request, const figures::ClockFn& clock) {
  const auto read = read_request(request);
  // Unparsable and oversized requests both end here, with no message for the caller.
  if (!read.value) return "[]";
  const json::Value* parsed = &*read.value;
  std::optional<figures::FirstSolve> first;
  figures::FirstSolve kept;
  // Only key, inputs and target are compared, so "budget" and "ms" do not prevent reuse. kept is
  // filled only on a match, and first stays empty otherwise.
  if (reuse_last_solved(solve_request_json(*parsed), kept.result, kept.work)) first = std::move(kept);
  const std::vector<figures::Figure> figures = figures::build_figures(model, read_figure_request(*parsed), std::move(first), {}, clock);
  std::string out;
  json::write_array(out, figures, [&](const figures::Figure& f) {
    out += '{';
    json::write_text_member(out, "slug", f.slug, true);
    json::write_text_member(out, "title", f.title);
    json::write_text_member(out, "svg", f.svg);
    json::write_text_member(out, "caption", f.caption);
    out += '}';
  });
  return out;
}

}  // namespace mk
