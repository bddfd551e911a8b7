/*
 * Draws one bar per choice of a choice or yes/no input, to show how the main answer moves when
 * only that input changes. choice_bars_figure walks the request inputs and hands each suitable one
 * to values_for, which takes the entered choice from the answers already computed and solves again
 * for the others. The shared budget is checked before each input. differ then decides whether the
 * bars show anything; the first input that passes goes to draw, and later ones are not tried.
 */
#include "figures/choice_bars.h"

#include <algorithm>
#include <cmath>

#include "figures/answers.h"
#include "figures/bar_rows.h"
#include "figures/texts.h"
#include "text/case.h"
#include "text/utf8.h"

namespace mk::figures {

namespace {

// values[i] belongs to choices[i] and is empty where no number was had; highlighted stays unset
// when the entered text matches no choice.
struct ChoiceValues {
  std::vector<std::optional<double>> values;
  std::optional<std::size_t> highlighted;
};

ChoiceValues values_for(SolveBudget& b, const FigureContext& ctx, const SeriesRef& main, const std::string& name,
                        const InputValue& entered, const std::vector<std::string>& choices) {
  ChoiceValues out;
  const std::string text = text::utf8_lower(text::trim(input_value_text(entered).value_or("")));
  for (std::size_t i = 0; i < choices.size(); ++i) {
    // The entered choice is already solved in ctx.answers, so with 4 choices, one of them entered,
    // only 3 solves run. Case is ignored, as are blanks around the entered text.
    if (text::utf8_lower(choices[i]) == text) {
      out.values.push_back(series_number(ctx.answers, main));
      out.highlighted = i;
      continue;
    }
    const auto r = sweep_solve(b, inputs_with_text(ctx.request_inputs, name, choices[i]));
    // A failed solve still adds an empty entry, which keeps the values in step with the choices.
    out.values.push_back(r ? series_number(answer_values(*b.model, b.key, *r), main) : std::nullopt);
  }
  return out;
}

bool differ(const std::vector<std::optional<double>>& values) {
  double lo = INFINITY, hi = -INFINITY;
  std::size_t present = 0;
  for (const auto& v : values)
    if (v) lo = std::min(lo, *v), hi = std::max(hi, *v), ++present;
  // The gap is measured against the larger magnitude, so rounding noise does not count: 100 and
  // 100 + 1e-11 are taken as equal, the threshold there being 1e-10.
  return present >= 2 && hi - lo > 1e-12 * std::max(std::fabs(lo), std::fabs(hi));
}

// The choice input's words: its meaning without its asides or the choices it lists after a colon
// ("end conditions: pinned-pinned, fixed-free, ..."), then its name.
std::vector<std::string> choice_input_words(const FigureInput& input) {
  std::string head = plain_words(input.meaning);
  if (const std::size_t colon = head.find(": "); colon != std::string::npos) head.resize(colon);
  if (head.empty()) return {input.name};
  return {head, input.name};
}

FigureDraft draw(const FigureContext& ctx, const SeriesRef& main, const FigureInput& input, const ChoiceValues& v) {
  const LabelForms label = series_label_forms(ctx.answers, main);
  const std::vector<std::string> input_words = choice_input_words(input);
  LabelForms input_label;
  for (const std::string& w : input_words) input_label.add(capitalize_first(w));
  std::vector<std::size_t> highlighted;
  if (v.highlighted) highlighted.push_back(*v.highlighted);
  FigureDraft d;
  d.body = bar_rows_svg(input.choices, {BarSeries{"", v.values}}, highlighted, input_label, label, ctx.headline);
  const std::vector<std::string> words = title_forms(label);
  d.title = fitted_title(words, input_words, [](const std::string& q, const std::string& choice) {
    return q + " for each choice of " + phrase_in_sentence(choice);
  });
  std::string listed;
  for (const std::string& t : choice_value_texts(input.choices, v.values, answer_unit(ctx.answers, main.name))) listed += (listed.empty() ? "" : "; ") + t;
  d.caption = capitalize_first(label_words(label)) + " for every choice of " + input.name +
              ", every other input as you entered it (highlighted: your choice). " + listed + ".";
  return d;
}

}  // namespace

std::optional<FigureDraft> choice_bars_figure(SolveBudget& budget, const FigureContext& context) {
  if (context.series.empty()) return std::nullopt;
  const SeriesRef& main = context.series[0];
  for (const auto& [name, value] : context.request_inputs) {
    const FigureInput* f = input_named(context.inputs, name);
    if (f == nullptr || (f->type != "boolean" && f->type != "choice")) continue;
    const std::size_t n = f->choices.size();
    // One solve is needed per choice other than the entered one: 5 choices need at least 4 left.
    if (n < 2 || n > 12 || solves_left(budget) < n - 1) continue;
    const ChoiceValues v = values_for(budget, context, main, name, value, f->choices);
    if (differ(v.values)) return draw(context, main, *f, v);
  }
  return std::nullopt;
}

}  // namespace mk::figures
