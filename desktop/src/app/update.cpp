// One frame of the window.
#include <SDL_scancode.h>
#include <imgui_internal.h>

#include <algorithm>
#include <cfloat>
#include <optional>
#include <utility>

#include "app/keyboard.h"
#include "app/views.h"
#include "app/widgets.h"
#include "data/catalog.h"
#include "shell/gui_shell.h"
#include "shell/theme.h"
#include "state/pages.h"
#include "state/workers.h"

namespace {

constexpr ImGuiWindowFlags kPanelFlags = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove |
                                         ImGuiWindowFlags_NoSavedSettings |
                                         ImGuiWindowFlags_NoBringToFrontOnFocus | ImGuiWindowFlags_NoBackground;
constexpr float kSideWidth = 330.0f, kSideMin = 250.0f, kSideMax = 560.0f;
constexpr float kColumnMax = 1180.0f;
constexpr float kAboutWidth = 420.0f;
constexpr float kPageEndSpace = 24.0f;  // below the last card, so it does not end at the window's edge

bool command_held() { return ImGui::GetIO().KeyCtrl; }

// The theme switch sets the toolkit's style in the middle of a frame, inside panels that have
// pushed their own border colour, and closing them puts the old theme's colour back: the
// style is set again when the next frame starts, so the whole window takes the new theme.
void settle_theme(const App& app) {
  static std::optional<bool> s_styled_dark;  // window thread only
  if (s_styled_dark == app.dark) return;
  apply_theme(ImGui::GetStyle(), app.dark);
  s_styled_dark = app.dark;
}

// Closes the About window; the keyboard goes back where it was when the window took it.
void close_about(App& app) {
  app.about_open = false;
  const ControlId back = std::exchange(app.about_return_to, 0);
  app.keyboard.focus(back, back != 0);
}

void shortcuts(App& app) {
  // Esc closes the About window before any box behind it sees the key.
  if (app.about_open && consume_press(SDL_SCANCODE_ESCAPE)) close_about(app);
  if (command_held() && consume_press(SDL_SCANCODE_K)) app.focus_search = true;
  // Tab, and Enter or Space on a focused control, are taken here; an Enter left is the page's.
  keyboard_frame(app);
  const bool widget_focused = ImGui::GetIO().WantTextInput;
  bool compute = false;
  if (command_held()) {
    // Both presses are taken, so neither reaches a widget.
    const bool enter = consume_press(SDL_SCANCODE_RETURN);
    const bool keypad_enter = consume_press(SDL_SCANCODE_KP_ENTER);
    compute = enter || keypad_enter;
  }
  if (!compute) compute = app.capability_page() != nullptr && !widget_focused && enter_pressed();
  if (compute) start_compute(app);
}

// The current window's fill, cleared underneath its contents instead of drawn.
void panel_fill(ImU32 fill) {
  const ImVec2 min = ImGui::GetWindowPos();
  const ImVec2 max(min.x + ImGui::GetWindowWidth(), min.y + ImGui::GetWindowHeight());
  fill_backdrop(min, max, min, max, fill);
}

// A bordered, square-cornered panel in the panels' fill, from construction to the end of the
// scope; its place and size are set before it begins.
class Panel {
 public:
  Panel(const char* id, ImGuiWindowFlags flags, ImVec2 padding, const Palette& palette) {
    ImGui::PushStyleColor(ImGuiCol_Border, palette.border);
    ImGui::PushStyleVar(ImGuiStyleVar_WindowBorderSize, 1.0f);
    ImGui::PushStyleVar(ImGuiStyleVar_WindowRounding, 0.0f);
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, padding);
    ImGui::Begin(id, nullptr, flags);
    ImGui::PopStyleVar();
    panel_fill(palette.panel);
  }
  ~Panel() {
    ImGui::End();
    ImGui::PopStyleVar(2);
    ImGui::PopStyleColor();
  }
  Panel(const Panel&) = delete;
  Panel& operator=(const Panel&) = delete;
};

float top_panel(App& app, const Palette& palette, const ImGuiViewport& view) {
  ImGui::SetNextWindowPos(view.WorkPos);
  // One row as tall as the home button, its largest item.
  const float row = role_size::kHomeButton + 2.0f * ImGui::GetStyle().FramePadding.y;
  ImGui::SetNextWindowSize(ImVec2(view.WorkSize.x, row + 18.0f));
  Panel panel("##top-panel", kPanelFlags, ImVec2(14.0f, 9.0f), palette);
  top_bar(app, palette);
  return ImGui::GetWindowHeight();
}

float side_panel(App& app, const Palette& palette, const ImGuiViewport& view, float top) {
  const float height = std::max(view.WorkSize.y - top, 1.0f);
  const float widest = std::max(std::min(kSideMax, view.WorkSize.x), kSideMin);
  ImGui::SetNextWindowPos(ImVec2(view.WorkPos.x, view.WorkPos.y + top));
  ImGui::SetNextWindowSize(ImVec2(kSideWidth, height), ImGuiCond_Once);
  ImGui::SetNextWindowSizeConstraints(ImVec2(kSideMin, height), ImVec2(widest, height));
  Panel panel("##side-panel",
              ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoCollapse |
                  ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoScrollbar |
                  ImGuiWindowFlags_NoScrollWithMouse | ImGuiWindowFlags_NoBringToFrontOnFocus |
                  ImGuiWindowFlags_NoBackground,
              ImVec2(12.0f, 12.0f), palette);
  search_panel(app, palette);
  return ImGui::GetWindowWidth();
}

// PageUp and PageDown scroll the page by most of a screen; Home and End, when no text box
// takes them, to its top and its end. The page column is the current window.
void scroll_by_keys() {
  constexpr float kPageStep = 0.85f;  // of the visible height: a few lines stay in view
  const float page = ImGui::GetWindowHeight() * kPageStep;
  float to = ImGui::GetScrollY();
  if (key_pressed(SDL_SCANCODE_PAGEDOWN)) to += page;
  if (key_pressed(SDL_SCANCODE_PAGEUP)) to -= page;
  if (!ImGui::GetIO().WantTextInput) {
    if (key_pressed(SDL_SCANCODE_HOME)) to = 0.0f;
    if (key_pressed(SDL_SCANCODE_END)) to = ImGui::GetScrollMaxY();
  }
  if (to != ImGui::GetScrollY()) ImGui::SetScrollY(std::clamp(to, 0.0f, ImGui::GetScrollMaxY()));
}

void central_panel(App& app, const Palette& palette, const ImGuiViewport& view, float top, float left) {
  ImGui::PushStyleVar(ImGuiStyleVar_WindowBorderSize, 0.0f);
  ImGui::PushStyleVar(ImGuiStyleVar_WindowRounding, 0.0f);
  ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(20.0f, 14.0f));
  ImGui::SetNextWindowPos(ImVec2(view.WorkPos.x + left, view.WorkPos.y + top));
  ImGui::SetNextWindowSize(ImVec2(std::max(view.WorkSize.x - left, 1.0f), std::max(view.WorkSize.y - top, 1.0f)));
  ImGui::Begin("##central-panel", nullptr, kPanelFlags);
  ImGui::PopStyleVar(3);
  panel_fill(palette.bg);
  ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(0.0f, 0.0f));
  ImGui::BeginChild("##page-scroll", ImVec2(0.0f, 0.0f), false, ImGuiWindowFlags_NoBackground);
  ImGui::PopStyleVar();
  if (app.scroll_top) {
    ImGui::SetScrollY(0.0f);
    app.scroll_top = false;
  }
  if (!app.about_open) scroll_by_keys();
  const float available = ImGui::GetContentRegionAvail().x;
  const float width = std::min(available - 14.0f, kColumnMax);
  const float gap = std::max((available - width) / 2.0f, 0.0f);
  ImGui::SetCursorPosX(ImGui::GetCursorPosX() + gap);
  ImGui::BeginGroup();
  page_view(app, palette, width);
  ImGui::EndGroup();
  ImGui::EndChild();
  ImGui::End();
}

// The About window's close button, in the title bar where the toolkit draws it, as a
// control of the keyboard's order, the only one while the window is open. Opened from the
// keyboard, the window takes the keyboard on its close button; closed from it (or with Esc),
// the keyboard goes back where it was.
void about_close_control(App& app, bool& open) {
  ImGuiWindow* window = ImGui::GetCurrentWindow();
  const ImGuiStyle& style = ImGui::GetStyle();
  const ImGuiID id = window->GetID("#CLOSE");
  const float size = ImGui::GetFontSize();
  const ImRect title = window->TitleBarRect();
  const ImVec2 min(title.Max.x - 2.0f * style.FramePadding.x - size, title.Min.y);
  const ImVec2 max(min.x + size + 2.0f * style.FramePadding.x, min.y + size + 2.0f * style.FramePadding.y);
  if (ImGui::IsWindowAppearing() && app.keyboard.shown()) {
    app.about_return_to = app.keyboard.focused();
    keyboard_focus(id);
  }
  KeyboardLayer layer;
  if (!keyboard_control(id, min, max, ControlKind::Other)) return;
  open = false;
  keyboard_focus(std::exchange(app.about_return_to, 0));
}

void about_frame(App& app, const Palette& palette, const ImGuiViewport& view) {
  bool open = app.about_open;
  if (!open) return;
  const std::string title = "About " + window_title() + "###about";
  ImGui::SetNextWindowPos(ImVec2(view.WorkPos.x + view.WorkSize.x / 2.0f, view.WorkPos.y + view.WorkSize.y / 2.0f),
                          ImGuiCond_Always, ImVec2(0.5f, 0.5f));
  ImGui::SetNextWindowSizeConstraints(ImVec2(kAboutWidth, 0.0f), ImVec2(kAboutWidth, FLT_MAX));
  ImGui::PushStyleColor(ImGuiCol_WindowBg, palette.card);
  ImGui::PushStyleColor(ImGuiCol_Border, palette.border);
  ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(16.0f, 12.0f));
  const bool shown = ImGui::Begin(title.c_str(), &open,
                                  ImGuiWindowFlags_NoCollapse | ImGuiWindowFlags_NoResize |
                                      ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoMove |
                                      ImGuiWindowFlags_AlwaysAutoResize | ImGuiWindowFlags_NoScrollbar);
  ImGui::PopStyleVar();
  if (shown) {
    about_close_control(app, open);
    about_window(app, palette);
  }
  ImGui::End();
  ImGui::PopStyleColor(2);
  app.about_open = open;
}

}  // namespace

void page_view(App& app, const Palette& palette, float width) {
  follow_page_width(app, width, ImGui::GetIO().DisplayFramebufferScale.x);
  if (app.launch) return;
  ImGui::PushItemWidth(width);
  ImGui::Dummy(ImVec2(width, 0.0f));
  closest_card(app, palette, width);
  if (CapabilityPage* page = app.capability_page()) {
    capability_page_view(app, *page, palette, width);
  } else if (auto* overview = std::get_if<ModelOverviewPage>(&app.page)) {
    model_overview(app, palette, overview->model, width);
  } else {
    model_overview(app, palette, "mechanical_engineering", width);
  }
  vertical_gap(kPageEndSpace);
  ImGui::PopItemWidth();
}

void update(App& app) {
  if (app.launch && app.frames > 0) carry_out_launch(app, *std::exchange(app.launch, std::nullopt));
  ++app.frames;
  drain_results(app, upload_figure_textures);
  const Palette& palette = palette_of(app.dark);
  settle_theme(app);
  shortcuts(app);
  const ImGuiViewport& view = *ImGui::GetMainViewport();
  const float top = top_panel(app, palette, view);
  const float left = side_panel(app, palette, view, top);
  central_panel(app, palette, view, top, left);
  about_frame(app, palette, view);
  keyboard_frame_end();
}
