/*
 * Measures how far the answers move when one input number is changed, and prepares the candidates
 * that matter for their sweeps. With a low budget the first candidate is passed on untested;
 * otherwise a Prober compares trial solves with a Baseline taken from the first solve. For each
 * candidate it tries groups of values in order and stops at the first group with an effect, which
 * decides the kind of range, the series and the shading. Candidates share one budget, so early
 * ones can use up the solves of later ones.
 */
#include "figures/probing.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "figures/answers.h"
#include "figures/candidates.h"
#include "figures/texts.h"

namespace mk::figures {

namespace {

// kLeastToProbe is tested before each candidate and each group, not before each trial of an
// ordinary group, so a group that has begun may use up the last solves.
constexpr std::uint64_t kFewSolves = 10, kLeastToProbe = 3;
// kMostTrials is counted per candidate and tested between groups; it does not hold back unit
// steps, which have their own limit.
constexpr std::size_t kMostTrials = 14, kMostStepResults = 8;
constexpr double kNoEffect = 1e-9;

// take_win turns the kind of the winning group into the candidate's flags; Plain sets none of
// them.
enum class GroupKind { Plain, Symmetric, Decades, UnitSteps };

struct ProbeGroup {
  std::vector<double> values;
  GroupKind kind = GroupKind::Plain;
  std::optional<double> step;
};

struct ProbeResult {
  std::vector<std::optional<double>> numbers;       // one per probe series
  std::vector<std::optional<std::string>> texts;    // one per watched answer
};

// What the first solve showed, and what every trial is compared against.
struct Baseline {
  // texts runs parallel to watched, and numbers to series. Every ProbeResult is filled in the same
  // order, so the comparisons can go by index.
  std::vector<std::string> watched;
  std::vector<std::optional<std::string>> texts;
  std::vector<SeriesRef> series;
  std::vector<std::optional<double>> numbers;
};

std::optional<std::string> first_short_text(const std::vector<AnswerValue>& answers, const std::string& name) {
  const AnswerValue* a = find_answer(answers, name);
  return a != nullptr ? short_value_text(a->value) : std::nullopt;
}

Baseline baseline_of(const FigureContext& ctx) {
  Baseline b;
  // The text answer goes first because effect_of reports the first watched answer that changed,
  // which then becomes the shading.
  if (ctx.text_answer) b.watched.push_back(*ctx.text_answer);
  for (const AnswerValue& a : ctx.answers) {
    if (b.watched.size() >= 4) break;
    if (!short_value_text(a.value) || a.name.ends_with("_exact")) continue;
    if (std::find(b.watched.begin(), b.watched.end(), a.name) == b.watched.end()) b.watched.push_back(a.name);
  }
  for (const std::string& w : b.watched) b.texts.push_back(first_short_text(ctx.answers, w));
  // Entry series are kept as they are. Otherwise up to twelve finite outputs are followed, so that
  // another output can be plotted when the context's own series does not react.
  if (!ctx.series.empty() && ctx.series[0].is_entry()) {
    b.series = clone_series_refs(ctx.series);
  } else {
    for (const AnswerValue& a : ctx.answers)
      if (finite_number(a.value) && b.series.size() < 12) b.series.push_back(SeriesRef::output(a.name));
  }
  for (const SeriesRef& s : b.series) b.numbers.push_back(series_number(ctx.answers, s));
  return b;
}

// Whether a plotted answer is the swept input itself, written again or in another unit (the
// output wc_rpm, "carrier speed, rpm", of the input wc, "carrier (arm) speed"): plotted against
// the input it shows nothing but a straight line.
bool restates_input(const SeriesRef& s, const SweepCandidate& c, const std::vector<AnswerValue>& answers) {
  if (s.is_entry() || c.entry || c.source_text) return false;
  if (name_without_unit(s.name) == c.input) return true;
  const AnswerValue* a = find_answer(answers, s.name);
  const std::string words = a != nullptr ? plain_words(a->meaning) : std::string();
  // Two empty texts must not count as a match, or an output without a meaning would be taken for
  // an input without a label.
  return !words.empty() && words == plain_words(c.label);
}

std::vector<SeriesRef> without_restated(std::vector<SeriesRef> series, const SweepCandidate& c,
                                        const std::vector<AnswerValue>& answers) {
  std::erase_if(series, [&](const SeriesRef& s) { return restates_input(s, c, answers); });
  return series;
}

ProbeResult result_of(const Baseline& base, const std::vector<AnswerValue>& answers) {
  ProbeResult r;
  for (const SeriesRef& s : base.series) r.numbers.push_back(series_number(answers, s));
  for (const std::string& w : base.watched) r.texts.push_back(first_short_text(answers, w));
  return r;
}

double round_half_away(double x) { return std::round(x); }

// The order of the groups is the order of trial. The first pair lies 40 percent away, at least 1:
// for 12 that is 5, giving 7 and 17. The close pairs follow for answers that the wide one did not
// move, or when integer_filter ruled it out.
std::vector<ProbeGroup> integer_groups(const SweepCandidate& c) {
  const double v = c.value;
  const double w = std::max(round_half_away(0.4 * std::fabs(v)), 1.0);
  std::vector<ProbeGroup> groups;
  for (const double d : {w, 1.0, 2.0, 3.0, 4.0, 6.0}) groups.push_back({{v - d, v + d}, GroupKind::Plain, {}});
  if (std::fabs(v) >= 10 && !c.source_text && !c.entry) {
    ProbeGroup steps{{}, GroupKind::UnitSteps, {}};
    // Nearest values come first. The list is longer than the eight results probe collects, so
    // values that are out of bounds or fail to solve can be passed over.
    for (int d = 1; d <= 40; ++d) steps.values.push_back(v - d), steps.values.push_back(v + d);
    groups.push_back(std::move(steps));
  }
  return groups;
}

std::vector<ProbeGroup> number_groups(const SweepCandidate& c) {
  const double v = c.value;
  std::vector<ProbeGroup> groups;
  const double r = c.reach;
  // Fractions of 0 would all be 0 again, so the distances come from reach instead.
  if (v == 0) {
    groups.push_back({{-0.5 * r, 0.5 * r}, GroupKind::Plain, {}});
    groups.push_back({{-0.05 * r, 0.05 * r}, GroupKind::Plain, {}});
  } else {
    // For 20 these are 12 and 28, then 18 and 22, then 19.8 and 20.2.
    for (const double f : {0.4, 0.1, 0.01}) groups.push_back({{(1 - f) * v, (1 + f) * v}, GroupKind::Plain, {}});
  }
  // Half and whole steps of the input's own unit; a 0 swept at the scale of its company has none.
  if (std::fabs(v) <= 50 && 2 * v == std::trunc(2 * v) && !c.source_text && !c.entry && r == 1) {
    groups.push_back({{v - 0.5, v + 0.5}, GroupKind::Plain, 0.5});
    groups.push_back({{v - 1, v + 1}, GroupKind::Plain, 1.0});
  }
  // Twice the magnitude makes one of the two trials -v: 5 gives -5 and 15. This shows whether the
  // other side of zero matters.
  const double s = v == 0 ? 3 * r : 2 * std::fabs(v);
  groups.push_back({{v - s, v + s}, GroupKind::Symmetric, {}});
  if (v > 0 && !c.source_text && !c.row_length)
    groups.push_back({{v / 10, 10 * v, v / 3, 3 * v}, GroupKind::Decades, {}});
  return groups;
}

// The range an integer candidate's plain trials stay in.
std::pair<double, double> integer_filter(const SweepCandidate& c) {
  // For 12 the range is -8 to 32, for 5 it is 1 to 9, and for 3 it is 0 to 7, since a nonnegative
  // value does not bring in negative trials. For 100 it is 80 to 120, which rules out the 40
  // percent pair 60 and 140.
  const double v = c.value;
  double lo, hi;
  if (v >= 10) {
    lo = v - 20, hi = v + 20;
  } else {
    const double w = std::max(std::ceil(0.75 * std::fabs(v)), 4.0);
    lo = v - w, hi = v + w;
    if (v >= 0 && lo < 0) lo = 0;
  }
  if (c.min) lo = std::max(lo, *c.min);
  if (c.max) hi = std::min(hi, *c.max);
  if (hi <= lo) hi = lo + 4;
  return {lo, hi};
}

struct GroupEffect {
  double weight = 0;
  std::vector<double> series;          // per probe series
  std::optional<std::size_t> changed;  // the first watched answer whose text changed
};

// Lies between 0 and 1 for finite numbers, whatever their unit: 10 against 12 gives 2/22, about
// 0.09. The tiny term avoids 0/0 when both are 0.
double relative_change(double a, double b) { return std::fabs(a - b) / (std::fabs(a) + std::fabs(b) + 1e-300); }

// The effect of a group of trials; the series marked `restated` (the swept input itself) count
// for nothing.
GroupEffect effect_of(const Baseline& base, const std::vector<ProbeResult>& results, const std::vector<bool>& restated) {
  GroupEffect e;
  e.series.assign(base.series.size(), 0.0);
  for (const ProbeResult& r : results)
    for (std::size_t j = 0; j < base.series.size(); ++j)
      if (r.numbers[j] && base.numbers[j] && !restated[j])
        e.series[j] = std::max(e.series[j], relative_change(*r.numbers[j], *base.numbers[j]));
  for (double x : e.series) e.weight = std::max(e.weight, x);
  for (std::size_t w = 0; w < base.watched.size() && !e.changed; ++w)
    for (const ProbeResult& r : results)
      if (r.texts[w] != base.texts[w]) {
        e.changed = w;
        break;
      }
  // Relative changes reach 1 at most, so this puts a candidate that changes a text level with or
  // ahead of those that move numbers alone.
  if (e.changed) e.weight += 1;
  return e;
}

class Prober {
 public:
  Prober(SolveBudget& budget, const FigureContext& ctx) : b_(budget), ctx_(ctx), base_(baseline_of(ctx)) {}

  // The winning group's effect with the candidate updated; none when no group moved anything.
  std::optional<double> probe(SweepCandidate& c) {
    const std::vector<ProbeGroup> groups = c.integer ? integer_groups(c) : number_groups(c);
    const auto [lo, hi] = c.integer ? integer_filter(c) : std::pair{0.0, 0.0};
    std::size_t trials = 0;
    std::vector<bool> restated;
    for (const SeriesRef& series : base_.series) restated.push_back(restates_input(series, c, ctx_.answers));
    for (const ProbeGroup& g : groups) {
      const bool steps = g.kind == GroupKind::UnitSteps;
      // Skips on instead of stopping, so that the unit steps at the end of the list still get
      // their turn after the trial limit.
      if (solves_left(b_) < kLeastToProbe || (trials >= kMostTrials && !steps)) continue;
      std::vector<ProbeResult> results;
      for (const double x : g.values) {
        if (steps) {
          if (results.size() >= kMostStepResults || solves_left(b_) < kLeastToProbe) break;
          // Unit steps keep to the declared bounds but not to lo and hi, so they may go further
          // out than the plain trials.
          if ((c.min && x < *c.min) || (c.max && x > *c.max)) continue;
        } else if (c.integer && (x < lo || x > hi || x == c.value)) {
          continue;
        }
        ++trials;
        if (const auto r = sweep_solve(b_, inputs_with_number(ctx_.request_inputs, c, x)))
          results.push_back(result_of(base_, answer_values(*b_.model, b_.key, *r)));
      }
      if (results.empty()) continue;
      const GroupEffect e = effect_of(base_, results, restated);
      // The first group with an effect wins, even if a later one might move more; the remaining
      // groups cost nothing.
      if (e.weight > kNoEffect) {
        take_win(c, g, e);
        return e.weight;
      }
    }
    return std::nullopt;
  }

 private:
  void take_win(SweepCandidate& c, const ProbeGroup& g, const GroupEffect& e) const {
    c.step = g.step;
    c.signed_ = g.kind == GroupKind::Symmetric;
    c.positive = g.kind == GroupKind::Decades;
    c.stepwise = g.kind == GroupKind::UnitSteps;
    // Must come after the choice of series: a series that merely repeats the input is removed, and
    // the list may end up empty.
    c.series = without_restated(series_for(e), c, ctx_.answers);
    if (e.changed)
      c.shade_by = base_.watched[*e.changed];
    else
      c.shade_by = ctx_.text_answer;
  }

  std::vector<SeriesRef> series_for(const GroupEffect& e) const {
    if (!ctx_.series.empty() && ctx_.series[0].is_entry()) return clone_series_refs(ctx_.series);
    // If the context's first series reacted, the whole set of context series is plotted, including
    // those that did not move.
    for (std::size_t j = 0; j < base_.series.size(); ++j)
      if (!ctx_.series.empty() && base_.series[j] == ctx_.series[0] && e.series[j] > kNoEffect)
        return clone_series_refs(ctx_.series);
    std::optional<std::size_t> best;
    for (std::size_t j = 0; j < base_.series.size(); ++j)
      if (e.series[j] > kNoEffect && (!best || e.series[j] >= e.series[*best])) best = j;
    // Reached when a text changed but no number did.
    if (!best) return {};
    return {base_.series[*best]};
  }

  // Budget and context are held by reference and must outlive the Prober; the baseline is its own
  // copy.
  SolveBudget& b_;
  const FigureContext& ctx_;
  const Baseline base_;
};

// With few solves left only the first candidate stays, sampled at a few fixed values when very
// few remain.
SweepCandidate few_solves_candidate(const SolveBudget& budget, const FigureContext& ctx, SweepCandidate c) {
  c.series = without_restated(clone_series_refs(ctx.series), c, ctx.answers);
  c.shade_by = ctx.text_answer;
  const double v = c.value;
  if (!c.entry && c.integer && v >= 16 && !c.source_text) {
    if (solves_left(budget) < 3) {
      const double lower = c.min.value_or(0.0);
      std::vector<double> samples;
      for (const double f : {0.5, 0.25, 0.75, 0.125, 0.375, 0.0625, 0.875, 0.03125}) {
        const double r = round_half_away(f * v);
        // Rounding can make fractions coincide: for 16 both 0.0625 and 0.03125 give 1, so the
        // second is dropped and seven samples remain. Values below the declared minimum, or below
        // 0 without one, are left out.
        if (lower <= r && r < v && std::find(samples.begin(), samples.end(), r) == samples.end()) samples.push_back(r);
      }
      c.samples = std::move(samples);
      c.positive = true;
    }
  } else if (!c.integer && v != 0 && solves_left(budget) < 6) {
    c.samples = std::vector<double>{0.7 * v, 1.3 * v};
  }
  return c;
}

}  // namespace

std::vector<SweepCandidate> probe_candidates(SolveBudget& budget, const FigureContext& context,
                                             std::vector<SweepCandidate> candidates) {
  if (candidates.empty()) return candidates;
  if (solves_left(budget) < kFewSolves) return {few_solves_candidate(budget, context, std::move(candidates[0]))};
  Prober prober(budget, context);
  std::vector<std::pair<double, SweepCandidate>> plan;
  for (SweepCandidate& c : candidates) {
    // Candidates not reached are left out of the result, just like those without an effect.
    if (solves_left(budget) < kLeastToProbe) break;
    if (const auto weight = prober.probe(c)) plan.emplace_back(*weight, std::move(c));
  }
  // Stable, so candidates of equal weight keep the order in which they came in.
  std::stable_sort(plan.begin(), plan.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  std::vector<SweepCandidate> ordered;
  for (auto& [weight, c] : plan) ordered.push_back(std::move(c));
  return ordered;
}

}  // namespace mk::figures
