#include "app/create_app.h"

#include <imgui.h>

#include <memory>

#include "app/views.h"
#include "app/widgets.h"
#include "shell/launch.h"
#include "shell/theme.h"
#include "shell/threads.h"
#include "state/pages.h"

FrameUpdate create_app(const LaunchValues& launch, const ui::FontSet& fonts) {
  auto app = std::make_shared<App>();
  app->fonts = fonts;
  // The toolkit has no light or dark mode of its own to follow: dark unless asked.
  app->dark = chosen_theme(launch.theme).value_or(true);
  apply_theme(ImGui::GetStyle(), app->dark);
  apply_text_sizes(ImGui::GetStyle());
  app->start_thread = start_detached_thread;
  app->repaint = request_repaint;
  LaunchPlan plan = plan_launch(launch);
  // Reading a question or opening a page needs the model, which the warm-up is building.
  const bool needs_model = plan.kind == LaunchPlan::Kind::Ask || plan.kind == LaunchPlan::Kind::OpenCapability;
  if (needs_model) {
    app->launch = std::move(plan);
  } else {
    carry_out_launch(*app, plan);
  }
  return [app] { update(*app); };
}
