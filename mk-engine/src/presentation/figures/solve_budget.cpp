/*
 * Meters the re-solves of one request, with sweep_solve doing the spending while budget_refuses
 * and solves_left only read the state. The first solve runs without a work cap and its cost
 * becomes the yardstick for the allowance; later ones run under a cap set on the runtime's work
 * counter. A replacement clock belongs before the first solve, because setting it restarts the
 * time.
 */
#include "figures/solve_budget.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/solve.h"
#include "py/value.h"

namespace mk::figures {

namespace {

constexpr std::uint64_t kU64Max = std::numeric_limits<std::uint64_t>::max();

std::uint64_t saturating_add(std::uint64_t a, std::uint64_t b) { return a > kU64Max - b ? kU64Max : a + b; }
// Tests by division before multiplying, since the product itself would wrap; the check for 0 keeps
// the division valid.
std::uint64_t saturating_mul(std::uint64_t a, std::uint64_t b) {
  return a != 0 && b > kU64Max / a ? kU64Max : a * b;
}

std::uint64_t to_u64(double x) {
  // Written as a negation so that NaN also gives 0. The next test stops values from 2^64 up, whose
  // conversion would be undefined.
  if (!(x > 0)) return 0;
  if (x >= 18446744073709551616.0) return kU64Max;
  return std::uint64_t(x);
}

// With a known `ms` and a first solve of at least 20000 work, the requested count gives way to
// kMaxSolves and the work allowance becomes the tighter bound.
std::uint64_t solve_limit(const SolveBudget& b) {
  return b.ms && b.first_work && *b.first_work >= 20000 ? kMaxSolves : b.budget;
}

// The work allowance; only meaningful once the first solve's work is known.
std::uint64_t allowance(const SolveBudget& b) {
  const std::uint64_t first = b.first_work.value_or(0);
  // With ms = 3 and a first solve of 50000 the factor is 150 and the allowance 7500000. The 400
  // also bounds the factor when ms is 0 and the division gives infinity.
  if (b.ms) return to_u64(std::min(450.0 / *b.ms, 400.0) * double(first));
  return saturating_mul(saturating_mul(first, b.budget), 3) / 2;
}

std::chrono::steady_clock::time_point now(const SolveBudget& b) {
  return b.clock ? b.clock() : std::chrono::steady_clock::now();
}

// Microseconds since the request began; none when the clock went backwards.
std::optional<std::int64_t> elapsed_micros(const SolveBudget& b) {
  const auto d = now(b) - b.started;
  if (d.count() < 0) return std::nullopt;
  return std::chrono::duration_cast<std::chrono::microseconds>(d).count();
}

SolveResult run_solver(const SolveBudget& b, const RequestInputs& inputs) {
  if (b.solver) return b.solver(*b.model, b.key, inputs, b.target);
  return solve(*b.model, b.key, inputs, b.target);
}

}  // namespace

SolveBudget make_solve_budget(const Model& model, std::string key, std::optional<std::string> target,
                              std::optional<std::uint64_t> budget, std::optional<double> ms) {
  SolveBudget b;
  b.ms = ms;
  b.started = std::chrono::steady_clock::now();
  b.model = &model;
  b.key = std::move(key);
  b.target = std::move(target);
  b.budget = !budget ? kMaxSolves : *budget == 0 ? 1 : std::min(*budget, kMaxSolves);
  return b;
}

void set_budget_clock(SolveBudget& b, ClockFn clock) {
  b.clock = std::move(clock);
  // Read after the clock is stored, so that start and later readings come from the same clock.
  b.started = now(b);
}

// With first_work set, even the first call of sweep_solve runs under a cap.
void take_cached_first_solve(SolveBudget& b, std::uint64_t work) { b.first_work = std::max(work, kLeastFirstWork); }

bool budget_refuses(const SolveBudget& b) {
  if (b.solves >= solve_limit(b)) return true;
  if (b.first_work && allowance(b) <= b.work_used) return true;
  const auto micros = elapsed_micros(b);
  return micros && *micros >= kRequestMicros;
}

std::optional<SolveResult> sweep_solve(SolveBudget& b, const RequestInputs& inputs) {
  // Cleared before the refusal test, so a refused call is never mistaken for one that hit its cap.
  b.ran_out = false;
  if (budget_refuses(b)) return std::nullopt;
  ++b.solves;
  const std::uint64_t before = py::work_counter();
  SolveResult result;
  if (!b.first_work) {
    result = run_solver(b, inputs);
    const std::uint64_t work = std::max(py::work_counter() - before, kLeastFirstWork);
    b.first_work = work;
    b.work_used = work;
  } else {
    const std::uint64_t a = allowance(b);
    // A solve may use half as much again as the first, or an eighth of the allowance if that is
    // more, but no more than what is left. With a first solve of 2000 and an allowance of 1200000
    // the cap is 150000.
    std::uint64_t cap = std::max(*b.first_work + *b.first_work / 2, a / 8);
    cap = std::min(cap, a > b.work_used ? a - b.work_used : 0);
    cap = std::max<std::uint64_t>(cap, 1);
    py::set_work_limit(saturating_add(before, cap));
    // Drops any earlier refusal, so the flag read after the solve speaks for this one alone.
    py::take_work_refused();
    result = run_solver(b, inputs);
    // Lifted straight after the solve, or work done elsewhere would run into this solve's cap.
    py::set_work_limit(kU64Max);
    const std::uint64_t work = py::work_counter() - before;
    b.work_used = saturating_add(b.work_used, work);
    b.total_work = saturating_add(b.total_work, work);
    ++b.budgeted_solves;
    b.ran_out = py::take_work_refused();
    if (b.ran_out) return std::nullopt;
  }
  if (result.outcome != Outcome::Solved) return std::nullopt;
  return result;
}

std::uint64_t solves_left(const SolveBudget& b) {
  const std::uint64_t limit = solve_limit(b);
  std::uint64_t left = limit > b.solves ? limit - b.solves : 0;
  if (b.first_work) {
    const std::uint64_t average =
        b.budgeted_solves > 0 ? std::max<std::uint64_t>(b.total_work / b.budgeted_solves, 1) : *b.first_work;
    const std::uint64_t a = allowance(b);
    left = std::min(left, (a > b.work_used ? a - b.work_used : 0) / average);
  }
  const std::int64_t elapsed = elapsed_micros(b).value_or(0);
  if (elapsed >= kRequestMicros) return 0;
  if (b.solves == 0) return left;
  // Time left is counted at the pace so far: 10 solves in 50000 microseconds leave room for 40
  // more. The floor of 1 avoids dividing by zero when the clock stands still.
  const std::uint64_t per_solve = std::max<std::uint64_t>(std::uint64_t(elapsed) / b.solves, 1);
  return std::min(left, std::uint64_t(kRequestMicros - elapsed) / per_solve);
}

}  // namespace mk::figures
