/*
 * Turns the process's arguments into one action, with window values only when no other action is
 * asked for, and words the version and usage lines.
 */
#include "shell/command_line.h"

#include <algorithm>
#include <string_view>

#include "data/builtin_models.h"
#include "data/catalog.h"

namespace {

// Without the check on `b`, an empty argument would match a call that gives no second name.
bool has_argument(const std::vector<std::string>& args, std::string_view a, std::string_view b = {}) {
  return std::any_of(args.begin(), args.end(), [&](const std::string& s) { return s == a || (!b.empty() && s == b); });
}

// Only the first occurrence counts, even when it stands last and so has no value.
std::optional<std::string> option_value(const std::vector<std::string>& args, std::string_view option) {
  // The next argument is taken whatever it is: "--open --theme dark" gives open "--theme" and
  // theme "dark".
  auto it = std::find(args.begin(), args.end(), option);
  if (it == args.end() || it + 1 == args.end()) return std::nullopt;
  return *(it + 1);
}

}  // namespace

Launch read_command_line(const std::vector<std::string>& args) {
  Launch launch;
  // The order of the tests decides, not that of the arguments: "--selftest -h" gives Help.
  if (has_argument(args, "-V", "--version")) {
    launch.action = LaunchAction::Version;
  } else if (has_argument(args, "-h", "--help")) {
    launch.action = LaunchAction::Help;
  } else if (has_argument(args, "--selftest")) {
    launch.action = LaunchAction::SelfTest;
  } else {
    launch.values.open = option_value(args, "--open");
    launch.values.theme = option_value(args, "--theme");
    launch.values.ask = option_value(args, "--ask");
  }
  return launch;
}

std::string version_line() {
  // Needs at least one built-in model.
  return window_title() + " " + kAppVersion + " (model " + std::string(BUILTIN_MODELS[0].id) + ")";
}

std::string usage_line() {
  return "usage: " + app_name() +
         " [--open <model>/<capability>] [--theme dark|light] [--ask \"question\"] | --selftest | --version";
}
