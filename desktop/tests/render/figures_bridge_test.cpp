/*
 * Drives figures from an engine's JSON answer, or from a solved request, to straight RGBA pixels.
 * Hand-built figures test the drawing of far coordinates, the grey swap for the dark theme and the
 * reading of damaged answers. The last test goes the whole way instead: a form is built and
 * solved, its request yields figures, and these are recoloured and drawn again. Pixel tests use
 * scale 1, where image positions equal the figure's own coordinates.
 */
#include "render/figures_bridge.h"

#include <gtest/gtest.h>

#include <map>

#include "compute/compute_bridge.h"
#include "data/catalog.h"
#include "render/figure_attributes.h"

namespace figures_bridge_test {

// A figure in the engine's frame: 520 x 340 with the style sheet's text colours.
std::string figure(const std::string& body) {
  // The root size fixes the image size: scale 1 gives 520 x 340, scale 2 gives 1040 x 680. The
  // body is inserted unescaped, so it must be well-formed markup.
  return "<svg class=\"mkp\" viewBox=\"0 0 520 340\" xmlns=\"http://www.w3.org/2000/svg\" width=\"520\" "
         "height=\"340\"><style>.mkp-t{fill:#55525f}.mkp-a{stroke:#4a4756}.mkp-g{stroke:#8a8794}</style>" +
         body + "</svg>";
}

// Rows are stored top down with four bytes a pixel, alpha last: (1, 170) in a 520 wide image is
// byte (170 * 520 + 1) * 4 + 3 = 353607. There is no range check, so the callers compare the image
// size first.
std::uint8_t alpha_at(const FigureImage& image, std::uint32_t x, std::uint32_t y) {
  return image.pixels[(static_cast<std::size_t>(y) * image.width + x) * 4 + 3];
}

TEST(RenderFigure, FarCoordinatesDrawWithinTheFrame) {
  for (const char* far : {"1e9", "1e15", "-1e15"}) {
    const std::string f = std::string(far);
    const std::string svg = figure("<path d=\"M0,170 L" + f + ",170\" stroke=\"#000\" stroke-width=\"4\"/>"
                                   "<rect x=\"" + f + "\" y=\"10\" width=\"" + f + "\" height=\"" + f + "\"/>"
                                   "<circle cx=\"" + f + "\" cy=\"" + f + "\" r=\"" + f + "\"/>"
                                   "<polyline points=\"10,10 " + f + ",10\" stroke=\"#000\"/>");
    // The bounded text is checked by itself, because a correct picture would not show whether a
    // far number was still in it.
    const std::string bounded = bound_geometry(svg);
    EXPECT_EQ(bounded.find(far), std::string::npos) << bounded;
    std::shared_ptr<const FigureImage> image = render_figure(svg, false, 1.0f);
    ASSERT_TRUE(image) << far;
    EXPECT_EQ(image->width, 520u);
    EXPECT_EQ(image->height, 340u);
    // With -1e15 the line runs left from x = 0 and out of the frame, so only the positive values
    // must leave ink at columns 1 and 519.
    if (far[0] != '-') {
      EXPECT_GT(alpha_at(*image, 1, 170), 0) << far;
      EXPECT_GT(alpha_at(*image, 519, 170), 0) << "the line reaches the frame's edge";
    }
  }
}

TEST(RenderFigure, DarkSwapsTheGreysLightKeepsThem) {
  const std::string svg = figure("<text class=\"mkp-t\" x=\"10\" y=\"40\" font-size=\"40\">Wg</text>");
  std::shared_ptr<const FigureImage> light = render_figure(svg, false, 1.0f);
  std::shared_ptr<const FigureImage> dark = render_figure(svg, true, 1.0f);
  ASSERT_TRUE(light && dark);
  EXPECT_NE(light->pixels, dark->pixels);
  // The brightest ink of the text: the dark theme's grey is lighter.
  auto brightest = [](const FigureImage& image) {
    int best = 0;
    for (std::size_t i = 0; i < image.pixels.size(); i += 4) {
      // Only opaque pixels count, since rounding at soft glyph edges can shift the colour. Red
      // alone tells the greys apart: 0x55 from #55525f and 0xc4 from #c4c1cf.
      if (image.pixels[i + 3] == 255) best = std::max(best, int{image.pixels[i]});
    }
    return best;
  };
  EXPECT_EQ(brightest(*light), 0x55);
  EXPECT_EQ(brightest(*dark), 0xc4);
}

TEST(FiguresAnswer, EveryElementIsListedDrawnOrNot) {
  // Empty text, an object in place of a list, and a list followed by stray text each give no
  // figures at all.
  EXPECT_TRUE(read_figures_answer("", false, 1.0f).empty());
  EXPECT_TRUE(read_figures_answer(R"({"svg":"x"})", false, 1.0f).empty());
  EXPECT_TRUE(read_figures_answer("[] x", false, 1.0f).empty());
  // The figure text holds quotes; write it as JSON.
  std::string escaped;
  // Escaping the quotes is enough, as the frame holds no backslash or control character.
  for (char c : figure("")) escaped += c == '"' ? std::string("\\\"") : std::string(1, c);
  const std::string good = R"([{"slug":"a","title":"A","caption":"c","svg":")" + escaped +
                           R"("},{"slug":"b","svg":""},{"slug":"c","svg":"<svg"},{"svg":5},7])";
  std::vector<ShownFigure> figures = read_figures_answer(good, false, 2.0f);
  // Even the bare 7 keeps its place as an empty figure, so positions match the answer's elements.
  ASSERT_EQ(figures.size(), 5u);
  EXPECT_EQ(figures[0].slug, "a");
  EXPECT_EQ(figures[0].title, "A");
  EXPECT_EQ(figures[0].caption, "c");
  ASSERT_TRUE(figures[0].image);
  EXPECT_EQ(figures[0].image->width, 1040u);
  EXPECT_EQ(figures[0].image->height, 680u);
  EXPECT_FALSE(figures[1].image);  // empty
  EXPECT_FALSE(figures[2].image);  // not XML
  EXPECT_EQ(figures[3].svg, "");   // not a string
  EXPECT_FALSE(figures[3].image);
  EXPECT_EQ(figures[4].slug, "");
}

// The figures of every worked example, one solve and figure request per capability on
// this thread, as the compute worker makes them.
std::map<std::string, std::vector<ShownFigure>> figures_of_every_example() {
  std::map<std::string, std::vector<ShownFigure>> out;
  for (const CapabilityEntry* entry : listed_capabilities(*catalog_model("mechanical_engineering"))) {
    ComputeAnswer answer = compute_request(BUILTIN_MODELS[0], *build_form(entry->key));
    // An unsolved example is left out silently here; the count at the end of the test below guards
    // against too many of these.
    if (!answer.result.solved()) continue;
    out[entry->key] = figures_request(BUILTIN_MODELS[0].model, answer.request, false, 1.0f);
  }
  return out;
}

TEST(FiguresRequest, EveryFigureOfEveryExampleIsDrawnAndEveryKindTakesTheDarkGreys) {
  std::size_t seen = 0;
  for (const auto& [key, figures] : figures_of_every_example()) {
    for (const ShownFigure& figure : figures) {
      EXPECT_TRUE(figure.image) << key << "#" << figure.slug;
      const std::string dark = dark_greys(figure.svg);
      for (const char* grey : {"#55525f", "#4a4756", "#06553a", "#8a8794"}) EXPECT_EQ(dark.find(grey), std::string::npos);
      // The greys must be gone and the text must have changed. Without this second check, a figure
      // that never used them would pass.
      EXPECT_NE(dark, figure.svg) << key << "#" << figure.slug << " has none of the greys";
      EXPECT_TRUE(render_figure(figure.svg, true, 1.0f)) << key << "#" << figure.slug;
      ++seen;
    }
  }
  EXPECT_GE(seen, BUILTIN_MODELS[0].model().procedures.size());  // every worked example has a figure
}

}  // namespace figures_bridge_test
