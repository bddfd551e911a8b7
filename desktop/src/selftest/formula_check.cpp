#include "selftest/formula_check.h"

#include <optional>

#include "math/typeset.h"
#include "ui/font_set.h"

namespace {

// The window's fonts without a window, made for the first check and kept. Only the two
// rasters the checked sizes are measured with: laying out every raster size the window
// uses would take most of the self-test's time and measure nothing more.
const ui::FontSet& headless_fonts() {
  static constexpr float kSizes[] = {16.0f, math::kFormulaSize};
  static ui::HeadlessFonts* fonts = new ui::HeadlessFonts(kSizes);
  return fonts->fonts();
}

// The typesetter's error for a tree, or none when it lays out.
std::optional<std::string> typeset_error(const mk::json::Value& tree, float size) {
  auto measure = math::check_typeset(headless_fonts(), tree, size);
  if (measure.ok()) return std::nullopt;
  return measure.error();
}

}  // namespace

void check_pack_formulas(std::string_view model_id, const ModelPack& pack, FormulaCheck& check) {
  const std::string prefix = std::string(model_id) + "/";
  for (const auto& [key, cap] : pack.caps) {
    if (!cap.eq.empty() || cap.math) ++check.formulas;
    if (cap.math) {
      if (auto error = typeset_error(*cap.math, math::kFormulaSize)) {
        check.failures.push_back(prefix + key + ": " + *error);
      } else {
        ++check.typeset;
      }
    }
    check.conditions += cap.conditions.size();
    for (const std::optional<mk::json::Value>& tree : cap.cond_math) {
      if (!tree) continue;
      if (auto error = typeset_error(*tree, math::kConditionSize)) {
        check.failures.push_back(prefix + key + " (condition): " + *error);
      } else {
        ++check.conditions_typeset;
      }
    }
  }
}
