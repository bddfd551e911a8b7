/*
 * Tests the SVG rasterizer and the fontconfig setup it draws text with. Small figures sharing one
 * style sheet are rasterized, and the tests then read single pixels, the columns that hold ink, or
 * the summed alpha. The font test queries fontconfig directly, while the text test confirms the
 * same choice of faces from the drawn pixels. Drawing defaults to scale 2, so image positions are
 * twice the figure's coordinates.
 */
#include "render/svg_render.h"

#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace svg_render_test {

// The figures' style sheet rules this test leans on: colours with alpha, a monospace
// class and a bold (weight 600) class.
const std::string kStyle =
    ".mkp-g{stroke:#8a879455;stroke-width:1}.mkp-t{fill:#85828f;font-family:ui-monospace,Menlo,Consolas,monospace;"
    "font-size:14px}.mkp-l{fill:#7f7c8a;font-size:15px;font-weight:600}.mkp-b{fill:#e0306f99}";

// The viewBox equals the width and height, so one user unit is one pixel at scale 1. The root's
// font settings apply wherever a text sets none of its own.
std::string figure(const std::string& body, int width = 260, int height = 170) {
  return "<svg class=\"mkp\" viewBox=\"0 0 " + std::to_string(width) + " " + std::to_string(height) +
         "\" xmlns=\"http://www.w3.org/2000/svg\" font-family=\"system-ui, sans-serif\" font-size=\"12\" width=\"" +
         std::to_string(width) + "\" height=\"" + std::to_string(height) + "\"><style>" + kStyle + "</style>" + body +
         "</svg>";
}

// The pointer leads into the image's own buffer, so the image must outlive it. Position (x, y)
// must lie inside the image, as nothing checks it here.
const std::uint8_t* pixel(const FigureImage& image, std::uint32_t x, std::uint32_t y) {
  return &image.pixels[(static_cast<std::size_t>(y) * image.width + x) * 4];
}

// Columns [first, last] holding any ink, or {-1, -1}.
std::pair<int, int> ink_columns(const FigureImage& image) {
  int first = -1, last = -1;
  for (std::uint32_t y = 0; y < image.height; ++y) {
    for (std::uint32_t x = 0; x < image.width; ++x) {
      // Alpha alone decides, so the faintest soft edge of a glyph counts as ink.
      if (pixel(image, x, y)[3] == 0) continue;
      // The scan goes row by row, so a later row may still hold ink further left; -1 marks that
      // nothing was found yet.
      if (first < 0 || static_cast<int>(x) < first) first = static_cast<int>(x);
      if (static_cast<int>(x) > last) last = static_cast<int>(x);
    }
  }
  return {first, last};
}

// Summing alpha weighs soft edges by their coverage, which makes the total a measure of how heavy
// a text looks.
std::size_t ink(const FigureImage& image) {
  std::size_t sum = 0;
  for (std::size_t i = 3; i < image.pixels.size(); i += 4) sum += image.pixels[i];
  return sum;
}

// A fatal assertion cannot be used in a function that returns a value, so a failed drawing is
// recorded and a default image returned. A test that reads pixels therefore asserts the size
// first.
FigureImage draw(const std::string& svg, float scale = 2.0f) {
  auto image = rasterize_svg(svg, scale);
  EXPECT_TRUE(image.has_value()) << svg;
  return image.value_or(FigureImage{});
}

// Returns the full name of the best matching face, such as "DejaVu Sans Bold", not just its
// family; the result is empty when there is no match.
std::string family_of(FcConfig* config, const char* family, int weight = FC_WEIGHT_REGULAR) {
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
  FcPatternAddInteger(pattern, FC_WEIGHT, weight);
  // Both substitutions must run before the match: the first applies the configuration's rules, the
  // second fills in the properties still unset.
  FcConfigSubstitute(config, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result;
  FcPattern* match = FcFontMatch(config, pattern, &result);
  std::string name;
  FcChar8* value = nullptr;
  // The string belongs to the matched pattern, so it is copied before that pattern is destroyed.
  if (match && FcPatternGetString(match, FC_FULLNAME, 0, &value) == FcResultMatch) name = reinterpret_cast<char*>(value);
  if (match) FcPatternDestroy(match);
  FcPatternDestroy(pattern);
  return name;
}

TEST(SvgFonts, OnlyTheEmbeddedSansFacesAndTheirGenericFamilies) {
  const SvgOptions& options = svg_options();
  ASSERT_NE(options.fonts, nullptr);
  // Repeated calls must give the same object, and its configuration must also be fontconfig's
  // current one for the whole process.
  EXPECT_EQ(&svg_options(), &options);
  EXPECT_EQ(FcConfigGetCurrent(), options.fonts);
  EXPECT_STREQ(options.default_family, "DejaVu Sans");

  FcFontSet* system = FcConfigGetFonts(options.fonts, FcSetSystem);
  EXPECT_TRUE(system == nullptr || system->nfont == 0);
  FcFontSet* app = FcConfigGetFonts(options.fonts, FcSetApplication);
  ASSERT_NE(app, nullptr);
  std::set<std::string> names;
  for (int i = 0; i < app->nfont; ++i) {
    FcChar8* name = nullptr;
    FcChar8* file = nullptr;
    ASSERT_EQ(FcPatternGetString(app->fonts[i], FC_FULLNAME, 0, &name), FcResultMatch);
    ASSERT_EQ(FcPatternGetString(app->fonts[i], FC_FILE, 0, &file), FcResultMatch);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(file)).rfind("/proc/self/fd/", 0), 0u);  // memory, not disk
    names.insert(reinterpret_cast<char*>(name));
  }
  EXPECT_EQ(names, (std::set<std::string>{"DejaVu Sans", "DejaVu Sans Bold", "DejaVu Sans Mono"}));

  const std::pair<const char*, const char*> cases[] = {
      {"serif", "DejaVu Sans"},         {"sans-serif", "DejaVu Sans"}, {"monospace", "DejaVu Sans Mono"},
      {"Times New Roman", "DejaVu Sans"}, {"system-ui", "DejaVu Sans"},
  };
  for (const auto& [family, face] : cases) EXPECT_EQ(family_of(options.fonts, family), face) << family;
  // None of the three faces is semibold, so the match falls to the bold one.
  EXPECT_EQ(family_of(options.fonts, "sans-serif", FC_WEIGHT_SEMIBOLD), "DejaVu Sans Bold");
}

TEST(SvgRender, StyledFigureAtScaleTwoIsTwiceItsSize) {
  // At scale 2 the rectangle covers columns 20 to 100 and rows 20 to 80, so pixel (60, 50) lies
  // well inside, away from soft edges.
  const FigureImage image = draw(figure(
      "<rect class=\"mkp-b\" x=\"10\" y=\"10\" width=\"40\" height=\"30\"/>"
      "<line class=\"mkp-g\" x1=\"0\" y1=\"100\" x2=\"260\" y2=\"100\"/>"
      "<text class=\"mkp-t\" x=\"10\" y=\"70\">1234.5 mm</text>"
      "<text class=\"mkp-l\" x=\"10\" y=\"140\">Tip deflection</text>"));
  ASSERT_EQ(image.width, 520u);
  ASSERT_EQ(image.height, 340u);
  ASSERT_EQ(image.pixels.size(), 520u * 340u * 4u);

  // #e0306f at alpha 0x99, given back with straight alpha.
  const std::uint8_t* fill = pixel(image, 60, 50);
  // Colours may be off by one, because multiplying by alpha and dividing again rounds; the alpha
  // itself must be exact.
  EXPECT_NEAR(fill[0], 0xe0, 1);
  EXPECT_NEAR(fill[1], 0x30, 1);
  EXPECT_NEAR(fill[2], 0x6f, 1);
  EXPECT_EQ(fill[3], 0x99);
  const std::uint8_t* empty = pixel(image, 500, 20);
  EXPECT_EQ(empty[0] + empty[1] + empty[2] + empty[3], 0);
  // The grid line is #8a8794 at alpha 0x55.
  const std::uint8_t* grid = pixel(image, 300, 200);
  // The line of width 1 at y = 100 covers 99.5 to 100.5, which is rows 199 to 201 here, so row 200
  // is fully covered.
  EXPECT_NEAR(grid[0], 0x8a, 2);
  EXPECT_NEAR(grid[3], 0x55, 2);
}

TEST(SvgRender, TextUsesTheEmbeddedFaces) {
  const auto text = [](const std::string& attributes, const std::string& words) {
    return draw(figure("<text x=\"4\" y=\"40\" " + attributes + ">" + words + "</text>", 400, 60));
  };
  // serif is DejaVu Sans: the same pixels as sans-serif.
  const FigureImage serif = text("font-family=\"serif\" font-size=\"20\"", "Mohr circle");
  const FigureImage sans = text("font-family=\"sans-serif\" font-size=\"20\"", "Mohr circle");
  // Two blank images would also be equal, so ink is required before comparing them.
  ASSERT_GT(ink(sans), 0u);
  EXPECT_EQ(serif.pixels, sans.pixels);

  // The class asks for monospace at 14px: DejaVu Sans Mono advances 1233/2048 em a
  // character, so ten M span about 9.5 advances at scale 2; DejaVu Sans's M is far wider.
  const auto [mono_first, mono_last] = ink_columns(text("class=\"mkp-t\"", "MMMMMMMMMM"));
  const auto [sans_first, sans_last] = ink_columns(text("font-size=\"14\"", "MMMMMMMMMM"));
  // 2 * 14 * 1233 / 2048 is about 16.86 pixels, so the ten letters should span about 160, give or
  // take 8.4.
  const double advance = 2.0 * 14.0 * 1233.0 / 2048.0;
  EXPECT_NEAR(mono_last - mono_first, 9.5 * advance, 0.5 * advance);
  EXPECT_GT(sans_last - sans_first, 9 * advance * 1.3);

  // Weight 600 at 15px takes DejaVu Sans Bold: more ink than the book face.
  EXPECT_GT(ink(text("class=\"mkp-l\"", "Heading")), ink(text("font-size=\"15\"", "Heading")) * 6 / 5);
}

TEST(SvgRender, SizesAndRefusals) {
  EXPECT_EQ(draw(figure("", 520, 340), 2.0f).width, 1040u);
  EXPECT_EQ(draw(figure("", 520, 340), 1.0f).height, 340u);
  // The width is capped at 4096 pixels, though the figure asks for 10000.
  EXPECT_EQ(draw(figure("", 10000, 10), 1.0f).width, 4096u);
  // One unit at scale 0.1 would be a tenth of a pixel; each side is raised to one.
  const FigureImage tiny = draw(figure("", 1, 1), 0.1f);
  EXPECT_EQ(tiny.width, 1u);
  EXPECT_EQ(tiny.height, 1u);

  // Text that cannot be read as SVG gives no image, rather than an empty one.
  EXPECT_FALSE(rasterize_svg("", 2.0f).has_value());
  EXPECT_FALSE(rasterize_svg("<svg", 2.0f).has_value());
  EXPECT_FALSE(rasterize_svg("not xml at all", 2.0f).has_value());
}

}  // namespace svg_render_test
