/*
 * Feeds argument lists to read_command_line and compares the Launch it returns with tables of
 * expected results. One table checks which action wins, the other which option values are kept
 * when the action is Window. The lists start at the first real argument, without the program's
 * name. A last test holds the exact version and usage texts.
 */
#include "shell/command_line.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace command_line_test {

using Args = std::vector<std::string>;
using Opt = std::optional<std::string>;

struct ActionCase {
  Args args;
  LaunchAction action;
};

// Precedence goes by kind, not by position: version beats help, and help beats the self-test. The
// action is also looked for where an option's value would stand, so "--open -V" gives Version.
TEST(CommandLine, VersionThenHelpThenSelfTestAtAnyPosition) {
  const ActionCase cases[] = {
      {{}, LaunchAction::Window},
      {{"--version"}, LaunchAction::Version},
      {{"-V"}, LaunchAction::Version},
      {{"--help", "--version"}, LaunchAction::Version},
      {{"--version", "--help"}, LaunchAction::Version},
      {{"--selftest", "--version"}, LaunchAction::Version},
      {{"--open", "-V"}, LaunchAction::Version},
      {{"-h"}, LaunchAction::Help},
      {{"--selftest", "--help"}, LaunchAction::Help},
      {{"x", "--selftest", "-h"}, LaunchAction::Help},
      {{"--selftest"}, LaunchAction::SelfTest},
      {{"--ask", "q", "--selftest"}, LaunchAction::SelfTest},
      // Exact, case-sensitive, whole arguments only.
      {{"-v"}, LaunchAction::Window},
      {{"--version=1"}, LaunchAction::Window},
      {{"--HELP"}, LaunchAction::Window},
      {{"-hV"}, LaunchAction::Window},
      {{"--selftest=1"}, LaunchAction::Window},
      {{"-help"}, LaunchAction::Window},
  };
  for (const ActionCase& c : cases) {
    EXPECT_EQ(read_command_line(c.args).action, c.action) << ::testing::PrintToString(c.args);
  }
}

// An unset value means the option was absent or had nothing after it. An empty argument still
// counts as a value: --ask "" expects a set, empty string.
struct ValuesCase {
  Args args;
  Opt open, theme, ask;
};

// The next argument is taken as it stands, even if it looks like an option, and each option is
// searched for separately. So "--theme --ask x" gives theme "--ask" and also ask "x".
TEST(CommandLine, EachOptionTakesTheArgumentAfterItsFirstOccurrence) {
  const ValuesCase cases[] = {
      {{}, {}, {}, {}},
      {{"--open", "mechanical_engineering/cantilever_point_load"}, "mechanical_engineering/cantilever_point_load", {}, {}},
      {{"--open", "a", "--open", "b"}, "a", {}, {}},
      // The first --open stands last: no value, and the earlier one is not looked for later.
      {{"--theme", "dark", "--open"}, {}, "dark", {}},
      {{"--open", "--open", "b"}, "--open", {}, {}},
      {{"--theme", "--ask", "x"}, {}, "--ask", "x"},
      {{"--ask", "  spaced  question "}, {}, {}, "  spaced  question "},
      {{"--ask", ""}, {}, {}, ""},
      {{"--open=mechanical_engineering", "--theme=dark", "stray"}, {}, {}, {}},
      {{"stray", "--theme", "light", "--theme", "dark", "--ask"}, {}, "light", {}},
  };
  for (const ValuesCase& c : cases) {
    const Launch launch = read_command_line(c.args);
    ASSERT_EQ(launch.action, LaunchAction::Window) << ::testing::PrintToString(c.args);
    EXPECT_EQ(launch.values.open, c.open) << ::testing::PrintToString(c.args);
    EXPECT_EQ(launch.values.theme, c.theme) << ::testing::PrintToString(c.args);
    EXPECT_EQ(launch.values.ask, c.ask) << ::testing::PrintToString(c.args);
  }
}

TEST(CommandLine, VersionAndUsageLines) {
  EXPECT_EQ(version_line(), "MORKAT Mechanical Engineering 1.2.0 (model mechanical_engineering)");
  EXPECT_EQ(usage_line(),
            "usage: morkat-mechanical-engineering [--open <model>/<capability>] [--theme dark|light] "
            "[--ask \"question\"] | --selftest | --version");
}

}  // namespace command_line_test
