#pragma once
// Which figures a solved answer gets, in which order: the figure context built from the first
// solve, the ordered sweep candidates, then each figure kind tried in a fixed order under one
// shared solve budget, at most four figures in all.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/solve_result.h"
#include "figures/document.h"
#include "figures/records.h"
#include "figures/solve_budget.h"
#include "pack/model.h"

namespace mk::figures {

// A solve already made for this request, with the runtime work it took.
struct FirstSolve {
  SolveResult result;
  std::uint64_t work = 0;
};

struct FigureRequest {
  std::string key;
  RequestInputs inputs;
  std::optional<std::string> target;
  std::optional<std::uint64_t> budget;
  std::optional<double> ms;
};

// `solver` replaces the engine's solver for every solve of the request and `clock` the budget's
// clock (tests); empty for the engine's and the steady clock.
std::vector<Figure> build_figures(const Model& model, const FigureRequest& request, std::optional<FirstSolve> first,
                                  const SolveFn& solver = {}, const ClockFn& clock = {});

// The first answer in order with a short text that is neither an exact form nor a formula.
std::optional<std::string> text_answer_of(const std::vector<AnswerValue>& answers);
// The answer summary line at the top of most figures, at most 64 characters.
std::string figure_headline(const std::vector<AnswerValue>& answers, std::string_view main_output,
                            const std::vector<SeriesRef>& series);
// " Your inputs: L = 2 m, P = 5 kN." for the first eight inputs; empty without inputs. A bare
// number of a declared input with a unit is followed by its kind's unit.
std::string caption_tail(const RequestInputs& inputs, const std::vector<FigureInput>& declared = {});

// Points of the first sweep with n solves left: 40 % of them, at least 9 (or all), at most 41.
std::uint64_t first_sweep_points(std::uint64_t n);
// Points of a further sweep: 60 % of the solves left, at least 9 (or all), at most 29; 0 (no
// sweep) below 5.
std::uint64_t further_sweep_points(std::uint64_t n);

}  // namespace mk::figures
