/*
 * Checks the ImGui font families against the font faces they are merged from. A merged font does
 * not tell which face a glyph came from, so the tests read the faces with stb_truetype and use the
 * advance width as the mark of origin. The fixture gives each of its tests a new ImGui context
 * with a built atlas, while the fallback lists are checked without one.
 */
#include "shell/fonts.h"

#include <gtest/gtest.h>
#include <imgui.h>
#include <stb_truetype.h>

#include <cmath>
#include <optional>

namespace fonts_test {

constexpr float kSize = 20.0f;

FontSource face(FontKey key) { return FontSource{false, key}; }
const FontSource kDefault{true, FontKey::Sans};

// The comparison is exact, so order and repeats count: Bold must list sans twice before the
// default.
TEST(FontFamilies, FallbackListsPerFamily) {
  const FontSource sans = face(FontKey::Sans), serif = face(FontKey::Serif);
  const std::pair<FontFamily, std::vector<FontSource>> cases[] = {
      {FontFamily::Proportional, {sans, kDefault}},
      {FontFamily::Monospace, {face(FontKey::Mono), kDefault, sans}},
      {FontFamily::Bold, {face(FontKey::Bold), sans, sans, kDefault}},
      {FontFamily::Math, {serif, sans, kDefault}},
      {FontFamily::MathItalic, {face(FontKey::SerifItalic), serif, sans, kDefault}},
      {FontFamily::MathBold, {face(FontKey::SerifBold), serif, sans, kDefault}},
  };
  for (const auto& [family, fonts] : cases) EXPECT_EQ(family_fonts(family), fonts) << static_cast<int>(family);
}

// A face read directly, to know which glyphs it has and how wide they are.
class Face {
 public:
  // stb_truetype keeps a pointer to the font data and copies nothing, so the bytes must outlive
  // the Face.
  explicit Face(FontKey key) {
    const auto* data = reinterpret_cast<const unsigned char*>(font_bytes(key).data());
    stbtt_InitFont(&info_, data, stbtt_GetFontOffsetForIndex(data, 0));
  }
  // Glyph index 0 stands for a missing glyph.
  bool has(int codepoint) const { return stbtt_FindGlyphIndex(&info_, codepoint) != 0; }
  float advance(int codepoint) const {
    int advance = 0, bearing = 0;
    stbtt_GetCodepointHMetrics(&info_, codepoint, &advance, &bearing);
    // Turns font units into pixels at the size the atlas is built with. If ascent to descent spans
    // 2000 units, the scale is 20 / 2000 = 0.01 and an advance of 1000 units is 10 pixels.
    return static_cast<float>(advance) * stbtt_ScaleForPixelHeight(&info_, kSize);
  }

 private:
  stbtt_fontinfo info_{};
};

// The first codepoint the families carry that `pick` accepts.
template <typename Pick>
std::optional<int> find_codepoint(Pick pick) {
  // The ranges are pairs of first and last codepoint, both included, ended by a zero.
  for (const unsigned short* r = font_glyph_ranges(); r[0] != 0; r += 2) {
    for (int c = r[0]; c <= r[1]; ++c) {
      if (pick(c)) return c;
    }
  }
  return std::nullopt;
}

class InstalledFonts : public ::testing::Test {
 protected:
  void SetUp() override {
    context_ = ImGui::CreateContext();
    families_ = install_fonts(*ImGui::GetIO().Fonts, kSize);
    // Glyphs can be looked up only once the atlas is built; a failure here keeps the test body
    // from running.
    ASSERT_TRUE(ImGui::GetIO().Fonts->Build());
  }
  // The context owns the atlas, so the font pointers in families_ end with it.
  void TearDown() override { ImGui::DestroyContext(context_); }

  ImGuiContext* context_ = nullptr;
  FontFamilies families_;
};

TEST_F(InstalledFonts, MathItalicFallsBackToSerifThenSans) {
  const Face italic(FontKey::SerifItalic), serif(FontKey::Serif), sans(FontKey::Sans);
  const auto from_serif = find_codepoint([&](int c) {
    // The widths must differ by over half a pixel, or a glyph wrongly taken from sans could pass
    // the 0.01 check below.
    return !italic.has(c) && serif.has(c) && std::fabs(serif.advance(c) - sans.advance(c)) > 0.5f;
  });
  const auto from_sans = find_codepoint([&](int c) { return !italic.has(c) && !serif.has(c) && sans.has(c); });
  ASSERT_TRUE(from_serif && from_sans);

  // The lookup without fallback gives null for a missing glyph, where the plain one would give a
  // substitute.
  const ImFontGlyph* g1 = families_.math_it->FindGlyphNoFallback(static_cast<ImWchar>(*from_serif));
  const ImFontGlyph* g2 = families_.math_it->FindGlyphNoFallback(static_cast<ImWchar>(*from_sans));
  ASSERT_TRUE(g1 && g2);
  EXPECT_NEAR(g1->AdvanceX, serif.advance(*from_serif), 0.01f) << std::hex << *from_serif;
  EXPECT_NEAR(g2->AdvanceX, sans.advance(*from_sans), 0.01f) << std::hex << *from_sans;
  // Italic's own glyphs win over the fallbacks.
  EXPECT_NEAR(families_.math_it->FindGlyphNoFallback('f')->AdvanceX, italic.advance('f'), 0.01f);
}

TEST_F(InstalledFonts, EachFamilyDrawsWithItsOwnFaceFirst) {
  const std::pair<ImFont*, FontKey> cases[] = {
      {families_.proportional, FontKey::Sans}, {families_.monospace, FontKey::Mono},
      {families_.bold, FontKey::Bold},         {families_.math, FontKey::Serif},
      {families_.math_it, FontKey::SerifItalic}, {families_.math_bf, FontKey::SerifBold},
  };
  for (const auto& [font, key] : cases) {
    ASSERT_NE(font, nullptr);
    const Face own(key);
    for (int c : {int{'m'}, 0x03C9 /* omega */, 0x2264 /* less-or-equal */}) {
      // A glyph the face lacks would come from a fallback, so its width says nothing about this
      // face.
      if (!own.has(c)) continue;
      const ImFontGlyph* glyph = font->FindGlyphNoFallback(static_cast<ImWchar>(c));
      ASSERT_NE(glyph, nullptr) << font_key_name(key) << " " << c;
      EXPECT_NEAR(glyph->AdvanceX, own.advance(c), 0.01f) << font_key_name(key) << " " << c;
    }
  }
  EXPECT_EQ(ImGui::GetIO().FontDefault, families_.proportional);
}

TEST_F(InstalledFonts, InstallingTwiceGivesTheSameFamilies) {
  const int fonts_once = ImGui::GetIO().Fonts->Fonts.Size;
  const int glyphs_once = families_.math_bf->Glyphs.Size;
  // Font and glyph counts must stay the same, which shows that the second call neither adds fonts
  // nor merges the faces in again.
  families_ = install_fonts(*ImGui::GetIO().Fonts, kSize);
  ASSERT_TRUE(ImGui::GetIO().Fonts->Build());
  EXPECT_EQ(ImGui::GetIO().Fonts->Fonts.Size, fonts_once);
  EXPECT_EQ(families_.math_bf->Glyphs.Size, glyphs_once);
  EXPECT_EQ(ImGui::GetIO().FontDefault, families_.proportional);
}

TEST_F(InstalledFonts, MoreSizesKeepTheDefault) {
  const FontFamilies heading = add_font_families(*ImGui::GetIO().Fonts, 2 * kSize);
  ASSERT_TRUE(ImGui::GetIO().Fonts->Build());
  EXPECT_EQ(ImGui::GetIO().FontDefault, families_.proportional);
  EXPECT_EQ(heading.bold->FontSize, 2 * kSize);
  const Face bold(FontKey::Bold);
  // Advances grow in step with the size, so double the size gives double the width, with the
  // tolerance doubled too.
  EXPECT_NEAR(heading.bold->FindGlyphNoFallback('H')->AdvanceX, 2 * bold.advance('H'), 0.02f);
}

}  // namespace fonts_test
