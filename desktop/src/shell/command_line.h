#pragma once
// What the command line asks the program to do.
#include <optional>
#include <string>
#include <vector>

inline constexpr const char* kAppVersion = "1.2.0";

// The values the window is opened with; each is the argument right after the first
// occurrence of its option, absent when the option is missing or stands last.
struct LaunchValues {
  std::optional<std::string> open;
  std::optional<std::string> theme;
  std::optional<std::string> ask;
};

enum class LaunchAction { Version, Help, SelfTest, Window };

struct Launch {
  LaunchAction action = LaunchAction::Window;
  LaunchValues values;  // read only for the window
};

// args: the process's arguments after the program's own name.
Launch read_command_line(const std::vector<std::string>& args);

// "{title} 1.2.0 (model mechanical_engineering)"; reads the catalog for the title.
std::string version_line();

// The usage line, named after the application id.
std::string usage_line();
