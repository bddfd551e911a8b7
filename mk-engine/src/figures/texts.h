#pragma once
// The short texts every figure writes: cut labels, sentence case, value and answer summaries.
// Lengths count characters (code points), never bytes.
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "coerce/input_value.h"
#include "figures/records.h"
#include "json/value.h"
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

// " (unit)" after a label, or nothing for a unit text that names no unit.
inline std::string bracketed_unit(std::string_view unit) {
  return is_unitless(unit) ? std::string() : " (" + std::string(unit) + ")";
}
// The value axis of several series: "Value", with its unit when it has one.
inline std::string value_axis_label(std::string_view unit) { return "Value" + bracketed_unit(unit); }

}  // namespace mk::figures
