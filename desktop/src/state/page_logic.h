#pragma once
// What the pages decide without drawing: the requests a frame collects, how the overview
// and the form are cut into columns, how the form is restored, and the texts the answer
// and reading cards show.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/solve_result.h"
#include "state/app.h"

// What the user asked for while the page was drawn; carried out after its cards.
struct PageRequests {
  std::optional<CapabilityRef> closest;  // a capability picked in the closest list
  std::optional<CapabilityRef> reading;  // another reading of the question
  bool compute = false;
  bool reset = false;
};

// Columns of topic cards on the overview for an available width: one per 360 points, one
// to three.
int overview_columns(float width);
// "1,234,567": the digits with a comma before every group of three from the right.
std::string grouped_number_text(std::uint64_t n);

// The width of each of `columns` equal columns across `width`, with `gap` between two.
float column_width(float width, int columns, float gap);

// Calls `row(first, count)` for each row of a grid of `items` in `columns` columns, top to
// bottom: the row's first item and how many it holds (the last row may hold fewer).
template <class Row>
void for_each_row(std::size_t items, int columns, Row row) {
  const std::size_t width = columns > 1 ? static_cast<std::size_t>(columns) : 1;
  for (std::size_t first = 0; first < items; first += width) row(first, std::min(items - first, width));
}

// Columns of input cells for an available width: one per 330 points, one to three.
int form_columns(float width);
// Columns of figure cards: two from a width of 900, else one.
int figure_columns(float width);

// The id of the model a capability page shows: its built-in model's, else its form's.
std::string_view page_model(const CapabilityPage& page);

// The rows offered as inputs, in form order: every row but the quantity solved for.
std::vector<std::size_t> visible_rows(const CapabilityForm& form);

// Every value, unit and the target back to the worked example.
void restore_example(CapabilityForm& form);

// The sentence under the form's heading: how to use it and where its values came from.
std::string_view form_intro(const CapabilityForm& form);

// The grey text an empty value box shows: how a list is written, a matrix as its worked
// example writes it (its rows' length is the capability's own), or that an optional input
// may be left empty.
std::string value_hint(const FormRow& row);

// The "Find" combo's text: "name — label" for a target row, the target text when no row has
// that name, empty without a target.
std::string target_preview(const CapabilityForm& form);
std::string target_item(const FormRow& row);

// The selected text of a choice or boolean combo box.
std::string combo_preview(const FormRow& row);
// The texts a choice or boolean row offers.
std::vector<std::string> combo_choices(const FormRow& row);

// The value a choice or boolean combo box moves to when the arrows step it by `step` (−1 up,
// +1 down) from its value, stopping at the ends. Its list is the combo box's: "— default —"
// (the empty value) first for an optional row, then the choices. A value not in the list
// steps to the list's first entry.
std::string stepped_choice(const FormRow& row, int step);
// The target the "Find" combo box moves to when the arrows step it, in form order, stopping
// at the ends; from a target that names no row, the first row. Nothing for a form without rows.
std::optional<std::string> stepped_target(const CapabilityForm& form, int step);

// The caption of an outcome on the answer card.
std::string_view outcome_caption(mk::Outcome outcome);
// "Computed in … on this computer." with the milliseconds at a precision that fits them.
std::string timing_text(double ms);
// A value cut for display at 1500 characters (hover and copy use the full digits).
std::string shown_value(const std::string& value);
// What a value row's copy button puts on the clipboard: the digits and the unit.
std::string copied_text(const ValueRow& row);

// "Read from the question: a = 1 m, b = 2." for the reading's inputs.
std::string read_inputs_text(const std::vector<ReadInput>& inputs);
// The capabilities the question could also mean, leaving out the one the page shows.
std::vector<SearchRow> other_readings(const QuestionReading& reading, std::string_view model, std::string_view key);
// A link's text: the name, with the model's display name when it is not the page's model.
std::string reading_link_text(const SearchRow& row, std::string_view page_model);
// "Your question: …", trimmed.
std::string question_line(std::string_view question);

// Figures are 520 units wide and shown at most 1.6 points a unit: 832 points.
inline constexpr float kFigureUnits = 520.0f;
inline constexpr float kFigureLargestWidth = 832.0f;
// The page column of a capability page in the window at its opening size (1320 points wide,
// the side panel at its first width, the page's scroll bar shown): two figure cards side by
// side.
inline constexpr float kDefaultPageWidth = 922.0f;
// Space between figure cards side by side, and a card's margin inside its border.
inline constexpr float kFigureCardSpacing = 8.0f;
inline constexpr float kFigureCardMargin = 16.0f;

// The width inside a figure card on a page column `page_width` wide.
float figure_card_inside(float page_width);
// The width a figure is shown at where `available` points are offered: at most 832.
float figure_shown_width(float available);
// The scale that draws a figure `shown` points wide in pixels, on a screen of
// `pixels_per_point`: the figure is drawn at the size it is shown, never larger.
float figure_scale(float shown, float pixels_per_point);
// Figures are drawn at a scale rounded up to a multiple of this step (65 pixels of width):
// resizing the window by a few points redraws no figure, and none is drawn with fewer
// pixels than it is shown with.
inline constexpr float kFigureScaleStep = 0.125f;
// The page column's figure scale, `pixels_per_point` taken as 1 when not positive, rounded
// up to the step.
float page_figure_scale(float page_width, float pixels_per_point);

// Display size of a figure texture where `available` points are offered: as wide as the
// figure is shown (figure_shown_width), as high as the texture's shape gives.
struct FigureSize {
  float width = 0.0f;
  float height = 0.0f;
};
FigureSize figure_display_size(float pixels_wide, float pixels_high, float available);
