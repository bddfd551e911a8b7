// The side panel: the search box and either its matches or the model's contents.
#include <SDL_scancode.h>

#include <imgui.h>
#include <imgui_internal.h>
#include <imgui_stdlib.h>

#include <optional>
#include <string>

#include "app/pages.h"
#include "app/views.h"
#include "app/widgets.h"
#include "data/catalog.h"

namespace {

constexpr const char* kSearchHint = "Search this model  (Ctrl+K)";
constexpr std::size_t kSearchLimit = 60;

bool pressed(int scancode) { return ImGui::IsKeyPressed(scancode, false); }
bool enter_pressed() { return pressed(SDL_SCANCODE_RETURN) || pressed(SDL_SCANCODE_KP_ENTER); }

bool is_blank(const std::string& text) { return text.find_first_not_of(" \t\r\n\f\v") == std::string::npos; }

std::size_t capability_count(const IndexModel& model) {
  std::size_t n = 0;
  for (const IndexTopic& topic : model.topics) n += topic.caps.size();
  return n;
}

bool is_open_page(App& app, std::string_view key) {
  const CapabilityPage* page = app.capability_page();
  return page != nullptr && page->key == key;
}

// One match: its title and, under it, its model and topic; the highlighted one filled.
bool match_row(App& app, const Palette& palette, const SearchRow& row, bool highlighted, int index) {
  const float width = ImGui::GetContentRegionAvail().x;
  const float line = ImGui::GetTextLineHeight();
  const float small = role_size::kSmall;
  const ImVec2 origin = ImGui::GetCursorScreenPos();
  const ImVec2 size(width, 5.0f + line + small + 2.0f + 5.0f);
  ImGui::PushID(index);
  const bool clicked = ImGui::InvisibleButton("##match", size);
  ImGui::PopID();
  ImDrawList* list = ImGui::GetWindowDrawList();
  if (highlighted) {
    const ImU32 fill = scaled(palette.accent, app.dark ? 0.22f : 0.10f);
    list->AddRectFilled(origin, ImVec2(origin.x + size.x, origin.y + size.y), fill, 6.0f);
  }
  const ImVec2 clip_max(origin.x + size.x - 8.0f, origin.y + size.y);
  list->PushClipRect(origin, clip_max, true);
  list->AddText(ImGui::GetFont(), ImGui::GetFontSize(), ImVec2(origin.x + 8.0f, origin.y + 5.0f), palette.text,
                row.name.c_str());
  const std::string where = row.model_name + " \u00B7 " + row.topic;
  ImFont* font = app.fonts.font(FontFamily::Proportional, small);
  if (font == nullptr) font = ImGui::GetFont();
  list->AddText(font, small, ImVec2(origin.x + 8.0f, origin.y + 5.0f + line + 2.0f), palette.muted, where.c_str());
  list->PopClipRect();
  return clicked;
}

void table_of_contents(App& app, const Palette& palette) {
  const std::optional<CapabilityRef> just_opened = std::move(app.opened);
  app.opened.reset();
  const IndexModel* model = catalog_model(kBuiltinModelId);
  if (model == nullptr) return;
  std::optional<std::string> clicked;
  const std::string overview = "Overview \u00B7 " + std::to_string(capability_count(*model)) + " capabilities";
  if (ImGui::Selectable(overview.c_str(), false)) {
    open_model_overview(app, kBuiltinModelId);
  }
  ScopedFont font(app.fonts, FontFamily::Proportional, role_size::kList);
  for (const IndexTopic& topic : model->topics) {
    bool force_open = false;
    if (just_opened && just_opened->model == kBuiltinModelId) {
      for (const CapabilityEntry& e : topic.caps) force_open |= e.key == just_opened->key;
    }
    if (force_open) ImGui::SetNextItemOpen(true);
    ImGui::PushStyleColor(ImGuiCol_Text, palette.muted);
    const std::string id = topic.name + "###" + model->id + "/" + topic.name;
    const bool open = ImGui::TreeNodeEx(id.c_str(), ImGuiTreeNodeFlags_SpanAvailWidth);
    ImGui::PopStyleColor();
    if (!open) continue;
    for (const CapabilityEntry& entry : topic.caps) {
      const bool selected = is_open_page(app, entry.key);
      ImGui::PushID(entry.key.c_str());
      if (wrapped_selectable("##line", entry.title, selected, palette.text)) clicked = entry.key;
      ImGui::PopID();
      if (selected && just_opened) ImGui::SetScrollHereY(0.5f);
    }
    ImGui::TreePop();
  }
  if (clicked) {
    open_capability(app, kBuiltinModelId, *clicked, true);
    app.opened.reset();
  }
}

}  // namespace

void search_results(App& app, const Palette& palette, const std::vector<SearchRow>& matches) {
  if (is_blank(app.search_query)) {
    table_of_contents(app, palette);
    return;
  }
  if (matches.empty()) {
    label(app.fonts, "Nothing matches. Try fewer or shorter words.", role_size::kBody, palette.muted);
    return;
  }
  std::optional<std::size_t> clicked;
  for (std::size_t i = 0; i < matches.size(); ++i) {
    const bool highlighted = i == app.search_index;
    if (match_row(app, palette, matches[i], highlighted, static_cast<int>(i))) clicked = i;
    if (highlighted && matches.size() > 1) ImGui::ScrollToRect(ImGui::GetCurrentWindow(), {ImGui::GetItemRectMin(), ImGui::GetItemRectMax()});
  }
  if (clicked) open_capability(app, matches[*clicked].model, matches[*clicked].key, true);
}

void search_panel(App& app, const Palette& palette) {
  ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, ImVec2(8.0f, 5.0f));
  ImGui::SetNextItemWidth(-1.0f);
  if (app.focus_search) {
    ImGui::SetKeyboardFocusHere();
    app.focus_search = false;
  }
  const bool edited = ImGui::InputTextWithHint("##search", kSearchHint, &app.search_query);
  ImGui::PopStyleVar();
  if (edited) app.search_index = 0;
  const bool active = ImGui::IsItemActive();
  const bool left = ImGui::IsItemDeactivated();
  const std::vector<SearchRow> matches = search_capabilities(app.search_query, kSearchLimit);
  if (active || left) {
    if (pressed(SDL_SCANCODE_DOWN) && app.search_index + 1 < matches.size()) ++app.search_index;
    if (pressed(SDL_SCANCODE_UP) && app.search_index > 0) --app.search_index;
    if (pressed(SDL_SCANCODE_ESCAPE)) app.search_query.clear();
  }
  if (left && enter_pressed() && app.search_index < matches.size()) {
    open_capability(app, matches[app.search_index].model, matches[app.search_index].key, true);
  }
  ImGui::Dummy(ImVec2(0.0f, 6.0f));
  ImGui::BeginChild("##search-results", ImVec2(0.0f, 0.0f), false);
  search_results(app, palette, matches);
  ImGui::EndChild();
}
