// The side panel: the search box and either its matches or the model's contents.
#include <SDL_scancode.h>

#include <imgui.h>
#include <imgui_internal.h>
#include <imgui_stdlib.h>

#include <algorithm>
#include <cfloat>
#include <optional>
#include <string>

#include "app/keyboard.h"
#include "app/views.h"
#include "app/widgets.h"
#include "data/catalog.h"
#include "shell/theme.h"
#include "state/pages.h"
#include "text/utf8.h"

namespace {

// Draws the search box and, in a scrolling area below it, the matches for the query or, while the
// query is blank, the built-in model's topics. search_panel runs in a fixed order each frame: the
// box is drawn, the matches are refreshed if the query changed, the keys move or open the
// highlighted match, and the list is drawn from the result. The highlight, the query and its
// matches live in App, so they last from frame to frame.
constexpr const char* kSearchHint = "Search this model  (Ctrl+K)";
constexpr std::size_t kSearchLimit = 60;

bool is_open_page(App& app, std::string_view key) {
  const CapabilityPage* page = app.capability_page();
  return page != nullptr && page->key == key;
}

// Text wrapped at `width`: its height, and the drawing of it at a corner.
struct WrappedText {
  ImFont* font;
  float size;
  // Held by reference: the string must outlive this object, as the row's name and the local
  // `where` do in match_row.
  const std::string& text;
  float width;

  // Measures with the same font, size and wrap width that draw uses, so the height reserved for a
  // row is the height its text takes.
  float height() const { return font->CalcTextSizeA(size, FLT_MAX, width, text.c_str()).y; }
  void draw(ImDrawList* list, ImVec2 at, ImU32 colour) const {
    list->AddText(font, size, at, colour, text.c_str(), nullptr, width);
  }
};

// One match: its title and, under it, its model and topic, each wrapped at the panel's
// width; the highlighted one filled.
bool match_row(App& app, const Palette& palette, const SearchRow& row, bool highlighted, int index) {
  constexpr float kInset = 8.0f, kPad = 5.0f, kGap = 2.0f;
  const float width = ImGui::GetContentRegionAvail().x;
  // Kept at 1 or more because the toolkit takes a wrap width of 0 as no wrapping at all.
  const float text_width = std::max(width - 2.0f * kInset, 1.0f);
  ImFont* small_font = app.fonts.font(FontFamily::Proportional, role_size::kSmall);
  if (small_font == nullptr) small_font = ImGui::GetFont();
  const std::string where = row.model_name + " \u00B7 " + row.topic;
  const WrappedText title{ImGui::GetFont(), ImGui::GetFontSize(), row.name, text_width};
  const WrappedText place{small_font, role_size::kSmall, where, text_width};
  const float title_height = title.height();
  const ImVec2 origin = ImGui::GetCursorScreenPos();
  const ImVec2 size(width, kPad + title_height + kGap + place.height() + kPad);
  ImGui::PushID(index);
  bool clicked = ImGui::InvisibleButton("##match", size);
  // Must directly follow the button, as it reads the toolkit's last item. What is drawn after it
  // goes straight to the draw list and adds no item, so search_results can still ask for this
  // row's id and rectangle.
  clicked = keyboard_control() || clicked;
  ImGui::PopID();
  ImDrawList* list = ImGui::GetWindowDrawList();
  if (highlighted) {
    const ImU32 fill = scaled(palette.accent, app.dark ? 0.22f : 0.10f);
    list->AddRectFilled(origin, ImVec2(origin.x + size.x, origin.y + size.y), fill, 6.0f);
  }
  title.draw(list, ImVec2(origin.x + kInset, origin.y + kPad), palette.text);
  place.draw(list, ImVec2(origin.x + kInset, origin.y + kPad + title_height + kGap), palette.muted);
  return clicked;
}

void table_of_contents(App& app, const Palette& palette) {
  // A request for one frame only: the topic is opened and scrolled to once, and the user can close
  // it afterwards. The reset is needed because moving from an optional leaves it engaged.
  const std::optional<CapabilityRef> just_opened = std::move(app.opened);
  app.opened.reset();
  const IndexModel* model = catalog_model(kBuiltinModelId);
  if (model == nullptr) return;
  std::optional<std::string> clicked;
  const std::string overview = "Overview \u00B7 " + std::to_string(capability_count(*model)) + " capabilities";
  const bool overview_clicked = ImGui::Selectable(overview.c_str(), false);
  if (keyboard_control() || overview_clicked) open_model_overview(app, kBuiltinModelId);
  ScopedFont font(app.fonts, FontFamily::Proportional, role_size::kList);
  for (const IndexTopic& topic : model->topics) {
    bool force_open = false;
    if (just_opened && just_opened->model == kBuiltinModelId) {
      for (const CapabilityEntry& e : topic.caps) force_open |= e.key == just_opened->key;
    }
    // The toolkit makes the id from "###" onwards and shows only what stands before it. The same
    // string goes to GetID and TreeNodeEx under the same id stack, so `node` is the id the tree
    // node will have.
    const std::string id = topic.name + "###" + model->id + "/" + topic.name;
    // Enter or Space opens or closes the topic as the pointer does.
    const ImGuiID node = ImGui::GetID(id.c_str());
    // The new state has to be set before the node is drawn, hence the question by id here. The
    // result of keyboard_control below is dropped because the press has already been used.
    if (keyboard_acts_on(node)) ImGui::SetNextItemOpen(!ImGui::TreeNodeBehaviorIsOpen(node));
    if (force_open) ImGui::SetNextItemOpen(true);
    ImGui::PushStyleColor(ImGuiCol_Text, palette.muted);
    const bool open = ImGui::TreeNodeEx(id.c_str(), ImGuiTreeNodeFlags_SpanAvailWidth);
    keyboard_control();
    ImGui::PopStyleColor();
    // A closed node pushed nothing, so TreePop must be skipped along with the lines.
    if (!open) continue;
    for (const CapabilityEntry& entry : topic.caps) {
      const bool selected = is_open_page(app, entry.key);
      ImGui::PushID(entry.key.c_str());
      const bool line_clicked = wrapped_selectable("##line", entry.title, selected, palette.text);
      if (keyboard_control() || line_clicked) clicked = entry.key;
      ImGui::PopID();
      // Scrolls the line just drawn to the middle of the list, only in the frame that took the
      // request.
      if (selected && just_opened) ImGui::SetScrollHereY(0.5f);
    }
    ImGui::TreePop();
  }
  if (clicked) {
    open_capability(app, kBuiltinModelId, *clicked, true);
    // The line was chosen in this list and is already in sight, so no request is left that would
    // scroll the list under the pointer in the next frame.
    app.opened.reset();
  }
}

}  // namespace

void search_results(App& app, const Palette& palette, const std::vector<SearchRow>& matches) {
  if (mk::text::is_blank(app.search_query)) {
    table_of_contents(app, palette);
    return;
  }
  if (matches.empty()) {
    label(app.fonts, "Nothing matches. Try fewer or shorter words.", role_size::kBody, palette.muted);
    return;
  }
  // `matches` refers to app.matches, so the opening, which is handed the whole app, waits until
  // the loop has finished with it.
  std::optional<std::size_t> clicked;
  for (std::size_t i = 0; i < matches.size(); ++i) {
    const bool highlighted = i == app.search_index;
    if (match_row(app, palette, matches[i], highlighted, static_cast<int>(i))) clicked = i;
    // The highlight follows the keyboard onto a match, so one row reads as the chosen one.
    if (keyboard_on(ImGui::GetItemID()) && !highlighted) {
      app.search_index = i;
      // Marked as shown because keyboard_control already brings the row into view; the scroll
      // below is then not repeated for it.
      app.search_index_shown = i;
    }
    // Scrolls only when the highlight has moved since it was last shown, so the wheel is free in
    // between. Down from row 0 to row 1 leaves search_index_shown at 0, row 1 scrolls once and
    // sets it to 1.
    if (highlighted && matches.size() > 1 && app.search_index_shown != i) {
      ImGui::ScrollToRect(ImGui::GetCurrentWindow(), {ImGui::GetItemRectMin(), ImGui::GetItemRectMax()});
      app.search_index_shown = i;
    }
  }
  if (clicked) open_capability(app, matches[*clicked].model, matches[*clicked].key, true);
}

void search_panel(App& app, const Palette& palette) {
  ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, text_box_padding(kTextBoxPadding));
  ImGui::SetNextItemWidth(-1.0f);
  // Both calls give the keyboard to the next item drawn, so nothing may come between them and the
  // box. A pending focus_search is used up here.
  if (app.focus_search) {
    ImGui::SetKeyboardFocusHere();
    app.focus_search = false;
  } else {
    text_box_focus(ImGui::GetID("##search"));
  }
  const bool edited = ImGui::InputTextWithHint("##search", kSearchHint, &app.search_query);
  ImGui::PopStyleVar();
  keyboard_control(ControlKind::TextBox);
  if (edited) {
    app.search_index = 0;
    app.search_index_shown.reset();
  }
  // These two also read the last item, so they must stay ahead of the gap and the child window.
  const bool active = ImGui::IsItemActive();
  const bool left = ImGui::IsItemDeactivated();
  // Compares with the query last searched for, so the search runs on a change of text from any
  // source and not in every frame.
  if (app.matched_query != app.search_query) {
    app.matches = search_capabilities(app.search_query, kSearchLimit);
    app.matched_query = app.search_query;
  }
  const std::vector<SearchRow>& matches = app.matches;
  // Enter and Esc make the box let go in the very frame they are pressed, so the frame of leaving
  // counts too.
  if (active || left) {
    // Written as index + 1 < size so that an empty list cannot wrap below zero; with 5 matches the
    // highlight stops at 4.
    if (key_pressed(SDL_SCANCODE_DOWN) && app.search_index + 1 < matches.size()) ++app.search_index;
    if (key_pressed(SDL_SCANCODE_UP) && app.search_index > 0) --app.search_index;
    if (key_pressed(SDL_SCANCODE_ESCAPE)) app.search_query.clear();
  }
  // Leaving the box by a click or Tab opens nothing. The range check covers an empty list and an
  // index left over from a longer one.
  if (left && enter_pressed() && app.search_index < matches.size()) {
    open_capability(app, matches[app.search_index].model, matches[app.search_index].key, true);
  }
  vertical_gap(gap::kSection);
  ImGui::BeginChild("##search-results", ImVec2(0.0f, 0.0f), false);
  search_results(app, palette, matches);
  ImGui::EndChild();
}
