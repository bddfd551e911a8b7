#pragma once
// The cards of a capability page and of a question's outcome. Each draws the content of one
// card into the current window every frame, reads the page and reports what the user asked
// for through the frame's requests; none changes the page's identity while it is drawn.
#include <optional>
#include <string>
#include <string_view>

#include <imgui.h>

#include "state/app.h"
#include "state/page_logic.h"
#include "state/palette.h"

// A small bold heading ("Holds when", "Figures for these inputs").
void section_heading(const ui::FontSet& fonts, std::string_view text, ImU32 colour);

// Model and topic, title, the formula in a shaded box, the purpose and the conditions.
void conditions_view(const ui::FontSet& fonts, const CapabilityPage& page, const Palette& palette);

// The outcome's caption and either the values with their copy buttons, phrase, assumptions
// and timing, or the engine's message. Gives where the first value (or the message) ends, as
// the window's cursor height.
float answer_view(const ui::FontSet& fonts, const ComputeResult& result, const Palette& palette);

// The input form: the quantity to find, one cell per input, Compute and Reset.
void form_view(const ui::FontSet& fonts, CapabilityPage& page, const Palette& palette,
               const std::optional<std::string>& focus_input, PageRequests& requests);

// What a question was read as on the page it opened, with its other readings as links.
void reading_view(const ui::FontSet& fonts, const CapabilityPage& page, const Palette& palette, bool own,
                  std::string_view question, const QuestionReading& reading, PageRequests& requests);

// A question that was not read as one capability: its message and the closest ones as links.
void closest_view(const ui::FontSet& fonts, std::string_view question, const Palette& palette,
                  const ClosestCapabilities& closest, PageRequests& requests);

// "What this means" with a button that copies the explanation, and the explanation.
void explanation_view(const ui::FontSet& fonts, const std::string& explanation);

// The figure cards of one row, one per column.
void figure_row(const ui::FontSet& fonts, const PageFigure* figures, int count, int columns, float width,
                const Palette& palette);
