// The model overview page and the About window.
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "app/keyboard.h"
#include "app/views.h"
#include "app/widgets.h"
#include "data/catalog.h"
#include "shell/command_line.h"
#include "state/page_logic.h"
#include "state/pages.h"
#include "text/ascii.h"

namespace {

// Draws a model's overview page and the text of the About window, both from the catalogue as it
// stands in that frame. The page is a header card above a grid of topic cards. A topic card only
// reports the key of the capability chosen in it, and model_overview opens that capability once
// the whole grid is drawn. Pointer and keyboard share this path, since each capability line is
// registered with keyboard_control.
constexpr float kOverviewCardGap = 8.0f;

std::string upper(std::string text) {
  for (char& c : text) c = mk::text::ascii_upper(c);
  return text;
}

void header_card(App& app, const Palette& palette, const IndexModel& model, float width) {
  Card card(width, palette.card, palette.border);
  label(app.fonts, upper(model.field), role_size::kSmallHeading, palette.muted, FontFamily::Bold);
  label(app.fonts, model.display, role_size::kModelTitle, palette.text, FontFamily::Bold);
  label(app.fonts, model.summary, role_size::kBody, palette.muted);
  const std::string counts = std::to_string(capability_count(model)) + " capabilities in " +
                             std::to_string(model.topics.size()) + " topics \u00B7 version " + model.version;
  label(app.fonts, counts, role_size::kBody, palette.accent);
}

// A topic card; gives the key of the capability clicked, if any.
std::optional<std::string> topic_card(App& app, const Palette& palette, const IndexTopic& topic, float width) {
  std::optional<std::string> clicked;
  Card card(width, palette.card, palette.border);
  label(app.fonts, topic.name, role_size::kFigureTitle, palette.text, FontFamily::Bold);
  vertical_gap(gap::kTight);
  for (const CapabilityEntry& entry : topic.caps) {
    ImGui::PushID(entry.key.c_str());
    // The visible title is drawn under the fixed label "##line", so the pushed key is what keeps
    // the ids of the lines in a card apart.
    const bool line_clicked = wrapped_selectable("##line", entry.title, false, palette.accent);
    // keyboard_control stands first because || would skip it on a click, and the line would then
    // miss its place in the Tab order for that frame.
    if (keyboard_control() || line_clicked) clicked = entry.key;
    ImGui::PopID();
  }
  return clicked;
}

}  // namespace

void model_overview(App& app, const Palette& palette, std::string_view id, float width) {
  const IndexModel* model = catalog_model(id);
  // An id the catalogue does not hold draws nothing.
  if (model == nullptr) return;
  header_card(app, palette, *model, width);
  vertical_gap(gap::kCard);
  const int n = overview_columns(width);
  const float column = column_width(width, n, kOverviewCardGap);
  std::optional<std::string> clicked;
  for_each_row(model->topics.size(), n, [&](std::size_t first, std::size_t count) {
    const ImVec2 row = ImGui::GetCursorScreenPos();
    float bottom = row.y;
    for (std::size_t c = 0; c < count; ++c) {
      // Each card is placed from the row's corner, not from where the last card left the cursor.
      // With columns 200 wide, the third card (c = 2) starts 2 * (200 + 8) = 416 to the right.
      ImGui::SetCursorScreenPos(ImVec2(row.x + static_cast<float>(c) * (column + kOverviewCardGap), row.y));
      ImGui::PushID(static_cast<int>(first + c));
      if (auto key = topic_card(app, palette, model->topics[first + c], column)) clicked = key;
      ImGui::PopID();
      // This reads the toolkit's last item, so topic_card must return with its whole card as that
      // item. The tallest card sets the row's height: cards 120, 180 and 90 high put the next row
      // 180 down, plus the gap.
      bottom = std::max(bottom, ImGui::GetItemRectMax().y);
    }
    ImGui::SetCursorScreenPos(ImVec2(row.x, bottom));
    vertical_gap(gap::kSection);
  });
  if (clicked) open_capability(app, model->id, *clicked, true);
}

void about_window(const App& app, const Palette& palette) {
  const std::vector<IndexModel>& models = catalog();
  std::uint64_t total = 0;
  for (const IndexModel& m : models) total += capability_count(m);
  label(app.fonts, window_title(), role_size::kPageTitle, palette.accent, FontFamily::Bold);
  label(app.fonts, std::string("Version ") + kAppVersion, role_size::kBody, palette.text);
  label(app.fonts, std::to_string(models.size()) + " models, " + grouped_number_text(total) + " capabilities.",
        role_size::kBody, palette.text);
  vertical_gap(gap::kSection);
  label(app.fonts, "Everything is computed on this computer. The app makes no network connection.", role_size::kBody,
        palette.text);
  vertical_gap(gap::kSection);
  // The arrows and Esc named here are handled in search_panel, so a change of keys there needs a
  // change of this text.
  label(app.fonts,
        "Keyboard: Ctrl+K search \u00B7 Enter compute \u00B7 \u2191 \u2193 choose a search result \u00B7 Esc clear "
        "the search",
        role_size::kSmall, palette.text);
  label(app.fonts, "morkat.example \u00B7 support@morkat.example \u00B7 licences@morkat.example", role_size::kSmall,
        palette.text);
  label(app.fonts,
        "Copyright \u00A9 the MORKAT authors. All rights reserved. "
        "The DejaVu fonts are used under the Bitstream Vera font licence and the DejaVu changes' public-domain dedication.",
        role_size::kSmall, palette.muted);
}
