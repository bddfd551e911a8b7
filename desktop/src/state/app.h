#pragma once
// The window's application object: everything the window shows and remembers while the
// program runs. Read and written on the window thread only; workers reach it through the
// result channel.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "compute/form.h"
#include "data/builtin_models.h"
#include "data/model_pack.h"
#include "search/search_bridge.h"
#include "shell/launch.h"
#include "state/keyboard_focus.h"
#include "state/messages.h"
#include "state/result_channel.h"
#include "ui/font_set.h"

// An open capability page.
struct CapabilityPage {
  std::string key;
  std::string title;
  std::string topic;  // the catalog topic that lists the key; empty when none does
  CapabilityForm form;
  std::vector<PageFigure> figures;
  std::optional<ComputeResult> result;
  std::optional<std::string> request;
  const BuiltinModel* model = nullptr;
  const CapData* cap = nullptr;  // the pack's display data; none when the pack lacks the key
  bool figures_dark = false;
  float figures_scale = 2.0f;  // the scale the figures shown were drawn at
  bool redrawing = false;      // the figures shown are being drawn again
  // The theme and scale a redraw of the figures shown failed in: not tried again.
  std::optional<std::pair<bool, float>> failed_redraw;
  bool busy = false;
  std::uint64_t figure_set = 0;  // names the figures shown; a redraw of another set is dropped
};

struct HomePage {};
struct ModelOverviewPage {
  std::string_view model;
};
using Page = std::variant<HomePage, ModelOverviewPage, std::unique_ptr<CapabilityPage>>;

// A capability of a built-in model: static model id, owned key.
struct CapabilityRef {
  std::string_view model;
  std::string key;
  bool operator==(const CapabilityRef&) const = default;
};

// How a worker starts: on a detached thread in the program, at once or later in tests.
using ThreadStarter = bool (*)(std::function<void()> body);
using RepaintRequest = void (*)();

struct App {
  Page page = HomePage{};
  Channel<ResultMessage> results;
  std::string search_query;
  std::string question;
  // The question `reading` or `closest` is of, as it was asked: the box may be edited since.
  std::string question_read;
  std::optional<QuestionReading> reading;
  std::optional<ClosestCapabilities> closest;
  std::optional<std::string> focus_input;
  std::optional<CapabilityRef> opened_from_reading;
  std::optional<CapabilityRef> opened;
  std::size_t search_index = 0;
  // The highlighted row last brought into view; the list scrolls to the highlight only when
  // it moves, so the wheel and the scrollbar keep the list where the user puts it.
  std::optional<std::size_t> search_index_shown;
  // The side list's matches and the query they are for: searched again only when the
  // query changes, not every frame.
  std::optional<std::string> matched_query;
  std::vector<SearchRow> matches;
  std::uint64_t generation = 0;
  bool dark = true;
  // The scale figures are drawn at: the size the page column shows them at, in pixels
  // (follow_page_width keeps it).
  float figure_scale = 2.0f;
  bool focus_search = false;
  // The control Tab has put the keyboard on, and the window's controls in reading order.
  KeyboardFocus keyboard;
  bool about_open = false;
  // The control the keyboard was on when the About window took it, given back when it closes.
  ControlId about_return_to = 0;
  bool scroll_top = false;
  // A question opened the page: its answer is brought into view once it is shown.
  bool answer_into_view = false;
  // A question or page asked for on the command line, carried out once the first frame is
  // on screen (reading the model must not hold the window back); nothing is drawn on the
  // page until then.
  std::optional<LaunchPlan> launch;
  std::uint64_t frames = 0;  // frames begun

  // Where this program's workers start and how they wake the window.
  ThreadStarter start_thread = nullptr;
  RepaintRequest repaint = nullptr;
  // The last figure set handed out (each page and each applied answer takes a new one).
  std::uint64_t figure_sets = 0;
  ui::FontSet fonts;

  CapabilityPage* capability_page() {
    auto* p = std::get_if<std::unique_ptr<CapabilityPage>>(&page);
    return p ? p->get() : nullptr;
  }
};

// Replaces the page. Every result still on its way belongs to the page being left, so the
// generation moves on and makes it stale.
void show_page(App& app, Page page);

// Takes the messages waiting on the channel, in arrival order, and applies each that is
// still current to the open capability page; never waits.
void drain_results(App& app, FigureUploader upload);
void apply_message(App& app, ResultMessage message, FigureUploader upload);
