// The window's update rule without a window: which worker messages reach the open page,
// how computations start, and how pages open.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

#include "state/app.h"
#include "state/page_logic.h"
#include "state/pages.h"
#include "state/workers.h"

namespace update_rule_test {

// Workers the test runs itself, in the order it chooses.
std::vector<std::function<void()>>& pending() {
  static std::vector<std::function<void()>> jobs;
  return jobs;
}
bool hold_thread(std::function<void()> body) {
  pending().push_back(std::move(body));
  return true;
}
bool refuse_thread(std::function<void()>) { return false; }

// Figures keep their slug; a texture is faked for every figure with an image.
std::vector<PageFigure> fake_upload(std::vector<ShownFigure> figures) {
  std::vector<PageFigure> out;
  for (ShownFigure& f : figures) {
    TextureHandle texture = f.image ? std::make_shared<FigureTexture>() : nullptr;
    out.push_back(PageFigure{std::move(texture), std::move(f)});
  }
  return out;
}

ShownFigure figure(std::string slug) {
  ShownFigure f;
  f.slug = std::move(slug);
  f.image = std::make_shared<FigureImage>();
  return f;
}

ComputeResult solved(std::string name) {
  ComputeResult r;
  r.outcome = mk::Outcome::Solved;
  r.rows.push_back(ValueRow{std::move(name), "", "1", "1", ""});
  return r;
}

class UpdateRule : public ::testing::Test {
 protected:
  void SetUp() override {
    pending().clear();
    app.start_thread = hold_thread;
  }

  CapabilityPage& open_page() {
    auto page = std::make_unique<CapabilityPage>();
    page->key = "k";
    page->figure_set = ++app.figure_sets;
    CapabilityPage& ref = *page;
    show_page(app, std::move(page));
    return ref;
  }

  void send(ResultMessage m) { app.results.sender().send(std::move(m)); }
  void drain() { drain_results(app, fake_upload); }

  Computed computed(std::uint64_t generation, std::string name, std::vector<ShownFigure> figs = {}) {
    return Computed{solved(std::move(name)), "request " + std::to_string(generation), std::move(figs), generation,
                    app.dark};
  }

  // An open page showing an answer with one figure, "a", drawn in the dark theme.
  CapabilityPage& page_with_dark_figure() {
    CapabilityPage& page = open_page();
    app.dark = true;
    start_compute(app);
    pending().clear();
    send(computed(app.generation, "answer", {figure("a")}));
    drain();
    return page;
  }

  App app;
};

TEST_F(UpdateRule, OnlyTheCurrentGenerationIsApplied) {
  CapabilityPage& page = open_page();
  start_compute(app);
  const std::uint64_t first = app.generation;
  start_compute(app);
  const std::uint64_t second = app.generation;
  ASSERT_EQ(second, first + 1);
  EXPECT_TRUE(page.busy);

  send(computed(first, "stale"));
  drain();
  EXPECT_TRUE(page.busy) << "a stale answer must not end the wait";
  EXPECT_FALSE(page.result.has_value());

  send(computed(second, "current", {figure("a")}));
  send(computed(first, "stale again"));
  drain();
  EXPECT_FALSE(page.busy);
  ASSERT_TRUE(page.result.has_value());
  EXPECT_EQ(page.result->rows.at(0).name, "current");
  EXPECT_EQ(page.request, "request " + std::to_string(second));
  ASSERT_EQ(page.figures.size(), 1u);
  EXPECT_TRUE(page.figures[0].texture);
}

TEST_F(UpdateRule, MessagesWithoutACapabilityPageAreDroppedForGood) {
  open_page();
  start_compute(app);
  const std::uint64_t generation = app.generation;
  go_home(app);
  send(computed(generation, "late"));
  drain();
  CapabilityPage& page = open_page();
  drain();
  EXPECT_FALSE(page.result.has_value());
  // Even a message that carries the generation of the new page's opening is the old page's.
  send(computed(generation, "late"));
  drain();
  EXPECT_FALSE(page.result.has_value());
}

TEST_F(UpdateRule, StartComputeNeedsACapabilityPage) {
  start_compute(app);
  EXPECT_EQ(app.generation, 0u);
  EXPECT_TRUE(pending().empty());
  open_model_overview(app, kBuiltinModelId);
  const std::uint64_t generation = app.generation;
  start_compute(app);
  EXPECT_EQ(app.generation, generation);
  EXPECT_TRUE(pending().empty());
}

TEST_F(UpdateRule, AWorkerThatCannotStartLeavesThePageBusy) {
  app.start_thread = refuse_thread;
  CapabilityPage& page = open_page();
  start_compute(app);
  drain();
  EXPECT_TRUE(page.busy);
}

TEST_F(UpdateRule, RedrawnReplacesOnlyTheFiguresAndArrivalOrderDecides) {
  CapabilityPage& page = open_page();
  start_compute(app);
  send(computed(app.generation, "answer", {figure("a")}));
  drain();
  const std::uint64_t set = page.figure_set;
  page.busy = true;  // as if another start were under way without a new generation
  send(Redrawn{{figure("a-dark")}, app.generation, set, true});
  drain();
  EXPECT_TRUE(page.busy);
  EXPECT_EQ(page.result->rows.at(0).name, "answer");
  ASSERT_EQ(page.figures.size(), 1u);
  EXPECT_EQ(page.figures[0].figure.slug, "a-dark");
  EXPECT_TRUE(page.figures_dark);

  // A Computed and then a Redrawn of the figures it replaced, in one frame: the answer's
  // figures stay, whatever theme switch drew the old ones again.
  start_compute(app);
  send(computed(app.generation, "newer", {figure("b")}));
  send(Redrawn{{figure("a-light")}, app.generation, set, false});
  drain();
  ASSERT_EQ(page.figures.size(), 1u);
  EXPECT_EQ(page.figures[0].figure.slug, "b");
}

TEST_F(UpdateRule, ThemeSwitchRedrawsOnlyFiguresOfTheOtherTheme) {
  CapabilityPage& page = page_with_dark_figure();
  start_redraw(app);
  EXPECT_TRUE(pending().empty()) << "figures already in this theme";
  app.dark = false;
  start_redraw(app);
  ASSERT_EQ(pending().size(), 1u);
  const std::uint64_t generation = app.generation;
  pending()[0]();  // draws the figure's empty SVG: no image, but a message all the same
  drain();
  EXPECT_EQ(app.generation, generation);
  ASSERT_EQ(page.figures.size(), 1u);
  EXPECT_FALSE(page.figures_dark);
}

TEST_F(UpdateRule, FiguresAreDrawnAtTheSizeThePageShowsThem) {
  CapabilityPage& page = open_page();
  follow_page_width(app, 1000.0f, 1.0f);  // two cards, each 496 wide with 464 inside
  EXPECT_FLOAT_EQ(app.figure_scale, 1.0f);  // 464 / 520 rounded up to eighths
  start_compute(app);
  ASSERT_EQ(pending().size(), 1u);
  pending().clear();
  Computed answer = computed(app.generation, "answer", {figure("a")});
  answer.scale = app.figure_scale;
  send(std::move(answer));
  drain();
  follow_page_width(app, 1000.0f, 1.0f);
  EXPECT_TRUE(pending().empty()) << "figures already at this scale";
  // A narrower window shows one figure a row, at most 832 wide; a screen of two pixels a
  // point draws it with twice the pixels. One redraw at a time, the latest scale next.
  follow_page_width(app, 880.0f, 2.0f);
  EXPECT_FLOAT_EQ(app.figure_scale, 3.25f);  // 2 x 832 / 520 rounded up
  ASSERT_EQ(pending().size(), 1u);
  follow_page_width(app, 700.0f, 2.0f);
  ASSERT_EQ(pending().size(), 1u) << "a redraw is already on its way";
  send(Redrawn{{figure("a-wide")}, app.generation, page.figure_set, app.dark, 3.25f});
  drain();
  EXPECT_EQ(page.figures.at(0).figure.slug, "a-wide");
  follow_page_width(app, 700.0f, 2.0f);
  EXPECT_EQ(pending().size(), 2u);
}

const mk::Model& broken_model() { throw std::runtime_error("no model"); }
std::string_view no_pack() { return {}; }
const BuiltinModel kBrokenModel{"mechanical_engineering", broken_model, no_pack};

TEST_F(UpdateRule, AComputationThatStopsBecomesAnInternalError) {
  CapabilityPage& page = open_page();
  page.model = &kBrokenModel;
  page.result = solved("old");
  page.figures = fake_upload({figure("old")});
  start_compute(app);
  ASSERT_EQ(pending().size(), 1u);
  pending()[0]();
  drain();
  EXPECT_FALSE(page.busy);
  ASSERT_TRUE(page.result.has_value());
  EXPECT_EQ(page.result->outcome, mk::Outcome::InternalError);
  EXPECT_EQ(page.result->message, "This computation stopped unexpectedly. Try other inputs.");
  EXPECT_TRUE(page.result->rows.empty());
  EXPECT_EQ(page.request, "");
  EXPECT_TRUE(page.figures.empty());
}

TEST_F(UpdateRule, AFigureThatCannotBeDrawnIsRedrawnWithoutAnImage) {
  RedrawJob job{app.results.sender(), {figure("a")}, nullptr, app.generation, 1, true};
  job.figures[0].svg = "<svg";  // not drawable: the figure keeps no image, and no failure escapes
  rerender_thread(std::move(job));
  auto message = app.results.try_receive();
  ASSERT_TRUE(message.has_value());
  EXPECT_FALSE(std::get<Redrawn>(*message).figures.at(0).image);
}

std::shared_ptr<const FigureImage> failing_draw(std::string_view, bool, float) { throw std::bad_alloc(); }

TEST_F(UpdateRule, ARedrawThatFailsKeepsTheFiguresAndLetsTheNextOneStart) {
  CapabilityPage& page = page_with_dark_figure();
  app.dark = false;
  start_redraw(app);
  ASSERT_EQ(pending().size(), 1u);
  ASSERT_TRUE(page.redrawing);
  pending().clear();
  // The worker's drawing throws: it still sends its message, without figures.
  rerender_thread(RedrawJob{app.results.sender(), {figure("a")}, nullptr, app.generation, page.figure_set, false,
                            app.figure_scale, failing_draw});
  drain();
  EXPECT_FALSE(page.redrawing);
  ASSERT_EQ(page.figures.size(), 1u);
  EXPECT_EQ(page.figures[0].figure.slug, "a");
  EXPECT_TRUE(page.figures_dark);
  // The same theme and scale are not tried again on every frame; another theme or another
  // width redraws.
  start_redraw(app);
  EXPECT_TRUE(pending().empty());
  app.dark = true;
  app.figure_scale = 1.0f;
  start_redraw(app);
  EXPECT_EQ(pending().size(), 1u);
}

// Opening pages over the built-in model.
class Opening : public UpdateRule {};

TEST_F(Opening, ACapabilityOpensWithItsWorkedExampleComputing) {
  open_capability(app, kBuiltinModelId, "cantilever_point_load", true);
  CapabilityPage* page = app.capability_page();
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->title, "Cantilever with a point load");
  EXPECT_EQ(page->topic, "Beams");
  EXPECT_TRUE(page->busy);
  EXPECT_EQ(pending().size(), 1u);
  EXPECT_EQ(app.opened, (CapabilityRef{kBuiltinModelId, "cantilever_point_load"}));
  EXPECT_TRUE(app.scroll_top);
  pending()[0]();
  drain();
  ASSERT_TRUE(page->result.has_value());
  EXPECT_TRUE(page->result->solved()) << page->result->message;
  EXPECT_FALSE(page->busy);
}

TEST_F(Opening, UnknownModelsAndKeysLeaveTheWindowAsItWas) {
  const std::uint64_t generation = app.generation;
  open_capability(app, "other_model", "cantilever_point_load", true);
  open_capability(app, kBuiltinModelId, "no_such_capability", true);
  EXPECT_TRUE(std::holds_alternative<HomePage>(app.page));
  EXPECT_EQ(app.generation, generation);
  EXPECT_FALSE(app.opened.has_value());
  EXPECT_TRUE(pending().empty());
}

// Every page the user moves to starts at its top: the pages share one scroll position.
TEST_F(Opening, HomeAndTheOverviewShowTheirTop) {
  open_capability(app, kBuiltinModelId, "cantilever_point_load", false);
  app.scroll_top = false;
  go_home(app);
  EXPECT_TRUE(std::holds_alternative<HomePage>(app.page));
  EXPECT_TRUE(app.scroll_top);
  app.scroll_top = false;
  open_model_overview(app, kBuiltinModelId);
  EXPECT_TRUE(app.scroll_top);
}

// What the command line asked for, carried out once the window has its first frame.
TEST_F(Opening, TheCommandLineOpensTheOverviewAPageOrAQuestion) {
  carry_out_launch(app, LaunchPlan{LaunchPlan::Kind::ModelOverview, "", std::string(kBuiltinModelId), ""});
  EXPECT_TRUE(std::holds_alternative<ModelOverviewPage>(app.page));
  EXPECT_TRUE(pending().empty());

  carry_out_launch(app, LaunchPlan{LaunchPlan::Kind::OpenCapability, "", std::string(kBuiltinModelId),
                                   "cantilever_point_load"});
  ASSERT_NE(app.capability_page(), nullptr);
  EXPECT_EQ(app.capability_page()->key, "cantilever_point_load");
  EXPECT_TRUE(app.capability_page()->busy) << "the worked example computes";
  EXPECT_EQ(pending().size(), 1u);

  const std::string question = "Cantilever with end load: L = 3 m, P = 5 kN, E = 200 GPa, I = 8e-6 m^4";
  carry_out_launch(app, LaunchPlan{LaunchPlan::Kind::Ask, question, "", ""});
  EXPECT_EQ(app.question, question);
  ASSERT_TRUE(app.reading.has_value());
  EXPECT_EQ(app.reading->capability.key, "cantilever_point_load");
  EXPECT_EQ(app.opened_from_reading, (CapabilityRef{kBuiltinModelId, "cantilever_point_load"}));

  const std::uint64_t generation = app.generation;
  carry_out_launch(app, LaunchPlan{});
  EXPECT_EQ(app.generation, generation) << "the home page is the page there already is";
}

// The reading belongs to the question asked, not to what the box holds later; a question that
// opened a page brings its answer into view, a page opened otherwise does not.
TEST_F(Opening, TheReadingKeepsTheQuestionItRead) {
  const std::string question = "Cantilever with end load: L = 3 m, P = 5 kN, E = 200 GPa, I = 8e-6 m^4";
  app.question = "  " + question + " ";
  ask_in_words(app);
  app.question = "Helical compression spring: d = 2 mm";
  EXPECT_EQ(app.question_read, question);
  EXPECT_TRUE(app.answer_into_view);
  open_capability(app, kBuiltinModelId, "cantilever_udl", true);
  EXPECT_FALSE(app.answer_into_view);

  app.question = "colum bucklng";
  ask_in_words(app);
  ASSERT_TRUE(app.closest.has_value());
  app.question.clear();
  EXPECT_EQ(app.question_read, "colum bucklng");
}

TEST_F(Opening, ABlankQuestionDoesNothing) {
  app.closest = ClosestCapabilities{"kept", {}};
  app.question = "  \t ";
  ask_in_words(app);
  ASSERT_TRUE(app.closest.has_value());
  EXPECT_EQ(app.closest->message, "kept");
}

TEST_F(Opening, AReadingFillsTheFormAndEmptiesWhatTheQuestionDidNotGive) {
  QuestionReading reading;
  reading.capability.key = "cantilever_point_load";
  reading.inputs = {{"P", "2", "kN"}, {"L", "3", "m"}};
  reading.has_answer = false;
  app.reading = reading;
  open_reading(app, kBuiltinModelId, "cantilever_point_load");
  CapabilityPage* page = app.capability_page();
  ASSERT_NE(page, nullptr);
  for (const FormRow& row : page->form.rows) {
    if (row.name == "P") {
      EXPECT_EQ(row.value, "2");
      EXPECT_EQ(row.unit, "kN");
    } else if (row.name == "L") {
      EXPECT_EQ(row.value, "3");
    } else {
      EXPECT_EQ(row.value, "") << row.name;
    }
  }
  EXPECT_TRUE(page->form.from_question) << "the form no longer shows the worked example";
  EXPECT_FALSE(page->busy) << "an unanswered reading waits for the missing inputs";
  EXPECT_TRUE(app.focus_input.has_value());
  EXPECT_EQ(app.opened_from_reading, (CapabilityRef{kBuiltinModelId, "cantilever_point_load"}));
}

// The output a question asks of a procedure is the one its answer leads with; a form opened as
// another capability, or put back to its worked example, asks for none.
TEST_F(Opening, TheAskedOutputLeadsTheQuestionsAnswer) {
  app.question = "Cantilever 2.5 m long with a 4 kN load at the free end, E = 200 GPa, I = 6e-6 m^4. What is the "
                 "moment at the fixed end?";
  ask_in_words(app);
  CapabilityPage* page = app.capability_page();
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->key, "cantilever_point_load");
  EXPECT_EQ(page->form.asked, "M_fixed");
  EXPECT_NE(build_solve_request(page->form).text.find(R"("target":"M_fixed")"), std::string::npos);
  restore_example(page->form);
  EXPECT_FALSE(page->form.asked.has_value());

  open_reading(app, kBuiltinModelId, "cantilever_udl");
  page = app.capability_page();
  ASSERT_NE(page, nullptr);
  EXPECT_FALSE(page->form.asked.has_value()) << "the asked symbol is the question's reading's own";
}

// One value of a list asked ("the lowest natural frequency in Hz") is the place the answer leads
// with, of the list the request asks for.
TEST_F(Opening, TheAskedValueOfAListIsItsPlace) {
  app.question = "Lowest natural frequency in Hz of a spring-mass chain: masses 2 kg and 1 kg, springs 1000 N/m and "
                 "1000 N/m, fixed-free?";
  ask_in_words(app);
  CapabilityPage* page = app.capability_page();
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->key, "mdof_spring_mass_chain");
  EXPECT_EQ(page->form.asked, "f_Hz");
  EXPECT_EQ(page->form.asked_place, 1u);
  restore_example(page->form);
  EXPECT_FALSE(page->form.asked_place.has_value());
}

TEST(OverviewText, GroupedNumbers) {
  const std::pair<std::uint64_t, const char*> cases[] = {
      {0, "0"}, {999, "999"}, {1000, "1,000"}, {1234, "1,234"}, {1234567, "1,234,567"}, {90, "90"}};
  for (const auto& [n, text] : cases) EXPECT_EQ(grouped_number_text(n), text) << n;
}

TEST(OverviewText, ColumnsFollowTheWidth) {
  const std::pair<float, int> cases[] = {{0.0f, 1}, {700.0f, 1}, {800.0f, 2}, {1100.0f, 3}, {5000.0f, 3}};
  for (const auto& [width, columns] : cases) EXPECT_EQ(overview_columns(width), columns) << width;
}

}  // namespace update_rule_test
