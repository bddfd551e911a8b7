// morkat: the program's entry point and its command line.

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "app/create_app.h"
#include "data/catalog.h"
#include "data/fatal.h"
#include "lib/model.h"
#include "render/svg_render.h"
#include "selftest/selftest.h"
#include "shell/command_line.h"
#include "shell/gui_shell.h"
#include "shell/icon.h"
#include "shell/launch.h"
#include "ui/font_set.h"

namespace {

// Status of a stop on invalid built-in data.
constexpr int kFatalStatus = 70;

int open_window(LaunchValues launch) {
  WindowOptions options;
  options.title = window_title();
  options.app_id = app_name();
  options.icon = window_icon();
  // The model is built while the window opens.
  start_warm_up();
  // Both callbacks share this set: `install` fills it from the atlas and `create` hands it to the
  // app, so the shell has to run them in that order. Shared ownership keeps the set alive while
  // either callback exists.
  auto fonts = std::make_shared<ui::FontSet>();
  FontInstaller install = [fonts](ImFontAtlas& atlas) { *fonts = ui::FontSet::install(atlas); };
  AppCreator create = [launch = std::move(launch), fonts]() mutable { return create_app(launch, *fonts); };
  if (auto error = run_gui_shell(options.title, options, std::move(install), std::move(create))) {
    std::fprintf(stderr, "MORKAT could not open its window: %s\n", error->c_str());
    return 1;
  }
  return 0;
}

int run(const std::vector<std::string>& args) {
  Launch launch = read_command_line(args);
  switch (launch.action) {
    case LaunchAction::Version:
      std::printf("%s\n", version_line().c_str());
      return 0;
    case LaunchAction::Help:
      std::printf("%s\n", usage_line().c_str());
      return 0;
    case LaunchAction::SelfTest:
      return run_selftest();
    case LaunchAction::Window:
      // The only action that leaves the switch; the others return their status without opening a
      // window.
      break;
  }
  return open_window(std::move(launch.values));
}

}  // namespace

int main(int argc, char** argv) {
  keep_freed_figure_memory();
  // Skips the program's name. With argc 0 there is none to skip, and starting at argv + 1 would
  // give a range whose start lies past its end.
  std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
  try {
    return run(args);
  } catch (const FatalError& error) {
    std::fprintf(stderr, "%s\n", error.what());
    // Both handlers give 70, which a calling script can tell from the 1 of a window that did not
    // open.
    return kFatalStatus;
  } catch (const me::FatalError& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return kFatalStatus;
  }
}
