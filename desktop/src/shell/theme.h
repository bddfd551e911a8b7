#pragma once
// The window's two themes: their colours, and the text sizes and spacing both share.
#include <cstdint>

struct ImGuiStyle;

struct Rgba {
  std::uint8_t r, g, b, a = 255;
  bool operator==(const Rgba&) const = default;
};

struct ThemePalette {
  Rgba accent;
  Rgba border;      // static and idle widgets
  Rgba text;        // labels and idle widgets
  Rgba window;      // window background
  Rgba panel;       // panel background
  Rgba faint;       // striped grid rows
  Rgba extreme;     // text edit fields, scroll bars
  Rgba selection;   // premultiplied
  Rgba focus;       // the outline of the control the keyboard is on: no fill of the window's has it
};

const ThemePalette& theme_palette(bool dark);

// The colour with every channel, alpha included, scaled and rounded (premultiplied).
Rgba scaled_colour(Rgba colour, float factor);

// The window's text styles, in points.
enum class TextStyle { Heading, Body, Button, Small, Monospace };
float text_size(TextStyle style);
inline constexpr float kInteractiveHeight = 26.0f;
inline constexpr float kWidgetRounding = 6.0f;
inline constexpr float kWindowRounding = 10.0f;

// Whether the style in use is a dark one (its window background is darker than mid grey).
bool style_is_dark(const ImGuiStyle& style);

// The toolkit's default style of that theme with the palette, borders and roundings.
void apply_theme(ImGuiStyle& style, bool dark);
// Spacing between items and padding inside buttons, buttons and boxes at least the
// interactive height tall.
void apply_text_sizes(ImGuiStyle& style);
// The vertical padding that makes a widget of this text size at least the interactive
// height tall, and never less than `padding`.
float interactive_padding(float padding, float font_size);
