#include "shell/launch.h"

#include <cstdio>

#include "data/fatal.h"
#include "lib/capability_search.h"
#include "lib/model.h"
#include "shell/threads.h"

std::optional<bool> chosen_theme(const std::optional<std::string>& theme) {
  if (theme == "dark") return true;
  if (theme == "light") return false;
  return std::nullopt;
}

LaunchPlan plan_launch(const LaunchValues& launch) {
  LaunchPlan plan;
  if (launch.ask) {
    plan.kind = LaunchPlan::Kind::Ask;
    plan.question = *launch.ask;
    return plan;
  }
  if (!launch.open) return plan;
  const std::string& open = *launch.open;
  const std::size_t slash = open.find('/');
  std::string model = open.substr(0, slash);
  std::string key = slash == std::string::npos ? std::string() : open.substr(slash + 1);
  if (model != "mechanical_engineering") return plan;
  plan.kind = key.empty() ? LaunchPlan::Kind::ModelOverview : LaunchPlan::Kind::OpenCapability;
  plan.model = std::move(model);
  plan.key = std::move(key);
  return plan;
}

void warm_up() {
  me::ensure_model();
  me::find_capabilities("energy", 1);
}

void start_warm_up() {
  start_detached_thread([] {
    // The window's first frame needs the model only once the font atlas is built: until
    // then the warm-up takes what processor time the window's thread and the font build
    // leave, instead of slowing both.
    yield_to_other_threads();
    try {
      warm_up();
    } catch (const me::FatalError& error) {
      std::fprintf(stderr, "%s\n", error.what());
      std::_Exit(70);
    } catch (const FatalError& error) {
      std::fprintf(stderr, "%s\n", error.what());
      std::_Exit(70);
    }
  });
}
