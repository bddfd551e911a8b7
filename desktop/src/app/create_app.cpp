#include "app/create_app.h"

#include <imgui.h>

#include <memory>

#include "app/pages.h"
#include "app/views.h"
#include "app/widgets.h"
#include "shell/launch.h"
#include "shell/theme.h"
#include "shell/threads.h"

FrameUpdate create_app(const LaunchValues& launch) {
  auto app = std::make_shared<App>();
  app->fonts = ui::FontSet::install(*ImGui::GetIO().Fonts);
  // The toolkit has no light or dark mode of its own to follow: dark unless asked.
  app->dark = chosen_theme(launch.theme).value_or(true);
  apply_theme(ImGui::GetStyle(), app->dark);
  apply_text_sizes(ImGui::GetStyle());
  app->start_thread = start_detached_thread;
  app->repaint = request_repaint;
  start_warm_up();

  const LaunchPlan plan = plan_launch(launch);
  switch (plan.kind) {
    case LaunchPlan::Kind::Ask:
      app->question = plan.question;
      ask_in_words(*app);
      break;
    case LaunchPlan::Kind::OpenCapability:
      open_capability(*app, kBuiltinModelId, plan.key, true);
      break;
    case LaunchPlan::Kind::ModelOverview:
      app->page = ModelOverviewPage{kBuiltinModelId};
      break;
    case LaunchPlan::Kind::Home:
      break;
  }
  return [app] { update(*app); };
}
