#pragma once
// Laying trees out with the program's embedded fonts, without a window.
#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "math/layout.h"
#include "support/json_of.h"
#include "ui/font_set.h"

namespace math_test {

inline constexpr float kTol = 1e-3f;  // measures agree to a thousandth of a unit
inline constexpr float S = 21.0f;     // the text size the trees are laid out at
inline const float s1 = 0.71f * S;    // one script level below S

inline ui::HeadlessFonts& headless() {
  static ui::HeadlessFonts* fonts = new ui::HeadlessFonts();
  return *fonts;
}
inline const ui::FontSet& fonts() { return headless().fonts(); }

inline math::MathContext context() { return math::MathContext{fonts(), IM_COL32_WHITE, IM_COL32_WHITE}; }

inline math::MathNode tree(std::string_view text) { return mk::test_support::json_of(text); }

inline math::MathBox lay(std::string_view text, float size, bool display) {
  return math::layout_node(context(), tree(text), math::MathStyle{size, size, display});
}

// The toolkit's width of a text run.
inline float run_width(std::string_view text, FontFamily family, float size) {
  return ui::layout_text_run(fonts(), family, text, size, IM_COL32_WHITE)->width;
}
inline float it(std::string_view text, float size) { return run_width(text, FontFamily::MathItalic, size); }
inline float up(std::string_view text, float size) { return run_width(text, FontFamily::Math, size); }

template <class T>
std::vector<const T*> items_of(const math::MathBox& box) {
  std::vector<const T*> out;
  for (const math::MathItem& item : box.items) {
    if (const T* x = std::get_if<T>(&item)) out.push_back(x);
  }
  return out;
}

inline std::vector<const math::TextItem*> texts(const math::MathBox& box) { return items_of<math::TextItem>(box); }

// The text item showing exactly `text` (the first one).
inline const math::TextItem* text_item(const math::MathBox& box, std::string_view text) {
  for (const math::TextItem* t : texts(box)) {
    if (t->run->text == text) return t;
  }
  return nullptr;
}

// Where the baseline of a text item lies (its top plus the run's baseline distance).
inline ImVec2 baseline_of(const math::TextItem& t) {
  return ImVec2(t.top_left.x, t.top_left.y + t.run->baseline.value_or(0.93f * t.run->size));
}

}  // namespace math_test
