#include "shell/theme.h"

#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace {

constexpr Rgba kDarkAccent{255, 92, 147};
constexpr Rgba kLightAccent{224, 48, 111};
// A blue far from the accent, which fills Compute and the home button: an outline in the
// accent would read as part of the button.
constexpr Rgba kDarkFocus{110, 178, 255};
constexpr Rgba kLightFocus{0, 96, 204};

ThemePalette make_palette(bool dark) {
  if (dark) {
    return {kDarkAccent,         {48, 46, 59},       {232, 230, 239}, {29, 28, 37}, {18, 17, 23}, {23, 22, 29},
            {20, 19, 26},        scaled_colour(kDarkAccent, 0.45f), kDarkFocus};
  }
  return {kLightAccent,      {224, 222, 232},    {29, 27, 38}, {255, 255, 255}, {245, 244, 248}, {238, 236, 243},
          {250, 249, 252},   scaled_colour(kLightAccent, 0.25f), kLightFocus};
}

ImVec4 straight(Rgba c) { return ImVec4(c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f); }

ImVec4 tinted(Rgba c, float alpha) { return ImVec4(c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, alpha); }

// The toolkit blends with straight alpha; the selection colour is kept premultiplied.
ImVec4 unpremultiplied(Rgba c) {
  if (c.a == 0) return ImVec4(0, 0, 0, 0);
  const float a = c.a / 255.0f;
  return ImVec4(std::min(1.0f, c.r / 255.0f / a), std::min(1.0f, c.g / 255.0f / a), std::min(1.0f, c.b / 255.0f / a), a);
}

}  // namespace

Rgba scaled_colour(Rgba colour, float factor) {
  auto scale = [factor](std::uint8_t c) {
    float v = static_cast<float>(c) * factor + 0.5f;
    return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 255.0f));
  };
  return {scale(colour.r), scale(colour.g), scale(colour.b), scale(colour.a)};
}

const ThemePalette& theme_palette(bool dark) {
  static const ThemePalette kDark = make_palette(true);
  static const ThemePalette kLight = make_palette(false);
  return dark ? kDark : kLight;
}

float text_size(TextStyle style) {
  switch (style) {
    case TextStyle::Heading: return 22.0f;
    case TextStyle::Body: return 14.5f;
    case TextStyle::Button: return 14.0f;
    case TextStyle::Small: return 12.0f;
    case TextStyle::Monospace: return 14.0f;
  }
  return 14.5f;
}

bool style_is_dark(const ImGuiStyle& style) {
  const ImVec4& bg = style.Colors[ImGuiCol_WindowBg];
  return 0.2126f * bg.x + 0.7152f * bg.y + 0.0722f * bg.z < 0.5f;
}

void apply_theme(ImGuiStyle& style, bool dark) {
  if (dark) {
    ImGui::StyleColorsDark(&style);
  } else {
    ImGui::StyleColorsLight(&style);
  }
  const ThemePalette& p = theme_palette(dark);
  // Each colour of the palette, as it is or as a wash of it, and the toolkit's slots it fills.
  auto fill = [&style](ImVec4 colour, std::initializer_list<ImGuiCol> slots) {
    for (ImGuiCol slot : slots) style.Colors[slot] = colour;
  };
  fill(straight(p.text), {ImGuiCol_Text});
  fill(straight(p.border), {ImGuiCol_Border});
  fill(straight(p.panel), {ImGuiCol_MenuBarBg, ImGuiCol_TitleBg, ImGuiCol_TitleBgActive, ImGuiCol_TitleBgCollapsed});
  fill(straight(p.extreme), {ImGuiCol_FrameBg, ImGuiCol_FrameBgHovered, ImGuiCol_FrameBgActive, ImGuiCol_ScrollbarBg});
  fill(straight(p.faint), {ImGuiCol_TableRowBgAlt});
  // The selected line of a list, as the selection of text.
  fill(unpremultiplied(p.selection), {ImGuiCol_TextSelectedBg, ImGuiCol_Header});
  // Plain buttons on the window's own fill, outlined, tinted with the accent under the
  // pointer; and no other trace of the toolkit's stock blue (title bars, grips, sliders).
  fill(straight(p.window), {ImGuiCol_WindowBg, ImGuiCol_Button});
  fill(straight(p.focus), {ImGuiCol_NavHighlight});
  fill(straight(p.accent), {ImGuiCol_CheckMark, ImGuiCol_ResizeGripActive,
                            ImGuiCol_SeparatorActive, ImGuiCol_SliderGrab, ImGuiCol_SliderGrabActive});
  // A faint wash of the accent under a hovered or pressed line or button: the toolkit's
  // saturated blue left the accent-coloured capability titles of the lists unreadable.
  fill(tinted(p.accent, 0.14f), {ImGuiCol_HeaderHovered, ImGuiCol_ButtonHovered});
  fill(tinted(p.accent, 0.24f), {ImGuiCol_HeaderActive, ImGuiCol_ButtonActive});
  fill(tinted(p.accent, 0.5f), {ImGuiCol_ResizeGripHovered, ImGuiCol_SeparatorHovered});
  fill(tinted(p.border, 0.0f), {ImGuiCol_ResizeGrip});
  style.FrameBorderSize = 1.0f;
  style.FrameRounding = kWidgetRounding;
  style.GrabRounding = kWidgetRounding;
  style.WindowRounding = kWindowRounding;
  apply_text_sizes(style);
}

void apply_text_sizes(ImGuiStyle& style) {
  style.ItemSpacing = ImVec2(8.0f, 7.0f);
  style.FramePadding = ImVec2(10.0f, interactive_padding(5.0f, text_size(TextStyle::Body)));
}

float interactive_padding(float padding, float font_size) {
  // Text is rastered at whole pixels: the body text's line is ceil(14.5) = 15 high.
  return std::max(padding, (kInteractiveHeight - std::ceil(font_size)) / 2.0f);
}
