#pragma once
// Opening pages: a capability by its key with the worked example, the capability a question
// was read as with the question's values, and a question in words.
#include <string_view>

#include "state/app.h"

inline constexpr std::string_view kBuiltinModelId = "mechanical_engineering";

// Opens the capability's page with the worked example; computes it when `compute`. An
// unknown model or key leaves the window as it was.
void open_capability(App& app, std::string_view model, std::string_view key, bool compute);

// Opens a capability from the last reading, with the values the question gave.
void open_reading(App& app, std::string_view model, std::string_view key);

// Reads the question box: opens the capability it names, or keeps the closest ones.
void ask_in_words(App& app);

// The home page, shown from the top; forgets the last reading.
void go_home(App& app);

// The overview page of a built-in model, shown from the top.
void open_model_overview(App& app, std::string_view model);

// Carries out what the command line asked for: a question read, a page opened (and its
// worked example computed), the overview, or the home page.
void carry_out_launch(App& app, const LaunchPlan& plan);
