/*
 * Maps a categorical answer over a grid of two inputs by solving the model at each combination and
 * colouring a rectangle per answer. The grid size comes from the remaining solve budget, and the
 * samples on each side come from the sweep of that input. Solving comes first, and the drawing is
 * built once the results show two to four categories and a change along both inputs. The result
 * can carry those two findings even when no map is drawn.
 */
#include "figures/input_grid.h"

#include <algorithm>
#include <cmath>

#include "figures/answers.h"
#include "figures/axes.h"
#include "figures/svg_number.h"
#include "figures/sweep.h"
#include "figures/texts.h"

namespace mk::figures {

namespace {

struct Cell {
  std::size_t column, row, category;
};

std::vector<double> grid_samples(const SweepCandidate& c, std::size_t m) {
  std::vector<double> all = sweep_samples(c, m - 1);
  if (all.size() <= m) return all;
  std::vector<double> out;
  // Evenly spread places that keep both ends: 11 samples cut to 5 use places 0, 2, 5, 7 and 10. m
  // must be above 1, which the caller's minimum of 5 ensures.
  for (std::size_t i = 0; i < m; ++i) out.push_back(all[i * (all.size() - 1) / (m - 1)]);
  return out;
}

AxisScale grid_axis(const std::vector<double>& s, double from, double to) {
  double a = s.front(), b = s.back();
  // A single value has no span, so it is widened by a tenth of itself, or by 1 around zero: 4
  // becomes 3.6 to 4.4 before the margins.
  if (a >= b || !std::isfinite(b - a)) {
    const double p = a == 0 ? 1 : 0.1 * std::fabs(a);
    a -= p, b += p;
  }
  const double span = b - a;
  return AxisScale{a - 0.06 * span, b + 0.06 * span, from, to, false};
}

// Whether two cells of one row (one column, for `across` false) hold different categories.
bool category_moves(const std::vector<Cell>& cells, bool across) {
  for (const Cell& p : cells)
    for (const Cell& q : cells) {
      const bool same_line = across ? p.row == q.row : p.column == q.column;
      if (same_line && p.category != q.category) return true;
    }
  return false;
}

// The lower and upper edge of sample k: halfway to its neighbours.
std::pair<double, double> cell_edges(const std::vector<double>& s, std::size_t k) {
  // Neighbours share an edge, and the outer cells mirror their inner half: samples 1, 2, 4 give
  // 0.5 to 1.5, 1.5 to 3 and 3 to 5.
  const std::size_t n = s.size();
  if (n == 1) return {s[0], s[0]};
  const double lower = k == 0 ? s[0] - (s[1] - s[0]) / 2 : (s[k - 1] + s[k]) / 2;
  const double upper = k == n - 1 ? s[k] + (s[k] - s[k - 1]) / 2 : (s[k] + s[k + 1]) / 2;
  return {lower, upper};
}

std::optional<FigureDraft> input_grid_draft(SolveBudget& budget, const FigureContext& ctx, const SweepCandidate& a,
                                            const SweepCandidate& b, InputGrid& moves) {
  if (!a.shade_by) return std::nullopt;
  const std::uint64_t t = solves_left(budget);
  // Takes 60 percent of the solves left, or as many as 25 where that is more, for a side of 5 to
  // 11. With 100 left, n is 60 and the side 7, so 49 solves; with fewer than 25 left no map is
  // tried.
  const std::uint64_t n = std::max<std::uint64_t>(std::min<std::uint64_t>(t, 25), t * 6 / 10);
  const std::size_t m = std::size_t(std::floor(std::sqrt(double(std::min<std::uint64_t>(n, 121)))));
  if (m < 5) return std::nullopt;
  const std::vector<double> xs = grid_samples(a, m), ys = grid_samples(b, m);
  if (xs.empty() || ys.empty()) return std::nullopt;

  std::vector<std::string> categories;
  std::vector<Cell> cells;
  for (std::size_t r = 0; r < ys.size(); ++r) {
    for (std::size_t c = 0; c < xs.size(); ++c) {
      const RequestInputs inputs = inputs_with_number(inputs_with_number(ctx.request_inputs, a, xs[c]), b, ys[r]);
      const auto result = sweep_solve(budget, inputs);
      if (!result) continue;
      const auto text = answer_short_text(answer_values(*budget.model, budget.key, *result), a.shade_by);
      if (!text) continue;
      auto it = std::find(categories.begin(), categories.end(), *text);
      if (it == categories.end()) {
        // A fifth category ends the work at once, with both flags in moves still false.
        if (categories.size() == 4) return std::nullopt;
        categories.push_back(*text);
        it = categories.end() - 1;
      }
      cells.push_back({c, r, std::size_t(it - categories.begin())});
    }
  }
  // Set before the checks below, so the caller learns which input moved the answer even when the
  // map is refused.
  moves.a_moves = category_moves(cells, true);
  moves.b_moves = category_moves(cells, false);
  if (categories.size() < 2 || cells.size() < 8 || !moves.a_moves || !moves.b_moves) return std::nullopt;

  // Each category keeps the colour an earlier figure of the page gave it.
  std::vector<std::string> colours;
  for (const std::string& category : categories)
    colours.push_back(series_class("mkp-b", ctx.category_colours.number_of(category)));
  const AxisScale sx = grid_axis(xs, kPlotLeft, kPlotRight), sy = grid_axis(ys, kPlotBottom, kPlotTop);
  FigureDraft d;
  for (const Cell& cell : cells) {
    const auto [x_lo, x_hi] = cell_edges(xs, cell.column);
    const auto [y_lo, y_hi] = cell_edges(ys, cell.row);
    const double left = std::max(sx.pixel(x_lo), kPlotLeft), right = std::min(sx.pixel(x_hi), kPlotRight);
    // Pixels grow downwards, so the upper value edge gives the top. Clipping matters on coarse
    // grids: with five even samples the outer half step is 12.5 percent of the span, beyond the 6
    // percent margin.
    const double top = std::max(sy.pixel(y_hi), kPlotTop), bottom = std::min(sy.pixel(y_lo), kPlotBottom);
    if (!(right > left) || !(bottom > top)) continue;
    d.body += "<rect class=\"" + colours[cell.category] + "\" x=\"" + fixed1(left) + "\" y=\"" +
              fixed1(top) + "\" width=\"" + fixed1(right - left) + "\" height=\"" + fixed1(bottom - top) + "\"/>";
  }
  axes_svg(d.body, sx, sy, input_axis_label(a), input_axis_label(b), ctx.headline);
  const std::string px = fixed1(sx.pixel(a.value)), py = fixed1(sy.pixel(b.value));
  d.body += "<circle class=\"mkp-k\" cx=\"" + px + "\" cy=\"" + py + "\" r=\"8\"/><circle class=\"mkp-m\" cx=\"" + px +
            "\" cy=\"" + py + "\" r=\"4\"/>";
  std::vector<LegendItem> items;
  for (std::size_t i = 0; i < categories.size(); ++i) items.push_back({categories[i], colours[i]});
  legend_svg(d.body, items);

  const std::string label = capitalize_first(answer_label_text(ctx.answers, *a.shade_by));
  d.title = label + " over " + candidate_name(a) + " and " + candidate_name(b);
  // Counts the answered cells, which can be fewer than the product of the sides.
  d.caption = label + " for " + std::to_string(cells.size()) + " combinations (" + std::to_string(xs.size()) +
              " \xC3\x97 " + std::to_string(ys.size()) + ") of " + candidate_name(a) + " and " + candidate_name(b) +
              " around your inputs (the other inputs as entered); the ring marks your inputs, which give " +
              answer_short_text(ctx.answers, a.shade_by).value_or("") + ". Blank cells admit no answer.";
  return d;
}

}  // namespace

InputGrid input_grid(SolveBudget& budget, const FigureContext& ctx, const SweepCandidate& a, const SweepCandidate& b) {
  InputGrid grid;
  // The draft function writes the two flags into grid through its last argument, and the
  // assignment then sets draft alone.
  grid.draft = input_grid_draft(budget, ctx, a, b, grid);
  return grid;
}

}  // namespace mk::figures
