// The capability page: the reading of the question, the header, the form, the answer, the
// explanation and the figures, one card each; then what the user asked for in the frame.
#include <algorithm>
#include <cfloat>
#include <string>

#include "app/keyboard.h"
#include "app/page_cards.h"
#include "app/views.h"
#include "app/widgets.h"
#include "state/pages.h"
#include "state/workers.h"

namespace {

// Draws the page's cards in one pass and carries out the user's requests afterwards.
// capability_page_view hands a PageRequests through draw_cards to the reading and form views,
// which record what was asked, and only then resets, computes or opens another reading. One-time
// wishes held in App, such as focus_input and answer_into_view, are cleared by the frame that uses
// them. closest_card follows the same pattern of drawing first and acting later.
static_assert(Card::kMargin == kFigureCardMargin, "figures are drawn at the size their cards show them");

// Model and key must both match, so the same key under another model counts as a different page.
bool shows(const CapabilityPage& page, std::string_view model, std::string_view key) {
  return model == page_model(page) && key == page.key;
}

// The reading card belongs on a page opened from the question, for its own capability or
// one of its alternatives.
bool reading_card_shown(const App& app, const CapabilityPage& page, const QuestionReading& reading) {
  // Two things must hold: this is the very page that was opened from a reading, and the reading
  // passed in still names it as its capability or as an alternative.
  if (!app.opened_from_reading || !shows(page, app.opened_from_reading->model, app.opened_from_reading->key)) {
    return false;
  }
  if (shows(page, reading.capability.model, reading.capability.key)) return true;
  return std::any_of(reading.alternatives.begin(), reading.alternatives.end(),
                     [&](const SearchRow& row) { return shows(page, row.model, row.key); });
}

// A small button that puts the text on the clipboard; Tab brings it into view with what
// stands from `top` to `bottom` (screen heights).
void copy_button(const char* text, const std::string& copied, const char* tip, float top, float bottom) {
  RevealFrom reveal(top, bottom);
  bool copy = ImGui::SmallButton(text);
  // keyboard_control() is called before the mouse result is tested, so a click never skips it, and
  // while reveal is still in scope.
  copy = keyboard_control() || copy;
  if (copy) ImGui::SetClipboardText(copied.c_str());
  if (ImGui::IsItemHovered()) ImGui::SetTooltip("%s", tip);
}

void figure_view(const ui::FontSet& fonts, const PageFigure& figure, const Palette& palette) {
  const float top = ImGui::GetCursorScreenPos().y;
  label(fonts, figure.figure.title, role_size::kFigureTitle, palette.text, FontFamily::Bold);
  if (!figure.texture) {
    label(fonts, "This figure could not be drawn.", role_size::kBody, palette.bad);
  } else {
    const float available = wrap_width();
    const FigureSize size = figure_display_size(figure.texture->width, figure.texture->height, available);
    // Centres the image: 500 available and a width of 300 shift it by 100. An image wider than the
    // space stays at the left edge.
    ImGui::SetCursorPosX(ImGui::GetCursorPosX() + std::max((available - size.width) / 2.0f, 0.0f));
    ImGui::Image(figure.texture->id, ImVec2(size.width, size.height));
  }
  if (!figure.figure.caption.empty()) label(fonts, figure.figure.caption, role_size::kSmall, palette.muted);
  if (!figure.figure.svg.empty()) {
    // The slug keeps the "Copy SVG" buttons of different figures apart in ImGui's ID stack.
    ImGui::PushID(figure.figure.slug.c_str());
    // The button is the last thing in the card, so no lower end is given; explanation_view, whose
    // button sits beside the heading, passes the real end of its text.
    copy_button("Copy SVG", figure.figure.svg, "Copy the figure as SVG text", top, -FLT_MAX);
    ImGui::PopID();
  }
}

// Brings the answer's first value, from the cursor height `end` up, into view below the
// page's first card, from `top`, as far as the page's height allows both.
void bring_answer_into_view(float top, float end) {
  const float margin = gap::kCard;
  // The larger offset wins, so the end of the answer takes precedence over the top of the page.
  // With a margin of 10, a top of 50 and a window height of 600, an end at 400 gives max(40, -190)
  // = 40, and an end at 900 gives max(40, 310) = 310.
  const float to = std::max(top - margin, end + margin - ImGui::GetWindowHeight());
  ImGui::SetScrollY(std::max(to, 0.0f));
}

void figures(const ui::FontSet& fonts, const CapabilityPage& page, const Palette& palette, float width) {
  if (page.figures.empty()) {
    // The note appears only for a finished, solved result; during a computation or after a failure
    // the empty list says nothing about the inputs.
    if (page.result && page.result->solved() && !page.busy) {
      label(fonts, "No figure is drawn for these inputs.", role_size::kSmall, palette.muted);
    }
    return;
  }
  section_heading(fonts, "Figures for these inputs", palette.muted);
  const int columns = figure_columns(width);
  for_each_row(page.figures.size(), columns, [&](std::size_t first, std::size_t count) {
    // Passes a pointer to the row's first figure and its count, which relies on the figures lying
    // next to each other in memory.
    figure_row(fonts, &page.figures[first], static_cast<int>(count), columns, width, palette);
    vertical_gap(kFigureCardSpacing);
  });
}

void draw_cards(App& app, CapabilityPage& page, const Palette& palette, float width, PageRequests& requests) {
  // A copy, so the reading being drawn stays valid and unchanged even if app.reading is altered
  // during the frame.
  const std::optional<QuestionReading> reading = app.reading;
  // Taken out of App at once, so the form moves the keyboard focus in this frame only and does not
  // pull it back on later frames.
  const std::optional<std::string> focus_input = std::exchange(app.focus_input, std::nullopt);
  const float page_top = ImGui::GetCursorPosY();
  if (reading && reading_card_shown(app, page, *reading)) {
    {
      Card card(width, palette.card, palette.border);
      // False when the page shows one of the reading's alternatives instead of its main
      // capability.
      const bool own = shows(page, reading->capability.model, reading->capability.key);
      reading_view(app.fonts, page, palette, own, app.question_read, *reading, requests);
    }
    vertical_gap(gap::kCard);
  }
  {
    Card card(width, palette.card, palette.border);
    conditions_view(app.fonts, page, palette);
  }
  vertical_gap(gap::kCard);
  {
    Card card(width, palette.card, palette.border);
    form_view(app.fonts, page, palette, focus_input, requests);
  }
  vertical_gap(gap::kCard);
  if (page.result) {
    float answer_end = 0.0f;
    {
      Card card(width, palette.card, palette.border);
      // answer_view measures inside the card, so the margin is added to reach past the card's
      // padding.
      answer_end = answer_view(app.fonts, *page.result, palette) + Card::kMargin;
    }
    // The answer a question asked for, once it is on the page.
    if (app.answer_into_view && !page.busy) {
      bring_answer_into_view(page_top, answer_end);
      app.answer_into_view = false;
    }
    vertical_gap(gap::kCard);
    if (page.result->solved() && page.result->explanation) {
      {
        Card card(width, palette.card, palette.border);
        explanation_view(app.fonts, *page.result->explanation);
      }
      vertical_gap(gap::kCard);
    }
  }
  figures(app.fonts, page, palette, width);
}

}  // namespace

void explanation_view(const ui::FontSet& fonts, const std::string& explanation) {
  const ImVec2 at = ImGui::GetCursorPos();
  const float top = ImGui::GetCursorScreenPos().y;
  const float available = wrap_width();
  label(fonts, "What this means", role_size::kCardHeading, ImGui::GetColorU32(ImGuiCol_Text), FontFamily::Bold);
  label(fonts, explanation, role_size::kBody, ImGui::GetColorU32(ImGuiCol_Text));
  const ImVec2 end = ImGui::GetCursorPos();
  const float bottom = ImGui::GetCursorScreenPos().y;
  // The copy button at the right end of the heading, drawn once the text's end is known.
  ImGui::SetCursorPos(ImVec2(at.x + available - button_width("Copy"), at.y));
  ImGui::PushID("explanation");
  copy_button("Copy", explanation, "Copy the explanation", top, bottom);
  ImGui::PopID();
  // Puts the cursor back below the text; otherwise the next item would start next to the heading.
  ImGui::SetCursorPos(end);
}

void figure_row(const ui::FontSet& fonts, const PageFigure* figures, int count, int columns, float width,
                const Palette& palette) {
  // The width follows the number of columns, not count, so a last row with fewer figures keeps the
  // same card width as the others.
  const float column = column_width(width, columns, kFigureCardSpacing);
  for (int i = 0; i < count; ++i) {
    if (i > 0) ImGui::SameLine(0.0f, kFigureCardSpacing);
    // The group turns the whole card into one item, which lets SameLine place the next card beside
    // it.
    ImGui::BeginGroup();
    {
      Card card(column, palette.card, palette.border);
      figure_view(fonts, figures[i], palette);
    }
    ImGui::EndGroup();
  }
}

void capability_page_view(App& app, CapabilityPage& page, const Palette& palette, float width) {
  PageRequests requests;
  draw_cards(app, page, palette, width, requests);
  // The example goes back into the form before the computation starts, so a reset also computes,
  // and does so with the restored inputs.
  if (requests.reset) restore_example(page.form);
  if (requests.compute || requests.reset) start_compute(app);
  if (requests.reading) open_reading(app, requests.reading->model, requests.reading->key);
}

void closest_card(App& app, const Palette& palette, float width) {
  if (!app.closest) return;
  PageRequests requests;
  const ClosestCapabilities closest = *app.closest;
  {
    Card card(width, palette.card, palette.border);
    closest_view(app.fonts, app.question_read, palette, closest, requests);
  }
  vertical_gap(gap::kCard);
  if (requests.closest) {
    // Dropped before the chosen capability opens, so the card is gone from the next frame on.
    app.closest.reset();
    open_capability(app, requests.closest->model, requests.closest->key, true);
  }
}
