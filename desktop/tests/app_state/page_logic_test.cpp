// The capability page's decisions without a window: form columns and rows, Reset, the
// answer card's texts and the reading card's other readings.
#include "state/page_logic.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace page_logic_test {

FormRow row(std::string name, std::string value, std::string unit) {
  FormRow r;
  r.name = std::move(name);
  r.label = r.name + " words";
  r.value = std::move(value);
  r.unit = std::move(unit);
  r.example_value = "ex-" + r.name;
  r.example_unit = "m";
  r.required = true;
  return r;
}

SearchRow hit(std::string key, std::string_view model = "mechanical_engineering") {
  SearchRow r;
  r.key = key;
  r.name = "Name of " + key;
  r.model_name = "Mechanical Engineering";
  r.model = model;
  return r;
}

TEST(FormLayout, ColumnsPerWidth) {
  const std::pair<float, int> cases[] = {{1000, 3}, {700, 2}, {300, 1}, {2000, 3}, {0, 1}, {-5, 1},
                                         {std::numeric_limits<float>::quiet_NaN(), 1},
                                         {std::numeric_limits<float>::infinity(), 1}};
  for (auto [width, columns] : cases) EXPECT_EQ(form_columns(width), columns) << width;
  EXPECT_EQ(figure_columns(899.0f), 1);
  EXPECT_EQ(figure_columns(900.0f), 2);
  // Equal columns share what the gaps leave: one column takes the whole width.
  EXPECT_FLOAT_EQ(column_width(900.0f, 2, 8.0f), 446.0f);
  EXPECT_FLOAT_EQ(column_width(1000.0f, 3, 8.0f), 328.0f);
  EXPECT_FLOAT_EQ(column_width(500.0f, 1, 8.0f), 500.0f);
}

TEST(FormLayout, GridRowsHoldTheColumnsTheLastOneWhatIsLeft) {
  auto rows_of = [](std::size_t items, int columns) {
    std::vector<std::pair<std::size_t, std::size_t>> rows;
    for_each_row(items, columns, [&](std::size_t first, std::size_t count) { rows.emplace_back(first, count); });
    return rows;
  };
  using Rows = std::vector<std::pair<std::size_t, std::size_t>>;
  EXPECT_EQ(rows_of(7, 3), (Rows{{0, 3}, {3, 3}, {6, 1}}));
  EXPECT_EQ(rows_of(6, 2), (Rows{{0, 2}, {2, 2}, {4, 2}}));
  EXPECT_EQ(rows_of(2, 3), (Rows{{0, 2}}));
  EXPECT_EQ(rows_of(0, 3), Rows{});
  EXPECT_EQ(rows_of(2, 0), (Rows{{0, 1}, {1, 1}}));  // never fewer than one column
}

TEST(FormLayout, TargetIsNeverAnInputAndResetRestoresTheWorkedExample) {
  CapabilityForm form;
  form.rows = {row("a", "1", "m"), row("b", "2", "m"), row("c", "3", "m")};
  form.target = "b";
  form.target_default = "c";
  EXPECT_EQ(visible_rows(form), (std::vector<std::size_t>{0, 2}));
  form.target = "nobody";
  EXPECT_EQ(visible_rows(form).size(), 3u);
  EXPECT_EQ(target_preview(form), "nobody");
  form.from_question = true;
  EXPECT_EQ(form_intro(form), "Fill in the inputs (prefilled from your question), then press Compute.");
  restore_example(form);
  EXPECT_EQ(form_intro(form), "Fill in the inputs (prefilled with a worked example), then press Compute.");
  EXPECT_EQ(form.target, std::optional<std::string>("c"));
  EXPECT_EQ(target_preview(form), "c \u2014 c words");
  for (const FormRow& r : form.rows) {
    EXPECT_EQ(r.value, "ex-" + r.name);
    EXPECT_EQ(r.unit, "m");
  }
}

// An empty box's hint shows how its value is written: a matrix as the worked example writes
// it, so a truss's loads show rows of three numbers (node, Fx, Fy).
TEST(FormLayout, TheHintOfAMatrixIsItsWorkedExample) {
  const std::optional<CapabilityForm> truss = build_form("truss_member_forces");
  ASSERT_TRUE(truss.has_value());
  const FormRow* loads = find_row(truss->rows, "loads");
  const FormRow* nodes = find_row(truss->rows, "nodes");
  ASSERT_TRUE(loads != nullptr && nodes != nullptr);
  EXPECT_EQ(value_hint(*loads), "e.g. 3 0 -10");
  EXPECT_EQ(value_hint(*nodes), "e.g. 0 0; 4 0; 2 3");
  FormRow bare = row("m", "", "");
  bare.input_type = "matrix";
  bare.example_value.clear();
  EXPECT_EQ(value_hint(bare), "e.g. [[1, 2], [3, 4]]");
  bare.input_type = "number";
  EXPECT_EQ(value_hint(bare), "");
  bare.required = false;
  EXPECT_EQ(value_hint(bare), "leave empty for the default");
}

// A form whose quantity may be chosen says too when a question filled it.
TEST(FormLayout, ARelationFilledFromAQuestionSaysSo) {
  CapabilityForm form;
  form.rows = {row("a", "1", "m"), row("b", "2", "m")};
  form.relation = true;
  EXPECT_EQ(form_intro(form),
            "Choose the quantity to find, fill in the others (any unit of the right kind), then press Compute.");
  form.from_question = true;
  EXPECT_NE(form_intro(form).find("prefilled from your question"), std::string_view::npos) << form_intro(form);
}

TEST(FormLayout, UnitBoxesAndCombos) {
  FormRow r = row("x", "", "");
  r.unit_hint = "1";
  EXPECT_FALSE(has_unit_box(r));
  r.unit_hint = "";
  EXPECT_FALSE(has_unit_box(r));
  r.unit_hint = "Pa";
  EXPECT_TRUE(has_unit_box(r));
  EXPECT_EQ(combo_preview(r), "\u2014 choose \u2014");
  r.required = false;
  EXPECT_EQ(combo_preview(r), "\u2014 default \u2014");
  r.value = "pinned";
  EXPECT_EQ(combo_preview(r), "pinned");
  r.input_type = "boolean";
  EXPECT_EQ(combo_choices(r), (std::vector<std::string>{"true", "false"}));
}

TEST(FormLayout, ArrowsStepACombosChoiceAndStopAtItsEnds) {
  FormRow choice = row("model", "", "");
  choice.input_type = "choice";
  choice.choices = {"wear", "pressure", "mixed"};
  FormRow optional_choice = choice;
  optional_choice.required = false;
  FormRow boolean = row("flag", "true", "");
  boolean.input_type = "boolean";
  struct Case {
    const FormRow* row;
    std::string value;
    int step;
    std::string want;
  };
  const Case cases[] = {
      {&choice, "wear", 1, "pressure"},
      {&choice, "pressure", -1, "wear"},
      {&choice, "mixed", 1, "mixed"},  // held at the last
      {&choice, "wear", -1, "wear"},   // and at the first
      // from no choice, or one typed that the list does not hold, to the first
      {&choice, "", 1, "wear"},
      {&choice, "", -1, "wear"},
      {&choice, "sliding", 1, "wear"},
      // an optional row's list starts with its default, the empty value
      {&optional_choice, "", 1, "wear"},
      {&optional_choice, "wear", -1, ""},
      {&optional_choice, "", -1, ""},
      {&boolean, "true", 1, "false"},
      {&boolean, "false", 1, "false"},
      {&boolean, "false", -1, "true"},
  };
  for (const Case& c : cases) {
    FormRow r = *c.row;
    r.value = c.value;
    EXPECT_EQ(stepped_choice(r, c.step), c.want) << r.name << " '" << c.value << "' " << c.step;
  }

  CapabilityForm form;
  EXPECT_EQ(stepped_target(form, 1), std::nullopt);
  form.rows = {row("a", "1", "m"), row("b", "2", "m"), row("c", "3", "m")};
  const std::pair<std::optional<std::string>, int> steps[] = {
      {"a", 1}, {"b", 1}, {"c", 1}, {"b", -1}, {"a", -1}, {std::nullopt, 1}, {"nobody", -1}};
  const std::optional<std::string> targets[] = {"b", "c", "c", "a", "a", "a", "a"};
  for (std::size_t i = 0; i < std::size(steps); ++i) {
    form.target = steps[i].first;
    EXPECT_EQ(stepped_target(form, steps[i].second), targets[i]) << form.target.value_or("none") << " " << steps[i].second;
  }
}

TEST(AnswerCard, CaptionsTimingAndCopies) {
  // One caption for each outcome the engine answers (a code it never writes is read as an
  // internal error: see the compute bridge's tests).
  const std::pair<mk::Outcome, const char*> captions[] = {
      {mk::Outcome::Solved, "Answer"},
      {mk::Outcome::Ambiguous, "More than one reading"},
      {mk::Outcome::OutOfScope, "Outside this model"},
      {mk::Outcome::NeedsInput, "A value is missing"},
      {mk::Outcome::InvalidInput, "An input cannot be used"},
      {mk::Outcome::UnrecognizedFormat, "Not understood"},
      {mk::Outcome::InternalError, "Not computed"},
  };
  for (const auto& [outcome, caption] : captions) {
    EXPECT_EQ(outcome_caption(outcome), caption) << mk::outcome_text(outcome);
  }
  const std::pair<double, const char*> times[] = {
      {0.123, "0.12 ms"}, {12.34, "12.3 ms"}, {123.4, "123 ms"}, {1.0, "1.0 ms"}, {100.0, "100 ms"}};
  for (auto [ms, text] : times) {
    EXPECT_EQ(timing_text(ms), "Computed in " + std::string(text) + " on this computer.");
  }
  EXPECT_EQ(timing_text(std::nan("")), "Computed in nan ms on this computer.");
  ValueRow v{"F", "force", "5 kN", "5.000000001", "kN"};
  EXPECT_EQ(copied_text(v), "5.000000001 kN");
  v.unit.clear();
  EXPECT_EQ(copied_text(v), "5.000000001");
  v.unit = "1";
  EXPECT_EQ(copied_text(v), "5.000000001");
  EXPECT_EQ(shown_value(std::string(2000, '7')), std::string(1500, '7') + " \u2026");
  EXPECT_EQ(shown_value(std::string(1500, '7')), std::string(1500, '7'));
  // Counted in characters: a multi-byte character is never cut.
  std::string greek;
  for (int i = 0; i < 1501; ++i) greek += "\u03b1";
  std::string kept;
  for (int i = 0; i < 1500; ++i) kept += "\u03b1";
  EXPECT_EQ(shown_value(greek), kept + " \u2026");
}

TEST(ReadingCard, InputsAndOtherReadings) {
  // "1", the unit of a plain number, is no unit: it is not written.
  EXPECT_EQ(read_inputs_text({{"L", "3", "m"}, {"n", "4", ""}, {"P", "5", "kN"}, {"E", "200", "GPa"}, {"k", "2", "1"}}),
            "Read from the question: L = 3 m, n = 4, P = 5 kN, E = 200 GPa, k = 2.");
  EXPECT_EQ(question_line("  what is it? \n"), "Your question: what is it?");
  // Every Unicode blank is trimmed, as the engine trims the question: here a no-break space.
  EXPECT_EQ(question_line("\u00a0what is it?\u00a0"), "Your question: what is it?");
  QuestionReading reading;
  reading.capability = hit("own");
  reading.alternatives = {hit("alt1"), hit("alt2", "other_model")};
  auto keys = [](const std::vector<SearchRow>& rows) {
    std::vector<std::string> out;
    for (const SearchRow& r : rows) out.push_back(r.key);
    return out;
  };
  EXPECT_EQ(keys(other_readings(reading, "mechanical_engineering", "own")), (std::vector<std::string>{"alt1", "alt2"}));
  EXPECT_EQ(keys(other_readings(reading, "mechanical_engineering", "alt1")), (std::vector<std::string>{"own", "alt2"}));
  EXPECT_EQ(reading_link_text(reading.alternatives[0], "mechanical_engineering"), "Name of alt1");
  EXPECT_EQ(reading_link_text(reading.alternatives[1], "mechanical_engineering"),
            "Name of alt2 (Mechanical Engineering)");
  reading.alternatives.clear();
  EXPECT_TRUE(other_readings(reading, "mechanical_engineering", "own").empty());
}

TEST(Figures, ScaleOfThePageColumn) {
  // Two cards from a page of 900: (900 - 8) / 2 wide, 16 of margin on each side inside.
  EXPECT_FLOAT_EQ(figure_card_inside(900.0f), 414.0f);
  EXPECT_FLOAT_EQ(figure_card_inside(899.0f), 867.0f);
  EXPECT_FLOAT_EQ(figure_shown_width(867.0f), 832.0f);
  EXPECT_FLOAT_EQ(figure_shown_width(414.0f), 414.0f);
  // Scales are rounded up to eighths: 414 / 520 is drawn at 0.875, 2.4 at 2.5.
  EXPECT_FLOAT_EQ(page_figure_scale(900.0f, 1.0f), 0.875f);
  EXPECT_FLOAT_EQ(page_figure_scale(899.0f, 1.5f), 2.5f);
  EXPECT_FLOAT_EQ(page_figure_scale(899.0f, 0.0f), 1.625f);
  EXPECT_FLOAT_EQ(page_figure_scale(0.0f, 1.0f), 0.125f);  // never nothing
}

TEST(Figures, AResizeByAFewPointsKeepsTheScale) {
  // Page columns of the window at its opening size, at the smallest size, with one and with
  // two figure cards, on screens of one and two pixels a point.
  for (float width : {922.0f, 600.0f, 880.0f, 1000.0f, 1180.0f})
    for (float pixels_per_point : {1.0f, 2.0f}) {
      const float scale = page_figure_scale(width, pixels_per_point);
      EXPECT_EQ(page_figure_scale(width - 1.0f, pixels_per_point), scale) << width << " at " << pixels_per_point;
      EXPECT_EQ(page_figure_scale(width + 1.0f, pixels_per_point), scale) << width << " at " << pixels_per_point;
      // Never fewer pixels than shown.
      EXPECT_GE(scale * kFigureUnits, figure_shown_width(figure_card_inside(width)) * pixels_per_point);
    }
}

TEST(Figures, DisplaySize) {
  const FigureSize wide = figure_display_size(1040, 680, 1000);
  EXPECT_FLOAT_EQ(wide.width, 832);
  EXPECT_FLOAT_EQ(wide.height, 544);
  const FigureSize narrow = figure_display_size(1040, 680, 600);
  EXPECT_FLOAT_EQ(narrow.width, 600);
  EXPECT_FLOAT_EQ(narrow.height, 600.0f * 680.0f / 1040.0f);
  EXPECT_FLOAT_EQ(figure_display_size(0, 680, 600).width, 0);
}

}  // namespace page_logic_test
