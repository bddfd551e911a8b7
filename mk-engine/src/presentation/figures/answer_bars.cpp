/*
 * Makes bar charts from the numbers in a solve's answers, leaving the drawing to bar_rows_svg and
 * supplying categories, one series, labels, title and caption. values_side_by_side_figure keeps
 * the answers that are finite numbers and has unit_group pick those that share an axis;
 * named_values_figure takes the first answer whose value named_numbers accepts. Both collect bars
 * and caption items in the same loop, so the two keep the same order, and both give nullopt when
 * too few numbers are left.
 */
#include "figures/answer_bars.h"

#include <string>
#include <vector>

#include "figures/bar_rows.h"
#include "figures/computed_series.h"
#include "figures/texts.h"

namespace mk::figures {

namespace {

struct Numeric {
  // Points into the context's answers, which must stay in place while the group is used.
  const AnswerValue* answer;
  double value;
  std::string unit;  // as shown: a plain number's stated unit counts ("s1_MPa")
};

// Builds the group of each number's unit and keeps the largest, in answer order. Only a strictly
// larger group replaces the best, so a tie goes to the unit met first: with MPa, mm, MPa, mm the
// two MPa values win.
std::vector<Numeric> unit_group(const std::vector<Numeric>& numeric) {
  std::vector<Numeric> best;
  for (const Numeric& n : numeric) {
    std::vector<Numeric> group;
    for (const Numeric& m : numeric)
      if (m.unit == n.unit) group.push_back(m);
    if (group.size() > best.size()) best = std::move(group);
  }
  return best;
}

}  // namespace

std::optional<FigureDraft> values_side_by_side_figure(const FigureContext& context, std::size_t least_group) {
  std::vector<Numeric> numeric;
  for (const AnswerValue& a : context.answers)
    if (const auto x = finite_number(a.value)) numeric.push_back({&a, *x, answer_unit(a)});
  // With `least_group` 0 the size test below would let an empty group through, and group[0] is
  // read later.
  if (numeric.empty()) return std::nullopt;
  std::vector<Numeric> group = unit_group(numeric);
  const std::size_t m = group.size();
  if (m < least_group) return std::nullopt;
  if (group.size() > 12) group.resize(12);

  std::vector<std::string> categories;
  BarSeries series;
  std::string items;
  for (const Numeric& n : group) {
    categories.push_back(n.answer->name);  // the bar chart cuts or wraps it to fit its slot
    series.values.push_back(n.value);
    if (!items.empty()) items += "; ";
    const std::string words = plain_words(n.answer->meaning);
    items += n.answer->name + " (" + (words.empty() ? n.answer->name : words) + ") = " +
             value_text(n.value, answer_unit(*n.answer));
  }
  const LabelForms one = series_label_forms(context.answers, SeriesRef::output(group[0].answer->name));
  const std::string y_label = value_axis_label(group[0].unit);
  FigureDraft d;
  d.body = bar_rows_svg(categories, {series}, {}, "", y_label, context.headline);
  const std::vector<std::string> one_words = title_forms(one);
  d.title = m == 1 ? fitted_title([&](std::size_t level) { return computed_phrase(form_at(one_words, level)); })
                   : std::string("The computed values side by side");
  d.caption = std::string(m == 1 ? "The answer" : "Every answer of one unit") + " for your inputs: " + items + ".";
  return d;
}

namespace {

struct NamedNumber {
  std::string key;
  double value;
};

std::optional<std::vector<NamedNumber>> named_numbers(const json::Value& v, std::size_t least) {
  const json::Object* o = v.as_object();
  if (o == nullptr || (v.find("re") != nullptr && v.find("im") != nullptr)) return std::nullopt;
  // The size is tested before filtering and the count again after it: {"a": 1, "b": "x", "c": 2}
  // passes here with `least` 3 but leaves two numbers, so it gives none; with `least` 2 it gives a
  // and c.
  if (o->size() < least || o->size() > 30) return std::nullopt;
  std::vector<NamedNumber> out;
  for (const json::Member& m : *o)
    if (const auto x = finite_number(m.value)) out.push_back({m.key, *x});
  if (out.size() < least) return std::nullopt;
  return out;
}

}  // namespace

std::optional<FigureDraft> named_values_figure(const FigureContext& context, std::size_t least) {
  for (const AnswerValue& a : context.answers) {
    const auto named = named_numbers(a.value, least);
    if (!named) continue;
    const LabelForms label = series_label_forms(context.answers, SeriesRef::output(a.name));
    const std::vector<std::string> words = title_forms(label);
    std::vector<std::string> categories;
    BarSeries series{a.name, {}};
    std::string items;
    for (const NamedNumber& n : *named) {
      categories.push_back(n.key);  // the bar chart wraps, shrinks or cuts it to fit its slot
      series.values.push_back(n.value);
      // The members carry no units of their own here; each is written with that of the whole
      // answer.
      items += (items.empty() ? "" : ", ") + n.key + " " + value_text(n.value, answer_unit(a));
    }
    FigureDraft d;
    d.body = bar_rows_svg(categories, {series}, {}, "", label, context.headline);
    d.title = fitted_title([&](std::size_t level) { return computed_phrase(form_at(words, level)); });
    d.caption = capitalize_first(label_words(label)) + " for your inputs: " + items + ".";
    return d;
  }
  return std::nullopt;
}

}  // namespace mk::figures
