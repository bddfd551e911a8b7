/*
 * Pins down what the launch values decide, the theme's colours and sizes, and the preparation of
 * the model and its question index. The launch cases pass plain values through chosen_theme and
 * plan_launch and compare the results. The theme cases check some palette entries against fixed
 * numbers, then apply each palette to an ImGuiStyle and read it back. The warm-up case compares
 * counts taken before and after, so the order of its steps matters: a count read later could hide
 * an extra build.
 */
#include "shell/launch.h"

#include <gtest/gtest.h>

#include <cmath>
#include <imgui.h>

#include "index/index_cache.h"
#include "lib/model.h"
#include "shell/theme.h"

namespace launch_test {

using Kind = LaunchPlan::Kind;
using Opt = std::optional<std::string>;

// The result has three states: true for dark, false for light, and nullopt for a missing or
// unknown value, so an unknown value is not mistaken for light. The match is case-sensitive.
TEST(Launch, ThemeValuesAreExact) {
  EXPECT_EQ(chosen_theme(Opt("dark")), true);
  EXPECT_EQ(chosen_theme(Opt("light")), false);
  EXPECT_EQ(chosen_theme(Opt("Dark")), std::nullopt);
  EXPECT_EQ(chosen_theme(Opt("--ask")), std::nullopt);
  EXPECT_EQ(chosen_theme(std::nullopt), std::nullopt);
}

// A question wins over open even when it is only blanks, and is passed on untrimmed. Otherwise
// open is split at its first slash: "mechanical_engineering/a/b" gives the key "a/b", and an empty
// key gives the model's overview. An unknown key is kept in the plan, while an unknown model falls
// back to Home.
TEST(Launch, AskWinsThenOpenOfTheBuiltInModel) {
  struct Case {
    Opt open, ask;
    Kind kind;
    std::string model, key, question;
  };
  const Case cases[] = {
      {std::nullopt, std::nullopt, Kind::Home, "", "", ""},
      {"mechanical_engineering/cantilever_point_load", std::nullopt, Kind::OpenCapability, "mechanical_engineering",
       "cantilever_point_load", ""},
      {"mechanical_engineering/no_such_key", std::nullopt, Kind::OpenCapability, "mechanical_engineering",
       "no_such_key", ""},
      {"mechanical_engineering/a/b", std::nullopt, Kind::OpenCapability, "mechanical_engineering", "a/b", ""},
      {"mechanical_engineering", std::nullopt, Kind::ModelOverview, "mechanical_engineering", "", ""},
      {"mechanical_engineering/", std::nullopt, Kind::ModelOverview, "mechanical_engineering", "", ""},
      {"chemistry/cantilever_point_load", std::nullopt, Kind::Home, "", "", ""},
      {"Mechanical_engineering", std::nullopt, Kind::Home, "", "", ""},
      {"", std::nullopt, Kind::Home, "", "", ""},
      {"mechanical_engineering/cantilever_point_load", "   ", Kind::Ask, "", "", "   "},
      {std::nullopt, " L = 2 m ", Kind::Ask, "", "", " L = 2 m "},
  };
  for (const Case& c : cases) {
    LaunchValues values;
    values.open = c.open;
    values.ask = c.ask;
    LaunchPlan plan = plan_launch(values);
    EXPECT_EQ(plan.kind, c.kind) << c.open.value_or("-") << " " << c.ask.value_or("-");
    EXPECT_EQ(plan.model, c.model);
    EXPECT_EQ(plan.key, c.key);
    EXPECT_EQ(plan.question, c.question);
  }
}

TEST(Theme, PalettesAndTheScaledSelection) {
  EXPECT_EQ(theme_palette(true).selection, (Rgba{115, 41, 66, 115}));
  EXPECT_EQ(theme_palette(false).selection, (Rgba{56, 12, 28, 64}));
  EXPECT_EQ(theme_palette(true).accent, (Rgba{255, 92, 147}));
  EXPECT_EQ(theme_palette(false).window, (Rgba{255, 255, 255}));
  // Channels are held at 255, where 255 x 2 would give 510, and alpha is scaled along with the
  // colours.
  EXPECT_EQ(scaled_colour(Rgba{255, 255, 255, 255}, 2.0f), (Rgba{255, 255, 255, 255}));
  EXPECT_EQ(scaled_colour(Rgba{1, 2, 3, 4}, 0.0f), (Rgba{0, 0, 0, 0}));
}

TEST(Theme, AppliedToAStyleWithTheSharedTextSizes) {
  for (bool dark : {true, false}) {
    // A new style for each theme starts from the toolkit's own colours, so an entry that
    // apply_theme left alone is not hidden by the previous palette.
    ImGuiStyle style;
    apply_theme(style, dark);
    const ThemePalette& p = theme_palette(dark);
    EXPECT_FLOAT_EQ(style.Colors[ImGuiCol_Text].x, p.text.r / 255.0f);
    EXPECT_FLOAT_EQ(style.Colors[ImGuiCol_WindowBg].z, p.window.b / 255.0f);
    EXPECT_FLOAT_EQ(style.Colors[ImGuiCol_TextSelectedBg].w, p.selection.a / 255.0f);
    EXPECT_FLOAT_EQ(style.FrameRounding, 6.0f);
    EXPECT_FLOAT_EQ(style.WindowRounding, 10.0f);
    EXPECT_FLOAT_EQ(style.FrameBorderSize, 1.0f);
    EXPECT_FLOAT_EQ(style.ItemSpacing.x, 8.0f);
    EXPECT_FLOAT_EQ(style.ItemSpacing.y, 7.0f);
    EXPECT_FLOAT_EQ(style.FramePadding.x, 10.0f);
    // Buttons and boxes of body text are the interactive height tall.
    EXPECT_FLOAT_EQ(std::ceil(text_size(TextStyle::Body)) + 2.0f * style.FramePadding.y, kInteractiveHeight);
    EXPECT_FLOAT_EQ(interactive_padding(8.0f, 14.5f), 8.0f);
    // Buttons and the selected line of a list in the theme's colours, not the toolkit's blue.
    EXPECT_FLOAT_EQ(style.Colors[ImGuiCol_Button].x, p.window.r / 255.0f);
    for (ImGuiCol c : {ImGuiCol_Button, ImGuiCol_ButtonHovered, ImGuiCol_ButtonActive, ImGuiCol_Header,
                       ImGuiCol_HeaderHovered, ImGuiCol_HeaderActive, ImGuiCol_TitleBgActive}) {
      const ImVec4& colour = style.Colors[c];
      // Blue has to exceed both red and green to count. The accent (255, 92, 147) passes: its blue
      // is well above its green but below its red.
      EXPECT_FALSE(colour.z > colour.x + 0.2f && colour.z > colour.y + 0.1f) << "blue colour " << c;
    }
    EXPECT_EQ(style_is_dark(style), dark);
  }
  EXPECT_FLOAT_EQ(text_size(TextStyle::Heading), 22.0f);
  EXPECT_FLOAT_EQ(text_size(TextStyle::Body), 14.5f);
  EXPECT_FLOAT_EQ(text_size(TextStyle::Small), 12.0f);
}

TEST(Launch, WarmUpBuildsTheModelAndTheSearchIndex) {
  warm_up();
  // the model's text is read once in the process, by the warm-up or before it
  EXPECT_EQ(me::model_load_count(), 1);
  // the model's question index is built: asking for it builds no other
  auto& indexes = mk::ask::question_index_cache();
  // Read before question_index is called, so that an index built by that call would show as
  // growth. Only the change counts, not how many indexes are cached.
  const std::size_t built = indexes.size();
  ASSERT_GE(built, 1u);
  const mk::ask::SharedIndex index = mk::ask::question_index(me::get_model());
  EXPECT_EQ(indexes.size(), built);
  // a second run finds both built
  warm_up();
  // This also covers the get_model call above, which has to reuse the loaded model.
  EXPECT_EQ(me::model_load_count(), 1);
  EXPECT_EQ(indexes.size(), built);
  EXPECT_EQ(mk::ask::question_index(me::get_model()), index);
}

}  // namespace launch_test
