#pragma once
// The short texts every figure writes: cut labels, sentence case, value and answer summaries.
// Lengths count characters (code points), never bytes.
#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "coerce/input_value.h"
#include "figures/records.h"
#include "json/value.h"
#include "units/display_units.h"
#include "units/unit.h"

namespace mk::figures {

using json::finite_number;

// At most n characters; a cut text keeps its first n - 3 and ends in "...".
std::string truncate_chars(std::string_view text, std::size_t n);
// Where the end of a label that tells it from its siblings begins: a trailing " (...)" of at
// most 24 bytes (a unit), a trailing ", entry N", ", row R column C", " N" or "[N]"; the
// text's size when there is none.
std::size_t distinguishing_tail(std::string_view text);
// At most n characters like truncate_chars, but a cut falls before the distinguishing tail,
// which stays whole: "Critical speed of the shaft..., entry 2".
std::string truncate_keeping_tail(std::string_view text, std::size_t n);
// At most n characters; a cut text starts with ".." and keeps its last n - 2.
std::string tail_text(std::string_view text, std::size_t n);
std::string capitalize_first(std::string_view text);
// Lower-cases the first letter of a text whose first word is written like "Shaft".
std::string phrase_in_sentence(std::string_view text);
// Drops a trailing " (...)": "Deflection (mm)" gives "Deflection".
std::string strip_parenthetical(std::string_view text);

// The first answer of this name; none when no answer has it.
const AnswerValue* find_answer(const std::vector<AnswerValue>& answers, std::string_view name);
std::string series_label(const std::vector<AnswerValue>& answers, const SeriesRef& ref);
std::optional<std::string> short_value_text(const json::Value& v);
std::optional<std::string> answer_summary(const AnswerValue& a);
std::optional<std::string> input_value_text(const InputValue& v);

// A request input declared as text, with its value as a text.
struct TextInput {
  std::string name, text;
};
// Whether the request input of this name is declared as text.
bool declared_as_text(const FigureContext& ctx, std::string_view name);
// The request's inputs declared as text whose values give a text, in the request's order.
std::vector<TextInput> text_inputs(const FigureContext& ctx);
// "choice: value unit" for each choice, "choice: no answer" for one without a value.
std::vector<std::string> choice_value_texts(const std::vector<std::string>& choices,
                                            const std::vector<std::optional<double>>& values, std::string_view unit);
std::optional<std::pair<double, double>> complex_of(const json::Value& v);
std::string complex_text(double re, double im);

// A number in captions and labels: 4 significant digits.
std::string sig4(double x);
// A value of a quantity as a caption, headline or marked label writes it: 4 significant
// digits, then its unit when it has one ("3e+04 N").
std::string value_text(double x, std::string_view unit);
// The unit a figure writes an answer's values in.
std::string answer_unit(const AnswerValue& a);
// The unit of the first answer of this name; empty when none has it.
std::string answer_unit(const std::vector<AnswerValue>& answers, std::string_view name);
// The unit a figure writes an input's values in.
std::string input_unit(const FigureInput& f);
// An input's value as every text of a figure writes it: as the user wrote it, a bare number
// followed by the unit of its kind ("2" of a length is "2 m"); none for a list or an object.
std::optional<std::string> input_shown_text(const InputValue& v, std::string_view kind_unit);

// The unit a figure shows a quantity in: its own, else the one its name or meaning states
// (stated_unit of units/display_units.h, the rule the explanations follow too).
std::string shown_unit(std::string_view unit, std::string_view name, std::string_view meaning);
// The words of a meaning without the phrase that states its unit: "hoop (circumferential)
// stress, MPa" gives "hoop (circumferential) stress".
std::string without_unit_phrase(std::string_view meaning);
// The words of a meaning without its asides in parentheses and without the phrase that states
// its unit: "hoop (circumferential) stress, MPa" gives "hoop stress".
std::string plain_words(std::string_view meaning);

// A label in its forms, fullest first. A figure writes the first form that fits its place; each
// form names the quantity and shows its unit, so a short form never loses either.
struct LabelForms {
  std::vector<std::string> forms;
  std::vector<std::string> words;  // a quantity's forms without their unit part, for titles and captions
  LabelForms() = default;
  LabelForms(std::string text) { forms.push_back(std::move(text)); }  // NOLINT: a label of one form
  LabelForms(const char* text) : LabelForms(std::string(text)) {}     // NOLINT
  bool empty() const { return forms.empty() || forms[0].empty(); }
  const std::string& full() const { return forms.at(0); }
  void add(std::string form);  // appended unless empty or already there
};

// A quantity's label: its plain words with the unit once, in parentheses at the end, then its
// symbol with the unit. The words' own unit phrase and their asides (an input's hints, "(e.g.
// 4 mm)", "(rpm or rad/s)") are left out. `place` follows the words (", entry 2"); the symbol
// carries its own ("omega[2]").
LabelForms quantity_label(std::string_view words, std::string_view place, std::string_view symbol,
                          std::string_view unit);
// The label of a plotted answer quantity, its first form `series_label`'s text.
LabelForms series_label_forms(const std::vector<AnswerValue>& answers, const SeriesRef& ref);
// The forms of a label without its unit, for a title: "Deflection of the free end",
// "tip_deflection"; the words are the label's own, without the asides of the quantity's
// meaning. A label of other texts loses its trailing parenthetical.
std::vector<std::string> title_forms(const LabelForms& label);
// The label's fullest words without its unit, as a caption's sentence names the quantity.
inline std::string label_words(const LabelForms& label) { return title_forms(label).front(); }
// Figure titles stay within about two lines of the window's figure title.
inline constexpr std::size_t kTitleChars = 110;
bool title_fits(std::string_view title);
// The first text of `make(level)` for levels 0, 1, 2 ... (fuller to shorter) that keeps within
// kTitleChars; the last level's text when none does.
template <typename Make>
std::string fitted_title(Make make, std::size_t levels = 3) {
  std::string title;
  for (std::size_t level = 0; level < levels; ++level) {
    title = make(level);
    if (title_fits(title)) break;
  }
  return title;
}
// A title of two parts, each given fullest first: the fullest pair that keeps within
// kTitleChars, shortening the second part before the first at each step; the shortest pair when
// none does.
template <typename Make>
std::string fitted_title(const std::vector<std::string>& first, const std::vector<std::string>& second, Make make) {
  const std::size_t a = first.size(), b = second.size();
  for (std::size_t step = 0; step + 2 <= a + b; ++step)
    for (std::size_t i = step + 1 > b ? step + 1 - b : 0; i < a && i <= step; ++i)
      if (std::string title = make(first[i], second[step - i]); title_fits(title)) return title;
  return make(first.back(), second.back());
}

// " (unit)" after a label, or nothing for a unit text that names no unit.
inline std::string bracketed_unit(std::string_view unit) {
  return is_unitless(unit) ? std::string() : " (" + std::string(unit) + ")";
}
// The value axis of several series: "Value", with its unit when it has one.
inline std::string value_axis_label(std::string_view unit) { return "Value" + bracketed_unit(unit); }
// The form of a list of forms at a level, the last one past its end.
inline const std::string& form_at(const std::vector<std::string>& forms, std::size_t level) {
  return forms.at(std::min(level, forms.size() - 1));
}

}  // namespace mk::figures
