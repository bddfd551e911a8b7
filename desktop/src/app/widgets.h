#pragma once
// The window's small drawing helpers over the toolkit layer: text in a family and size,
// cards, the text sizes of each role and the page's vertical spaces.
#include <string_view>

#include <imgui.h>

#include "ui/font_set.h"

namespace role_size {
inline constexpr float kPageTitle = 24.0f;
inline constexpr float kModelTitle = 26.0f;
inline constexpr float kCardHeading = 17.0f;
inline constexpr float kValue = 19.0f;
inline constexpr float kFigureTitle = 15.0f;
inline constexpr float kSmallHeading = 11.5f;
inline constexpr float kBody = 14.5f;
inline constexpr float kSmall = 12.5f;
inline constexpr float kList = 13.5f;
inline constexpr float kHomeButton = 19.0f;
}  // namespace role_size

// The page's vertical spaces, in points, from the smallest: between the value boxes of an
// answer and under a topic's name; between the blocks of a card; between the sections of a
// card, of the overview and of the side panel; between the cards of a page.
namespace gap {
inline constexpr float kTight = 2.0f;
inline constexpr float kBlock = 4.0f;
inline constexpr float kSection = 6.0f;
inline constexpr float kCard = 10.0f;
}  // namespace gap

// Empty space of that height, in points, where the cursor stands.
void vertical_gap(float points);

// The padding inside a text box of the current font: `padding`, with the vertical part grown
// where the font is too small to make the box the interactive height.
ImVec2 text_box_padding(ImVec2 padding);
// The padding of the question and search boxes.
inline const ImVec2 kTextBoxPadding{8.0f, 5.0f};

// The width of a button of this text in the current font and style.
float button_width(const char* text);

// Makes the family at `size` the toolkit's current font until the end of the scope.
class ScopedFont {
 public:
  ScopedFont(const ui::FontSet& fonts, FontFamily family, float size);
  ~ScopedFont();
  ScopedFont(const ScopedFont&) = delete;
  ScopedFont& operator=(const ScopedFont&) = delete;

 private:
  bool pushed_ = false;
};

// A key pressed this frame (not repeated), by its scancode.
bool key_pressed(int scancode);
// Removes a press of this frame (not repeated) from the input, so no widget sees it; true
// when there was one.
bool consume_press(int scancode);
// Enter, on the main keys or the keypad, pressed this frame (not repeated).
bool enter_pressed();

// The width text wraps at from the cursor: the pushed wrap position, else the region's.
float wrap_width();

// A selectable line whose text wraps at the wrap width instead of being cut.
bool wrapped_selectable(const char* id, std::string_view text, bool selected, ImU32 colour);

// A label wrapped at the available width.
void label(const ui::FontSet& fonts, std::string_view text, float size, ImU32 colour,
           FontFamily family = FontFamily::Proportional);

// An opaque rounded rectangle under everything drawn after it in the frame, in a window
// that draws no background of its own: its body is cleared underneath (see fill_backdrop),
// only its corners drawn. Anywhere else, or translucent, it is drawn as usual.
void fill_rounded(ImDrawList* list, ImVec2 min, ImVec2 max, ImU32 fill, float rounding);

// A card as wide as `width`: filled, outlined (unless `border` is 0), rounded, with an inner
// margin; 16 and 10 for the page's cards, smaller for the shaded boxes inside them. The
// contents are drawn between begin and end, in a group whose wrap width is the inner width.
class Card {
 public:
  Card(float width, ImU32 fill, ImU32 border, ImVec2 margin = ImVec2(kMargin, kMargin), float rounding = kRounding);
  ~Card();
  Card(const Card&) = delete;
  Card& operator=(const Card&) = delete;
  float inner_width() const { return width_ - 2.0f * margin_.x; }

  static constexpr float kMargin = 16.0f;
  static constexpr float kRounding = 10.0f;
  static constexpr float kShadedRounding = 8.0f;

 private:
  ImDrawListSplitter splitter_;
  ImVec2 origin_;
  ImVec2 margin_;
  float width_, rounding_;
  ImU32 fill_, border_;
};
