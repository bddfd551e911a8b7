/*
 * Switches the window between pages and starts the computation a new page needs. A question enters
 * through ask_in_words, which keeps its reading in the App and passes on to open_reading; that
 * opens the page through open_capability, replaces the worked example's values by the question's,
 * and then either computes or moves the focus to an input. The page has to be shown before
 * start_compute is called, because that function looks up the open capability page and copies its
 * form.
 */
#include "state/pages.h"

#include <algorithm>
#include <memory>

#include "data/catalog.h"
#include "state/workers.h"
#include "text/utf8.h"

namespace {

std::string title_from_key(std::string_view key) {
  std::string title(key);
  std::replace(title.begin(), title.end(), '_', ' ');
  return title;
}

std::string catalog_topic(std::string_view key) {
  const IndexModel* model = catalog_model(kBuiltinModelId);
  if (model == nullptr) return {};
  auto found = capability_topic(*model, key);
  return found ? found->topic->name : std::string();
}

// True when some row besides the target is one the question gave.
bool overlaps(const CapabilityForm& form, const QuestionReading& reading) {
  return std::any_of(form.rows.begin(), form.rows.end(), [&](const FormRow& row) {
    return row.name != form.target && find_row(reading.inputs, row.name) != nullptr;
  });
}

// Puts the reading's values into the form, the target row untouched: a row the question did
// not give is left blank.
void fill_from_reading(CapabilityForm& form, const QuestionReading& reading) {
  for (FormRow& row : form.rows) {
    if (row.name == form.target) continue;
    if (const ReadInput* input = find_row(reading.inputs, row.name)) {
      row.value = input->value;
      // A row without a unit box keeps the unit of the worked example; only its value is replaced.
      if (has_unit_box(row)) row.unit = input->unit;
    } else {
      // Blanked so that a number of the worked example is not taken for one the question gave;
      // first_missing then finds the row if it is required.
      row.value.clear();
    }
  }
  form.from_question = true;
}

// The first required row, the target's excepted, that the user still has to fill.
std::optional<std::string> first_missing(const CapabilityForm& form) {
  for (const FormRow& row : form.rows) {
    if (row.required && row.name != form.target && mk::text::is_blank(row.value)) return row.name;
  }
  return std::nullopt;
}

}  // namespace

void open_capability(App& app, std::string_view model, std::string_view key, bool compute) {
  // This exit and the one for a missing form come before the App is touched; keep any change to it
  // below them.
  if (model != kBuiltinModelId) return;
  const BuiltinModel* builtin = find_builtin_model(model);
  std::optional<CapabilityForm> form = builtin ? build_form(key) : std::nullopt;
  if (!form) return;
  auto page = std::make_unique<CapabilityPage>();
  page->key = std::string(key);
  const ModelPack* pack = model_pack(model);
  page->cap = pack ? find_capability(*pack, key) : nullptr;
  // Without a catalog entry the title is made from the key: "shaft_power" becomes "shaft power".
  page->title = page->cap ? page->cap->name : title_from_key(key);
  page->topic = catalog_topic(key);
  page->form = std::move(*form);
  page->model = builtin;
  page->figures_dark = app.dark;
  page->figures_scale = app.figure_scale;
  // Each opened page takes a new number. A redraw job carries it along and returns it in its
  // message, so figures drawn for an earlier page can be told from this page's.
  page->figure_set = ++app.figure_sets;
  show_page(app, std::move(page));
  app.opened = CapabilityRef{kBuiltinModelId, std::string(key)};
  // Cleared for every opening; open_reading sets it again after its call, so that assignment must
  // stay behind the call.
  app.opened_from_reading.reset();
  app.scroll_top = true;
  app.answer_into_view = false;
  if (compute) start_compute(app);
}

void open_reading(App& app, std::string_view model, std::string_view key) {
  if (!app.reading) {
    open_capability(app, model, key, true);
    return;
  }
  // A copy, so that the steps below do not depend on app.reading staying unchanged while the page
  // is opened.
  const QuestionReading reading = *app.reading;
  const bool same = reading.capability.model == model && reading.capability.key == key;
  open_capability(app, model, key, false);
  app.opened_from_reading = CapabilityRef{kBuiltinModelId, std::string(key)};
  CapabilityPage* page = app.capability_page();
  if (page == nullptr) return;
  CapabilityForm& form = page->form;
  // A relation's target is switched only to a row the form has; otherwise the worked example's
  // target stays. This comes before overlaps and fill_from_reading, which both leave out the
  // target row.
  if (form.relation && reading.target && find_row(form.rows, *reading.target)) form.target = reading.target;
  // The output the question asked of this procedure leads its answer.
  if (!form.relation && same) {
    form.asked = reading.target;
    form.asked_place = reading.target_place;
  }
  // Another capability that shares no input with the question keeps its whole worked example and
  // computes that. One shared input is enough to go on: with a question giving a and b and a form
  // of a and c, a is filled and c is blanked.
  if (!overlaps(form, reading) && !same) {
    start_compute(app);
    return;
  }
  fill_from_reading(form, reading);
  const std::optional<std::string> missing = first_missing(form);
  if (same && reading.has_answer) {
    start_compute(app);
  } else if (same) {
    // The first need the reading names goes before the first blank required row. If there is
    // neither, no input is asked to take the focus.
    app.focus_input = reading.needs.empty() ? missing : std::optional<std::string>(reading.needs.front());
  } else if (!missing) {
    // For another reading only the form counts: it computes once no required row is blank.
    start_compute(app);
  } else {
    app.focus_input = missing;
  }
}

void ask_in_words(App& app) {
  const std::string_view question = mk::text::trim(app.question);
  if (question.empty()) return;
  QuestionAnswer answer = read_question(question);
  app.question_read = std::string(question);
  if (auto* closest = std::get_if<ClosestCapabilities>(&answer)) {
    app.reading.reset();
    app.closest = std::move(*closest);
    return;
  }
  auto& reading = std::get<QuestionReading>(answer);
  app.closest.reset();
  const std::string_view model = reading.capability.model;
  // Copied as a string of its own, since the reading it comes from is moved into the App before
  // the key is used.
  const std::string key = reading.capability.key;
  app.reading = std::move(reading);
  open_reading(app, model, key);
  // start_compute sets busy, so the view moves to the answer when one is on its way, not when the
  // user still has an input to fill.
  if (CapabilityPage* page = app.capability_page()) app.answer_into_view = page->busy;
}

// With the reading gone, a later open_reading falls back to opening the plain worked example.
void go_home(App& app) {
  show_page(app, HomePage{});
  app.reading.reset();
  app.scroll_top = true;
}

void open_model_overview(App& app, std::string_view model) {
  show_page(app, ModelOverviewPage{model});
  app.scroll_top = true;
}

void carry_out_launch(App& app, const LaunchPlan& plan) {
  switch (plan.kind) {
    case LaunchPlan::Kind::Ask:
      app.question = plan.question;
      ask_in_words(app);
      break;
    case LaunchPlan::Kind::OpenCapability:
      open_capability(app, kBuiltinModelId, plan.key, true);
      break;
    case LaunchPlan::Kind::ModelOverview:
      app.page = ModelOverviewPage{kBuiltinModelId};
      break;
    case LaunchPlan::Kind::Home:
      // Nothing to do: the App keeps the page it already holds.
      break;
  }
}
