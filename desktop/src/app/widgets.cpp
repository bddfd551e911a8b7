/*
 * Wraps the toolkit's input, font, text and drawing calls for the views, which call these helpers
 * anew each frame. The key helpers read the toolkit's key state, and one of them can erase a press
 * so that later readers miss it. Cards record their contents first and put the fill beneath them
 * when they close, because the height is known only then. Whether that fill is cleared under the
 * frame or drawn in the list depends on a shared count of open cards and on the window's flags.
 */
#include "app/widgets.h"

#include <SDL_scancode.h>

#include <algorithm>
#include <cfloat>
#include <string>

#include <imgui_internal.h>

#include "shell/gui_shell.h"
#include "shell/theme.h"
#include "ui/region.h"
#include "ui/rich_label.h"

bool key_pressed(int scancode) { return ImGui::IsKeyPressed(scancode, false); }

bool consume_press(int scancode) {
  ImGuiIO& io = ImGui::GetIO();
  if (!key_pressed(scancode)) return false;
  // A press counts while its duration is exactly zero, so -1, the toolkit's mark for a key that is
  // up, hides it from every later check in the frame. Callers must therefore run before the
  // widgets that would react.
  io.KeysDown[scancode] = false;
  io.KeysDownDuration[scancode] = -1.0f;
  return true;
}

bool enter_pressed() { return key_pressed(SDL_SCANCODE_RETURN) || key_pressed(SDL_SCANCODE_KP_ENTER); }

ScopedFont::ScopedFont(const ui::FontSet& fonts, FontFamily family, float size) {
  ImFont* font = fonts.font(family, size);
  if (font == nullptr) return;
  // The toolkit takes the current size from the font's scale when it is pushed.
  const float scale = font->Scale;
  // Size 19 at 2 pixels per point on a font built at 32 gives 38 / 32 = 1.1875. The old scale
  // returns right after the push, as the font object may serve other sizes.
  font->Scale = size * fonts.pixels_per_point() / font->FontSize;
  ImGui::PushFont(font);
  font->Scale = scale;
  pushed_ = true;
}

// Without the flag, a font that was not found would make this pop one pushed by someone else.
ScopedFont::~ScopedFont() {
  if (pushed_) ImGui::PopFont();
}

void vertical_gap(float points) { ImGui::Dummy(ImVec2(0.0f, points)); }

ImVec2 text_box_padding(ImVec2 padding) { return ImVec2(padding.x, interactive_padding(padding.y, ImGui::GetFontSize())); }

// Counts every character it is given, so a label's "##" part must be left off.
float button_width(const char* text) { return ImGui::CalcTextSize(text).x + 2.0f * ImGui::GetStyle().FramePadding.x; }

float wrap_width() { return ui::available_width(); }

// Selectable cannot wrap its label, so it gets only the measured height and the text is drawn over
// it. Any part of `id` before "##" would show underneath.
bool wrapped_selectable(const char* id, std::string_view text, bool selected, ImU32 colour) {
  const float width = wrap_width();
  ImFont* font = ImGui::GetFont();
  const float size = ImGui::GetFontSize();
  const char* begin = text.data();
  const char* end = begin + text.size();
  const ImVec2 extent = font->CalcTextSizeA(size, FLT_MAX, width, begin, end);
  const ImVec2 origin = ImGui::GetCursorScreenPos();
  const bool clicked = ImGui::Selectable(id, selected, 0, ImVec2(width, extent.y));
  ImGui::GetWindowDrawList()->AddText(font, size, ImVec2(origin.x, origin.y), colour, begin, end, width);
  return clicked;
}

void label(const ui::FontSet& fonts, std::string_view text, float size, ImU32 colour, FontFamily family) {
  const ui::TextSection section{std::string(text), size, colour, ui::VerticalAlign::Center, family};
  const float width = wrap_width();
  ui::rich_label(fonts, std::span(&section, 1), width > 1.0f ? width : 1.0f);
}

namespace {

// Cards constructed and not yet destroyed; zero after a card's own decrement means it was the
// outermost.
int g_open_cards = 0;  // window thread only

// True when nothing of the current window is drawn beneath its contents, so a fill cleared
// under the whole frame shows there.
bool window_without_background() {
  const ImGuiWindow* window = ImGui::GetCurrentWindow();
  return (window->Flags & ImGuiWindowFlags_NoBackground) && (window->RootWindow->Flags & ImGuiWindowFlags_NoBackground);
}

}  // namespace

void fill_rounded(ImDrawList* list, ImVec2 min, ImVec2 max, ImU32 fill, float rounding) {
  // Half the shorter side is the limit: a box 100 by 12 with rounding 10 gets 6.
  const float r = std::min({rounding, (max.x - min.x) / 2.0f, (max.y - min.y) / 2.0f});
  if ((fill >> IM_COL32_A_SHIFT) != 0xFF || r <= 0.0f || !window_without_background()) {
    list->AddRectFilled(min, max, fill, rounding);
    return;
  }
  const ImVec2 clip_min = list->GetClipRectMin(), clip_max = list->GetClipRectMax();
  // Three bands leave the corners free: for 100 by 60 with radius 10, a middle of 100 by 40, then
  // strips of 80 by 10 above and below.
  fill_backdrop(ImVec2(min.x, min.y + r), ImVec2(max.x, max.y - r), clip_min, clip_max, fill);
  fill_backdrop(ImVec2(min.x + r, min.y), ImVec2(max.x - r, min.y + r), clip_min, clip_max, fill);
  fill_backdrop(ImVec2(min.x + r, max.y - r), ImVec2(max.x - r, max.y), clip_min, clip_max, fill);
  // The four corners as quarter discs; their straight edges meet the cleared fill.
  const ImVec2 centres[] = {{min.x + r, min.y + r}, {max.x - r, min.y + r}, {max.x - r, max.y - r}, {min.x + r, max.y - r}};
  for (int i = 0; i < 4; ++i) {
    // With y pointing down, the angles start at the top left and go clockwise, so the order of
    // `centres` must match.
    const float start = IM_PI * (1.0f + 0.5f * static_cast<float>(i));
    list->PathLineTo(centres[i]);
    list->PathArcTo(centres[i], r, start, start + IM_PI / 2.0f);
    list->PathFillConvex(fill);
  }
}

Card::Card(float width, ImU32 fill, ImU32 border, ImVec2 margin, float rounding)
    : margin_(margin), width_(width), rounding_(rounding), fill_(fill), border_(border) {
  ++g_open_cards;
  ImDrawList* list = ImGui::GetWindowDrawList();
  // Contents go to channel 1, leaving channel 0 for the fill that the destructor adds beneath
  // them.
  splitter_.Split(list, 2);
  splitter_.SetCurrentChannel(list, 1);
  origin_ = ImGui::GetCursorScreenPos();
  ImGui::SetCursorScreenPos(ImVec2(origin_.x + margin_.x, origin_.y + margin_.y));
  ImGui::BeginGroup();
  // The wrap position is relative to the window, scroll included: origin 120, width 400, margin 16
  // and a window at 100, unscrolled, give 404.
  ImGui::PushTextWrapPos(origin_.x + width_ - margin_.x - ImGui::GetWindowPos().x + ImGui::GetScrollX());
  ImGui::PushItemWidth(inner_width());
  // An empty card still has its inner width.
  ImGui::Dummy(ImVec2(inner_width(), 0.0f));
}

Card::~Card() {
  ImGui::PopItemWidth();
  ImGui::PopTextWrapPos();
  ImGui::EndGroup();
  ImDrawList* list = ImGui::GetWindowDrawList();
  // The last item here is the group just ended, so its lower edge is where the contents stopped.
  const float bottom = ImGui::GetItemRectMax().y + margin_.y;
  const ImVec2 max(origin_.x + width_, bottom);
  splitter_.SetCurrentChannel(list, 0);
  // A card inside another is drawn over the outer one's fill, which is cleared only once
  // the outer card ends: its own fill is drawn.
  if (--g_open_cards == 0) {
    fill_rounded(list, origin_, max, fill_, rounding_);
  } else {
    list->AddRectFilled(origin_, max, fill_, rounding_);
  }
  if (border_ != 0) list->AddRect(origin_, max, border_, rounding_, 0, 1.0f);
  splitter_.Merge(list);
  // The group covered only the contents; a dummy from the card's origin makes the layout count the
  // margins too.
  ImGui::SetCursorScreenPos(origin_);
  ImGui::Dummy(ImVec2(width_, bottom - origin_.y));
}
