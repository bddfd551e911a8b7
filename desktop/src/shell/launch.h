#pragma once
// What the window does with its launch values once it exists: the theme it starts in,
// and the question it asks or the page it opens. Also the warm-up that builds the
// engine's model and question index in the background.
#include <optional>
#include <string>

#include "shell/command_line.h"

// "dark" or "light" exactly; none (follow the toolkit's current mode) for anything else.
std::optional<bool> chosen_theme(const std::optional<std::string>& theme);

struct LaunchPlan {
  enum class Kind { Home, Ask, OpenCapability, ModelOverview };
  Kind kind = Kind::Home;
  std::string question;  // Ask: the --ask text as given, blanks included
  std::string model;     // OpenCapability and ModelOverview
  std::string key;       // OpenCapability: opened with its worked example and computed
};

// --ask wins over --open; --open takes "<model>/<capability>" of the built-in model only.
LaunchPlan plan_launch(const LaunchValues& launch);

// Builds the model record, then runs one search so the question index exists.
void warm_up();
// Starts warm_up on a detached thread; a thread that cannot start is no error.
void start_warm_up();
