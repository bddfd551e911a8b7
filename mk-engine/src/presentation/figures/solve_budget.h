#pragma once
// The one budget every re-solve of a figure request spends: a count of solves, an allowance of
// runtime work measured against the first solve, and a quarter of a second of wall-clock time.
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/solve_result.h"
#include "figures/records.h"
#include "pack/model.h"

namespace mk::figures {

// Solves the budget's capability with these inputs; the engine's solver unless a test sets another.
using SolveFn = std::function<SolveResult(const Model&, std::string_view key, const RequestInputs&,
                                          const std::optional<std::string>& target)>;
// Reads the time the request's quarter second is measured on: steady_clock::now unless a test
// sets a clock that stands still, so that the figures it checks do not depend on the machine's load.
using ClockFn = std::function<std::chrono::steady_clock::time_point()>;

struct SolveBudget {
  std::optional<double> ms;
  std::optional<std::uint64_t> first_work;
  std::chrono::steady_clock::time_point started;
  const Model* model = nullptr;
  std::string key;
  std::optional<std::string> target;
  std::uint64_t solves = 0;
  std::uint64_t budget = 400;
  std::uint64_t total_work = 0;
  std::uint64_t budgeted_solves = 0;
  std::uint64_t work_used = 0;
  bool ran_out = false;
  SolveFn solver;
  ClockFn clock;
};

inline constexpr std::uint64_t kMaxSolves = 400;
inline constexpr std::uint64_t kLeastFirstWork = 2000;
inline constexpr std::int64_t kRequestMicros = 250000;

// A budget starting now; a request budget of 0 allows one solve, none or more than 400 allow 400.
SolveBudget make_solve_budget(const Model& model, std::string key, std::optional<std::string> target,
                              std::optional<std::uint64_t> budget, std::optional<double> ms);
// Measures the budget's time on `clock` from now on.
void set_budget_clock(SolveBudget& b, ClockFn clock);
// Takes a remembered first solve's work: it costs nothing against the count or the allowance.
void take_cached_first_solve(SolveBudget& b, std::uint64_t work);

// The result of one more solve when the budget allows it and it solved; none otherwise, with
// `ran_out` telling whether the solve's own work cap stopped it.
std::optional<SolveResult> sweep_solve(SolveBudget& b, const RequestInputs& inputs);
// How many more solves the budget would allow now.
std::uint64_t solves_left(const SolveBudget& b);
// Whether sweep_solve would refuse a solve now (count, allowance or time).
bool budget_refuses(const SolveBudget& b);

}  // namespace mk::figures
