/*
 * Re-solves the request with shortened versions of its text inputs and plots how the first series
 * responds. prefix_figure chooses between the curve and the grid by the number of qualifying
 * inputs; with more than two, the first two are used. Both paths pick lengths with prefix_lengths
 * and read each number through prefix_value, which draws on the shared solve budget. The number of
 * lengths therefore has to be settled from the solves left before the loop begins. Both give up
 * without a figure when too few numbers come back.
 */
#include "figures/prefix.h"

#include <algorithm>
#include <cmath>

#include "figures/answers.h"
#include "figures/heat_map.h"
#include "figures/line_chart.h"
#include "figures/texts.h"
#include "text/utf8.h"

namespace mk::figures {

namespace {

// next_code_point moves i forward, which is what ends the loop. A digit, hyphen or tab rejects the
// text; an empty text passes, so the caller checks the length first.
bool letters_and_blanks(std::string_view s) {
  std::size_t i = 0;
  while (i < s.size()) {
    const char32_t c = text::next_code_point(s, i);
    if (c != U' ' && !text::is_alphabetic(c)) return false;
  }
  return true;
}

// Counts characters, not bytes, so a multi-byte letter is never cut in half: two characters of
// "añb" are three bytes. A length beyond the end gives the whole text.
std::string prefix(std::string_view text, std::size_t chars) {
  return std::string(text.substr(0, text::char_offset(text, std::min(chars, text::count_chars(text)))));
}

// The main series' value with these prefixes set; the first solve's when they are the full texts.
std::optional<double> prefix_value(SolveBudget& b, const FigureContext& ctx, const SeriesRef& main,
                                   const std::vector<std::pair<const TextPrefixSource*, std::string>>& set) {
  // The full texts need no solve, and their point or cell then agrees exactly with the answer
  // already shown.
  if (std::all_of(set.begin(), set.end(), [](const auto& p) { return p.first->text == p.second; }))
    return series_number(ctx.answers, main);
  RequestInputs inputs = ctx.request_inputs;
  // Each replacement builds on the one before, so in the grid both shortened texts end up in the
  // same request.
  for (const auto& [source, text] : set) inputs = inputs_with_text(inputs, source->name, text);
  const auto r = sweep_solve(b, inputs);
  if (!r) return std::nullopt;
  return series_number(answer_values(*b.model, b.key, *r), main);
}

std::optional<FigureDraft> prefix_curve(SolveBudget& b, const FigureContext& ctx, const SeriesRef& main,
                                        const TextPrefixSource& src) {
  const std::size_t n = text::count_chars(src.text);
  // At most 40 points. With no solves left this yields the full length alone, and the test for
  // three values below then ends the attempt.
  const std::vector<std::size_t> lengths = prefix_lengths(n, std::min<std::uint64_t>(solves_left(b), 40));
  LineSeries line;
  double lo = INFINITY, hi = -INFINITY;
  std::size_t present = 0;
  for (std::size_t l : lengths) {
    const auto y = prefix_value(b, ctx, main, {{&src, prefix(src.text, l)}});
    // A failed solve stays in the line as an absent point; its 0 is a filler and must not reach lo
    // and hi.
    line.points.push_back({y.has_value(), double(l), y.value_or(0)});
    if (y) lo = std::min(lo, *y), hi = std::max(hi, *y), ++present;
  }
  const std::optional<double> mine = series_number(ctx.answers, main);
  // A flat curve is dropped too. The tolerance is relative, and <= also catches an answer that is
  // 0 throughout, where both sides are 0.
  if (present < 3 || hi - lo <= 1e-12 * std::max(std::fabs(lo), std::fabs(hi)) || !mine) return std::nullopt;
  const LabelForms label = series_label_forms(ctx.answers, main);
  FigureDraft d;
  d.body = line_chart_svg({line}, {}, "Length of the prefix of " + src.name, 1, double(n), label,
                          std::pair{double(n), *mine}, "your full input", ctx.headline, true, false);
  const std::vector<std::string> words = title_forms(label);
  d.title = fitted_title([&](std::size_t level) { return form_at(words, level) + " for growing prefixes of " + src.name; });
  d.caption = capitalize_first(label_words(label)) + " for the first 1, 2, ... letters of " + src.name +
              "; the last point is your full input (" + series_ref_text(main) + " = " +
              value_text(*mine, answer_unit(ctx.answers, main.name)) + ").";
  return d;
}

std::optional<FigureDraft> prefix_grid(SolveBudget& b, const FigureContext& ctx, const SeriesRef& main,
                                       const TextPrefixSource& a, const TextPrefixSource& c) {
  // The grid is square in its limit, so the side is the root of the budget: 50 solves left give 7
  // lengths per text, at most 49 cells. Fewer than 9 solves give no grid.
  const std::size_t s = std::size_t(std::floor(std::sqrt(double(solves_left(b)))));
  if (s < 3) return std::nullopt;
  const std::size_t m = std::min<std::size_t>(s, 10);
  const std::vector<std::size_t> rows = prefix_lengths(text::count_chars(a.text), m);
  const std::vector<std::size_t> columns = prefix_lengths(text::count_chars(c.text), m);
  // NAN marks a cell whose solve gave no number, so it can't be mistaken for a value of 0.
  NumberRows table(rows.size(), std::vector<double>(columns.size(), NAN));
  std::size_t finite = 0;
  for (std::size_t r = 0; r < rows.size(); ++r)
    for (std::size_t k = 0; k < columns.size(); ++k)
      if (const auto v = prefix_value(b, ctx, main, {{&a, prefix(a.text, rows[r])}, {&c, prefix(c.text, columns[k])}})) {
        table[r][k] = *v;
        finite += std::isfinite(*v);
      }
  if (finite < 4) return std::nullopt;
  FigureDraft d;
  d.body = heat_map_svg(table, rows.size(), prefix_row_labels(rows, a.text), prefix_column_labels(columns, c.text),
                        ctx.headline);
  const LabelForms label = series_label_forms(ctx.answers, main);
  const std::vector<std::string> words = title_forms(label);
  d.title = fitted_title(
      [&](std::size_t level) { return form_at(words, level) + " for the prefixes of " + a.name + " and " + c.name; });
  d.caption = "Each cell: " + phrase_in_sentence(label_words(label)) + " for the first letters of " + a.name +
              " (row, its last letters shown) and of " + c.name +
              " (column); the bottom-right cell is your full input.";
  return d;
}

}  // namespace

std::vector<TextPrefixSource> text_input_prefixes(const FigureContext& ctx) {
  std::vector<TextPrefixSource> out;
  for (TextInput& t : text_inputs(ctx)) {
    const std::size_t chars = text::count_chars(t.text);
    if (chars < 3 || chars > 400 || !letters_and_blanks(t.text)) continue;
    // Read before the moves below: the braces are evaluated left to right, so t.text would already
    // be moved from by the third field.
    const std::size_t bytes = t.text.size();
    out.push_back({std::move(t.name), std::move(t.text), bytes});
  }
  return out;
}

std::vector<std::size_t> prefix_lengths(std::size_t n, std::size_t m) {
  std::vector<std::size_t> out;
  if (m >= n) {
    for (std::size_t l = 1; l <= n; ++l) out.push_back(l);
  } else if (m >= 2) {
    // Integer division spreads the lengths and hits both ends: n = 10, m = 3 gives 1, 5, 10.
    // Because m < n here, neighbours differ by at least 1 and no length repeats.
    for (std::size_t i = 0; i < m; ++i) out.push_back(i * (n - 1) / (m - 1) + 1);
  } else {
    // One length, or none, allowed: the full text is returned even for m = 0.
    out.push_back(n);
  }
  return out;
}

std::vector<std::string> prefix_row_labels(const std::vector<std::size_t>& lengths, std::string_view text) {
  std::vector<std::string> out;
  for (std::size_t l : lengths) out.push_back(tail_text(prefix(text, l), 6));
  return out;
}

std::vector<std::string> prefix_column_labels(const std::vector<std::size_t>& lengths, std::string_view text) {
  return prefix_row_labels(lengths, text);
}

std::optional<FigureDraft> prefix_figure(SolveBudget& budget, const FigureContext& context) {
  if (context.series.empty()) return std::nullopt;
  const SeriesRef& main = context.series[0];
  std::vector<TextPrefixSource> sources = text_input_prefixes(context);
  if (sources.empty()) return std::nullopt;
  if (sources.size() == 1) return prefix_curve(budget, context, main, sources[0]);
  return prefix_grid(budget, context, main, sources[0], sources[1]);
}

}  // namespace mk::figures
