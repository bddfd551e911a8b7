// The figure chooser. Its stages, in order:
//   answers.cpp         the solved answer's values, the main output and its series
//   candidates.cpp      which inputs may be swept, cut to what the budget allows
//   probing.cpp         a probe solve of each candidate, dropping those that answer nothing
//   FigureBuilder::run  the figure kinds, tried in turn, each pushed when it draws
//   document.cpp        each figure's SVG around its body, caption and headline
// The request's budget of solves is spent in the same order as the kinds.
#include "figures/build_figures.h"

#include <algorithm>
#include <cmath>

#include "engine/solve_result.h"
#include "figures/answer_bars.h"
#include "figures/answers.h"
#include "figures/candidates.h"
#include "figures/choice_bars.h"
#include "figures/computed_series.h"
#include "figures/genotype.h"
#include "figures/heat_map.h"
#include "figures/input_grid.h"
#include "figures/letter_shift.h"
#include "figures/network.h"
#include "figures/plane_points.h"
#include "figures/prefix.h"
#include "figures/probing.h"
#include "figures/root_paths.h"
#include "figures/sweep.h"
#include "figures/texts.h"
#include "figures/truth_table.h"
#include "text/utf8.h"

namespace mk::figures {

namespace {

constexpr std::size_t kHeadlineChars = 64, kTailInputs = 8, kTailValueChars = 28;
// The kinds that draw the answer's own shape (a network, points, paths, series, a matrix,
// named values, shifted letters) give at most this many figures, so sweeps keep a place.
constexpr std::size_t kMostAnswerShapeFigures = 2;

std::size_t chars(const std::string& s) { return text::count_chars(s); }

std::string pair_text(const std::string& a, const std::string& b) { return a + ";  " + b; }

const AnswerValue& headline_subject(const std::vector<AnswerValue>& answers, std::string_view main_output,
                                    const std::vector<SeriesRef>& series) {
  for (const AnswerValue& a : answers)
    if (a.name == main_output && answer_summary(a)) return a;
  if (!series.empty() && !series[0].is_entry())
    if (const AnswerValue* a = find_answer(answers, series[0].name)) return *a;
  return answers[0];
}

std::string full_headline(const std::vector<AnswerValue>& answers, const AnswerValue& subject) {
  const std::string a = answer_summary(subject).value_or("");
  if (!finite_number(subject.value)) {
    for (const AnswerValue& other : answers) {
      if (other.name == subject.name || !finite_number(other.value)) continue;
      const std::string b = answer_summary(other).value_or("");
      return chars(a) + chars(b) <= 60 ? pair_text(a, b) : pair_text(b, a);
    }
  }
  if (chars(a) > 34) return a;
  for (const AnswerValue& other : answers) {
    if (other.name == subject.name) continue;
    if (const auto b = answer_summary(other)) return chars(a) + chars(*b) <= 55 ? pair_text(a, *b) : a;
  }
  return a;
}

// Pushes figures in the fixed order of the kinds; the request's budget is spent in that order too.
class FigureBuilder {
 public:
  FigureBuilder(SolveBudget& budget, FigureContext& ctx, std::string hyphenated_key)
      : b_(budget), ctx_(ctx), key_(std::move(hyphenated_key)), tail_(caption_tail(ctx.request_inputs, ctx.inputs)) {}

  std::vector<Figure> run() {
    std::vector<SweepCandidate> candidates = sweep_candidates(ctx_.request_inputs, ctx_.inputs);
    candidates = cut_candidates(std::move(candidates), ctx_.request_inputs, ctx_.inputs, solves_left(b_));
    candidates_ = probe_candidates(b_, ctx_, std::move(candidates));
    // The figure kinds in the order they are tried.
    first_sweep();
    choice_bars();
    truth_table();
    genotypes();
    answer_shape_kinds();
    input_grid();
    further_sweeps();
    fallbacks();
    return std::move(figures_);
  }

 private:
  void push(std::optional<FigureDraft> draft) { push_figure(tail_, key_, figures_, std::move(draft)); }

  void first_sweep() {
    if (budget_refuses(b_)) candidates_.clear();
    if (candidates_.empty()) return;
    const std::size_t before = figures_.size();
    push(sweep_plot(b_, ctx_, candidates_[0], first_sweep_points(solves_left(b_))));
    first_swept_ = figures_.size() > before;
  }

  void choice_bars() {
    if (!ctx_.series.empty()) push(choice_bars_figure(b_, ctx_));
  }

  void truth_table() { push(truth_table_figure(b_, ctx_)); }

  void genotypes() {
    for (FigureDraft& d : genotype_figures(b_, ctx_)) push(std::move(d));
  }

  // Every kind is drafted, in this order, whether or not it is pushed.
  void answer_shape_kinds() {
    std::optional<FigureDraft> drafts[] = {
        network_figure(ctx_),         plane_points_figure(ctx_),    root_paths_figure(b_, ctx_, candidates_),
        computed_series_figure(ctx_), matrix_heat_map_figure(ctx_), named_values_figure(ctx_, 2),
        letter_shift_figure(ctx_),
    };
    std::size_t pushed = 0;
    for (auto& d : drafts)
      if (d && pushed < kMostAnswerShapeFigures) push(std::move(d)), ++pushed;
  }

  // A map of the first candidate's category over two whole inputs. An input whose sweep
  // leaves the category as it is gives way to the next whole input, once; when neither
  // input moves it, there is no map.
  void input_grid() {
    if (candidates_.size() < 2 || !candidates_[0].shade_by) return;
    const auto whole = [this](std::size_t i) { return !candidates_[i].entry && !candidates_[i].source_text; };
    if (!whole(0) || !whole(1)) return;
    std::size_t across = 0, up = 1, next = 2;
    for (int tries = 0; tries < 2; ++tries) {
      SweepCandidate a = candidates_[across];
      a.shade_by = candidates_[0].shade_by;
      InputGrid grid = mk::figures::input_grid(b_, ctx_, a, candidates_[up]);
      if (grid.draft) return push(std::move(grid.draft));
      if (grid.a_moves == grid.b_moves) return;
      while (next < candidates_.size() && !whole(next)) ++next;
      if (next == candidates_.size()) return;
      (grid.a_moves ? up : across) = next++;
    }
  }

  // One more sweep, or the one after it when that gives nothing, while fewer than three figures exist.
  void further_sweeps() {
    std::size_t next = first_swept_ ? 1 : 0;
    for (int tries = 0; tries < 2 && next < candidates_.size() && figures_.size() < 3; ++tries, ++next) {
      const std::uint64_t points = further_sweep_points(solves_left(b_));
      if (points == 0) return;
      const std::size_t before = figures_.size();
      push(sweep_plot(b_, ctx_, candidates_[next], points));
      if (figures_.size() > before) return;
    }
  }

  void fallbacks() {
    if (figures_.size() >= 2) return;
    if (!ctx_.series.empty() && !ctx_.series[0].is_entry()) push(prefix_figure(b_, ctx_));
    if (figures_.size() < 2) push(values_side_by_side_figure(ctx_, 2));
    if (figures_.empty()) push(named_values_figure(ctx_, 1));
    if (figures_.empty()) push(values_side_by_side_figure(ctx_, 1));
  }

  SolveBudget& b_;
  FigureContext& ctx_;
  const std::string key_;
  const std::string tail_;
  std::vector<SweepCandidate> candidates_;
  std::vector<Figure> figures_;
  bool first_swept_ = false;
};

std::string hyphenated(std::string key) {
  std::replace(key.begin(), key.end(), '_', '-');
  return key;
}

std::string main_output_of(const Model& model, std::string_view key, const SolveResult& first) {
  if (const Procedure* p = find_procedure(model.procedures, key)) return p->primary;
  return first.solved_for.value_or("");
}

}  // namespace

std::optional<std::string> text_answer_of(const std::vector<AnswerValue>& answers) {
  for (const AnswerValue& a : answers)
    if (short_value_text(a.value) && !a.name.ends_with("_exact") && a.name.find("form") == std::string::npos)
      return a.name;
  return std::nullopt;
}

std::string figure_headline(const std::vector<AnswerValue>& answers, std::string_view main_output,
                            const std::vector<SeriesRef>& series) {
  if (answers.empty()) return {};
  return truncate_chars(full_headline(answers, headline_subject(answers, main_output, series)), kHeadlineChars);
}

std::string caption_tail(const RequestInputs& inputs, const std::vector<FigureInput>& declared) {
  if (inputs.empty()) return {};
  std::string items;
  for (std::size_t i = 0; i < std::min(inputs.size(), kTailInputs); ++i) {
    const FigureInput* f = input_named(declared, inputs[i].first);
    const auto text = input_shown_text(inputs[i].second, f != nullptr ? input_unit(*f) : std::string());
    if (i > 0) items += ", ";
    items += inputs[i].first + " = " + (text ? truncate_chars(*text, kTailValueChars) : std::string("(list)"));
  }
  return " Your inputs: " + items + ".";
}

std::uint64_t first_sweep_points(std::uint64_t n) {
  return std::min<std::uint64_t>(41, std::max(std::min<std::uint64_t>(n, 9), n * 2 / 5));
}

std::uint64_t further_sweep_points(std::uint64_t n) {
  const std::uint64_t m = std::max(std::min<std::uint64_t>(n, 9), n * 3 / 5);
  return m < 5 ? 0 : std::min<std::uint64_t>(m, 29);
}

std::vector<Figure> build_figures(const Model& model, const FigureRequest& request, std::optional<FirstSolve> first,
                                  const SolveFn& solver, const ClockFn& clock) {
  SolveBudget budget = make_solve_budget(model, request.key, request.target, request.budget, request.ms);
  budget.solver = solver;
  if (clock) set_budget_clock(budget, clock);
  std::optional<SolveResult> result;
  if (first && first->result.outcome == Outcome::Solved) {
    take_cached_first_solve(budget, first->work);
    result = std::move(first->result);
  } else {
    result = sweep_solve(budget, request.inputs);
  }
  if (!result) return {};

  FigureContext ctx;
  ctx.answers = answer_values(model, request.key, *result);
  if (ctx.answers.empty()) return {};
  ctx.main_output = main_output_of(model, request.key, *result);
  ctx.series = main_series(ctx.answers, ctx.main_output);
  ctx.text_answer = text_answer_of(ctx.answers);
  ctx.headline = figure_headline(ctx.answers, ctx.main_output, ctx.series);
  ctx.inputs = figure_inputs(model, request.key);
  ctx.request_inputs = request.inputs;
  return FigureBuilder(budget, ctx, hyphenated(request.key)).run();
}

}  // namespace mk::figures
