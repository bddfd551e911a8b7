#pragma once
// The window's views, each drawn every frame from the App on the window thread.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "state/app.h"
#include "state/palette.h"

// Draws one frame: applies the workers' results, handles the shortcuts, lays out the
// panels, the page and the About window.
void update(App& app);

void top_bar(App& app, const Palette& palette);
void search_panel(App& app, const Palette& palette);
void search_results(App& app, const Palette& palette, const std::vector<SearchRow>& matches);
void page_view(App& app, const Palette& palette, float width);
void capability_page_view(App& app, CapabilityPage& page, const Palette& palette, float width);
// The closest capabilities a question left, above every page; opens one when picked.
void closest_card(App& app, const Palette& palette, float width);
void model_overview(App& app, const Palette& palette, std::string_view model, float width);
void about_window(const App& app, const Palette& palette);

// The page's figures as textures of the window; one entry per figure, in order.
std::vector<PageFigure> upload_figure_textures(std::vector<ShownFigure> figures);

