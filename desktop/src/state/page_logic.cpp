/*
 * Holds the decisions and wording behind the pages, apart from any drawing: how many columns fit,
 * what a form shows and how its choices step, how results read as text, and how large figures
 * appear. The functions work from their arguments and keep no state between calls; restore_example
 * alone changes what it is given. The figure sizes build on one another, from the page width
 * through the column and the card's inside to the drawing scale.
 */
#include "state/page_logic.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/solve_result.h"
#include "text/utf8.h"
#include "units/unit.h"

namespace {

constexpr float kInputColumnWidth = 330.0f;
constexpr float kTopicColumnWidth = 360.0f;
constexpr std::size_t kShownValueChars = 1500;

// The entry `step` places from `current` in a list of `size` entries, held at its ends; from
// no entry, the first.
std::size_t stepped_index(std::optional<std::size_t> current, std::size_t size, int step) {
  // An empty list also gives 0, which is no valid index there, so callers rule out empty lists
  // before indexing.
  if (!current || size == 0) return 0;
  if (step < 0) return *current > 0 ? *current - 1 : 0;
  if (step > 0) return *current + 1 < size ? *current + 1 : *current;
  return *current;
}

// As many columns of the given width as fit, from one to three.
int columns_of(float width, float column_width) {
  const float quotient = width / column_width;
  // Catches a zero column width and NaN as well, since a non-finite value must not reach the cast
  // to int. A form 700 wide gives 700 / 330 = 2.12, so two columns.
  if (!std::isfinite(quotient) || quotient < 1.0f) return 1;
  return static_cast<int>(std::min(std::floor(quotient), 3.0f));
}

}  // namespace

int overview_columns(float width) { return columns_of(width, kTopicColumnWidth); }

std::string grouped_number_text(std::uint64_t n) {
  std::string digits = std::to_string(n);
  // Works from the right, so each insertion leaves the positions still to come unmoved: 1234567
  // becomes 1234,567 at i = 7, then 1,234,567 at i = 4, and i = 1 ends the loop.
  for (std::size_t i = digits.size(); i > 3; i -= 3) digits.insert(i - 3, ",");
  return digits;
}

// There is one gap fewer than columns: width 920 with two columns and a gap of 20 gives (920 - 20)
// / 2 = 450. The column count must not be zero.
float column_width(float width, int columns, float gap) {
  const float n = static_cast<float>(columns);
  return (width - gap * (n - 1.0f)) / n;
}

int form_columns(float width) { return columns_of(width, kInputColumnWidth); }

int figure_columns(float width) { return width >= 900.0f ? 2 : 1; }

std::string_view page_model(const CapabilityPage& page) {
  return page.model ? page.model->id : std::string_view(page.form.model);
}

// Gives positions in form.rows, not copies, so they hold only while the rows keep their order. The
// target is left out because it is the quantity to find; with no target every row is listed.
std::vector<std::size_t> visible_rows(const CapabilityForm& form) {
  std::vector<std::size_t> rows;
  for (std::size_t i = 0; i < form.rows.size(); ++i) {
    if (!form.target || form.rows[i].name != *form.target) rows.push_back(i);
  }
  return rows;
}

// Rows, target and the traces of a question are reset together; clearing from_question also takes
// form_intro back to its wording for a form not filled from a question.
void restore_example(CapabilityForm& form) {
  for (FormRow& row : form.rows) {
    row.value = row.example_value;
    row.unit = row.example_unit;
  }
  form.target = form.target_default;
  form.asked.reset();
  form.asked_place.reset();
  form.from_question = false;
}

std::string_view form_intro(const CapabilityForm& form) {
  if (form.relation) {
    return form.from_question ? "Choose the quantity to find, fill in the others (prefilled from your question; any "
                                "unit of the right kind), then press Compute."
                              : "Choose the quantity to find, fill in the others (any unit of the right kind), then "
                                "press Compute.";
  }
  return form.from_question ? "Fill in the inputs (prefilled from your question), then press Compute."
                            : "Fill in the inputs (prefilled with a worked example), then press Compute.";
}

std::string value_hint(const FormRow& row) {
  if (row.input_type == "vector") return "e.g. 1, 2, 3";
  if (row.input_type == "matrix") return row.example_value.empty() ? "e.g. [[1, 2], [3, 4]]" : "e.g. " + row.example_value;
  return row.required ? "" : "leave empty for the default";
}

std::string target_item(const FormRow& row) { return row.name + " \u2014 " + row.label; }

std::string target_preview(const CapabilityForm& form) {
  if (!form.target) return {};
  const FormRow* row = find_row(form.rows, *form.target);
  // A target that matches no row is still shown, by its bare name.
  return row ? target_item(*row) : *form.target;
}

std::string combo_preview(const FormRow& row) {
  if (!row.value.empty()) return row.value;
  return row.required ? "\u2014 choose \u2014" : "\u2014 default \u2014";
}

std::vector<std::string> combo_choices(const FormRow& row) {
  if (row.input_type == "boolean") return {"true", "false"};
  return row.choices;
}

std::string stepped_choice(const FormRow& row, int step) {
  std::vector<std::string> list = combo_choices(row);
  // An optional row gets an empty first entry that stands for its default, so stepping back from
  // the first real choice clears the value. A value not in the list steps to the first entry in
  // either direction.
  if (!row.required) list.insert(list.begin(), std::string());
  if (list.empty()) return row.value;
  const auto at = std::find(list.begin(), list.end(), row.value);
  const std::optional<std::size_t> current =
      at != list.end() ? std::optional<std::size_t>(static_cast<std::size_t>(at - list.begin())) : std::nullopt;
  return list[stepped_index(current, list.size(), step)];
}

std::optional<std::string> stepped_target(const CapabilityForm& form, int step) {
  if (form.rows.empty()) return std::nullopt;
  std::optional<std::size_t> current;
  for (std::size_t i = 0; i < form.rows.size(); ++i) {
    // Without a target, or with one that names no row, current stays empty and the step lands on
    // the first row.
    if (form.target && form.rows[i].name == *form.target) current = i;
  }
  return form.rows[stepped_index(current, form.rows.size(), step)].name;
}

std::string_view outcome_caption(mk::Outcome outcome) {
  switch (outcome) {
    case mk::Outcome::Solved: return "Answer";
    case mk::Outcome::Ambiguous: return "More than one reading";
    case mk::Outcome::OutOfScope: return "Outside this model";
    case mk::Outcome::NeedsInput: return "A value is missing";
    case mk::Outcome::InvalidInput: return "An input cannot be used";
    case mk::Outcome::UnrecognizedFormat: return "Not understood";
    case mk::Outcome::InternalError: return "Not computed";
  }
  // Reached only by a value that is none of the enumerators.
  return "Not computed";
}

// Fewer decimals as the time grows: 0.456 gives 0.46 ms, 12.34 gives 12.3 ms and 250.4 gives 250
// ms.
std::string timing_text(double ms) {
  char number[64];
  if (ms < 1.0) {
    std::snprintf(number, sizeof number, "%.2f ms", ms);
  } else if (ms < 100.0) {
    std::snprintf(number, sizeof number, "%.1f ms", ms);
  } else {
    std::snprintf(number, sizeof number, "%.0f ms", ms);
  }
  return "Computed in " + std::string(number) + " on this computer.";
}

std::string shown_value(const std::string& value) {
  // Bytes are compared first because a text of at most 1500 bytes cannot hold more than 1500
  // characters, which spares the count.
  if (value.size() <= kShownValueChars) return value;
  // Counted in characters: never cut inside a UTF-8 sequence.
  const std::size_t cut = mk::text::char_offset(value, kShownValueChars);
  // A text over the limit in bytes may be within it in characters, as 1000 two-byte characters
  // are; it is then shown whole, without the ellipsis.
  if (cut >= value.size()) return value;
  return value.substr(0, cut) + " \u2026";
}

std::string copied_text(const ValueRow& row) { return row.exact + mk::unit_suffix(row.unit); }

std::string read_inputs_text(const std::vector<ReadInput>& inputs) {
  std::string text = "Read from the question: ";
  for (std::size_t i = 0; i < inputs.size(); ++i) {
    if (i > 0) text += ", ";
    text += inputs[i].name + " = " + inputs[i].value + mk::unit_suffix(inputs[i].unit);
  }
  return text + ".";
}

std::vector<SearchRow> other_readings(const QuestionReading& reading, std::string_view model, std::string_view key) {
  std::vector<SearchRow> rows;
  auto offer = [&](const SearchRow& row) {
    // Model and key must both match for a row to be the open page; the same key under another
    // model is still offered. The main reading goes first, then the alternatives in their order.
    if (!(row.model == model && row.key == key)) rows.push_back(row);
  };
  offer(reading.capability);
  for (const SearchRow& row : reading.alternatives) offer(row);
  return rows;
}

std::string reading_link_text(const SearchRow& row, std::string_view page_model) {
  return row.model == page_model ? row.name : row.name + " (" + row.model_name + ")";
}

std::string question_line(std::string_view question) { return "Your question: " + std::string(mk::text::trim(question)); }

float figure_card_inside(float page_width) {
  return column_width(page_width, figure_columns(page_width), kFigureCardSpacing) - 2.0f * kFigureCardMargin;
}

// The lower bound is applied last, so a zero or negative room still gives a width of 1.
float figure_shown_width(float available) { return std::max(std::min(available, kFigureLargestWidth), 1.0f); }

float figure_scale(float shown, float pixels_per_point) { return shown * pixels_per_point / kFigureUnits; }

float page_figure_scale(float page_width, float pixels_per_point) {
  const float exact =
      figure_scale(figure_shown_width(figure_card_inside(page_width)), pixels_per_point > 0.0f ? pixels_per_point : 1.0f);
  // Rounded up to a whole step, so figures are not drawn coarser than they are shown: 2.1 steps
  // become 3. Small changes of width mostly land on the same step and so keep the same scale.
  return std::ceil(exact / kFigureScaleStep) * kFigureScaleStep;
}

FigureSize figure_display_size(float pixels_wide, float pixels_high, float available) {
  // Written as negated comparisons so that NaN is refused along with zero and negative sizes,
  // before the division below.
  if (!(pixels_wide > 0.0f) || !(pixels_high > 0.0f)) return {};
  const float width = figure_shown_width(available);
  // The height follows the image's proportions: 800 by 600 pixels shown 400 wide is 300 high.
  return {width, width * pixels_high / pixels_wide};
}
