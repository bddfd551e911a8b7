#include "selftest/formula_check.h"

#include <optional>

#if __has_include("math/typeset.h")
#include "math/typeset.h"
#include "ui/font_set.h"
#define MORKAT_HAS_TYPESETTER 1
#else
#include "math/formula_tree.h"
#define MORKAT_HAS_TYPESETTER 0
#endif

namespace {

constexpr float kFormulaSize = 21.0f;
constexpr float kConditionSize = 15.5f;

#if MORKAT_HAS_TYPESETTER
// The window's fonts without a window, made for the first check and kept. Only the two
// rasters the checked sizes are measured with: laying out every raster size the window
// uses would take most of the self-test's time and measure nothing more.
const ui::FontSet& headless_fonts() {
  static constexpr float kSizes[] = {16.0f, kFormulaSize};
  static ui::HeadlessFonts* fonts = new ui::HeadlessFonts(kSizes);
  return fonts->fonts();
}
#endif

// The typesetter's error for a tree, or none when it lays out.
std::optional<std::string> typeset_error(const mk::json::Value& tree, float size) {
#if MORKAT_HAS_TYPESETTER
  auto measure = math::check_typeset(headless_fonts(), tree, size);
  if (measure.ok()) return std::nullopt;
  return measure.error();
#else
  (void)size;
  return math::check_math_node(tree);
#endif
}

}  // namespace

bool formulas_are_typeset() { return MORKAT_HAS_TYPESETTER != 0; }

void check_pack_formulas(std::string_view model_id, const ModelPack& pack, FormulaCheck& check) {
  const std::string prefix = std::string(model_id) + "/";
  for (const auto& [key, cap] : pack.caps) {
    if (!cap.eq.empty() || cap.math) ++check.formulas;
    if (cap.math) {
      if (auto error = typeset_error(*cap.math, kFormulaSize)) {
        check.failures.push_back(prefix + key + ": " + *error);
      } else {
        ++check.typeset;
      }
    }
    check.conditions += cap.conditions.size();
    for (const std::optional<mk::json::Value>& tree : cap.cond_math) {
      if (!tree) continue;
      if (auto error = typeset_error(*tree, kConditionSize)) {
        check.failures.push_back(prefix + key + " (condition): " + *error);
      } else {
        ++check.conditions_typeset;
      }
    }
  }
}
