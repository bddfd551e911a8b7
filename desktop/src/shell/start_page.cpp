/*
 * Prepares a page showing a title and one catalog model's topics. Fonts, theme, warm-up, title and
 * model are set up once; the callable handed back only draws. Both halves share one StartPage,
 * whose launch values the drawing does not read.
 */
#include "shell/start_page.h"

#include <imgui.h>

#include <memory>

#include "data/catalog.h"
#include "shell/fonts.h"
#include "shell/launch.h"
#include "shell/theme.h"

namespace {

constexpr float kBodySize = 14.5f;

struct StartPage {
  LaunchValues launch;
  FontFamilies fonts;
  std::string title;
  const IndexModel* model = nullptr;

  void draw() const {
    const ImGuiViewport* viewport = ImGui::GetMainViewport();
    ImGui::SetNextWindowPos(viewport->WorkPos);
    ImGui::SetNextWindowSize(viewport->WorkSize);
    constexpr ImGuiWindowFlags kFlags = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove |
                                        ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoBringToFrontOnFocus;
    ImGui::Begin("##start", nullptr, kFlags);
    ImGui::PushFont(fonts.bold);
    ImGui::TextUnformatted(title.c_str());
    ImGui::PopFont();
    // With no model the title stands alone; draw_topics follows the pointer unchecked, so it is
    // called only in here.
    if (model) {
      ImGui::TextWrapped("%s · %s · version %s", model->field.c_str(), model->summary.c_str(), model->version.c_str());
      ImGui::Separator();
      draw_topics();
    }
    ImGui::End();
  }

  void draw_topics() const {
    const int columns = ImGui::GetContentRegionAvail().x > 900.0f ? 3 : 2;
    // A false return means no table was begun, and EndTable must then not be called.
    if (!ImGui::BeginTable("##topics", columns, ImGuiTableFlags_ScrollY | ImGuiTableFlags_BordersInnerV)) return;
    for (const IndexTopic& topic : model->topics) {
      ImGui::TableNextColumn();
      ImGui::PushFont(fonts.bold);
      ImGui::TextUnformatted(topic.name.c_str());
      ImGui::PopFont();
      for (const CapabilityEntry& entry : topic.caps) ImGui::BulletText("%s", entry.title.c_str());
      ImGui::Spacing();
    }
    ImGui::EndTable();
  }
};

}  // namespace

FrameUpdate create_start_page(LaunchValues launch) {
  auto page = std::make_shared<StartPage>();
  page->launch = std::move(launch);
  page->fonts = install_fonts(*ImGui::GetIO().Fonts, kBodySize);
  ImGuiStyle& style = ImGui::GetStyle();
  // A theme chosen at launch wins; without one the style's present darkness is kept, read before
  // apply_theme overwrites its colours.
  apply_theme(style, chosen_theme(page->launch.theme).value_or(style_is_dark(style)));
  start_warm_up();
  page->title = window_title();
  page->model = catalog_model("mechanical_engineering");
  // The captured shared pointer keeps the page alive as long as the callable.
  return [page] { page->draw(); };
}
