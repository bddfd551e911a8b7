#pragma once
// The engine's JSON entry for figures: a figure request in (the solve request, optionally with
// "budget" and "ms"), a JSON array of {"slug", "title", "svg", "caption"} out, "[]" for none.
#include <string>
#include <string_view>

#include "figures/build_figures.h"
#include "json/value.h"
#include "pack/model.h"

namespace mk {

// The key, the first 64 inputs, the target, "budget" (a whole number) and "ms" (a positive
// number) of a figure request; members of other types read as absent.
figures::FigureRequest read_figure_request(const json::Value& request);

// Reuses this thread's last solve when it answered the same key, inputs and target. The clock
// times the figures' budget (the steady clock when empty); tests pass one that stands still.
std::string figures_json(const Model& model, std::string_view request, const figures::ClockFn& clock = {});

}  // namespace mk
