#include "selftest/formula_check.h"

#include <new>
#include <optional>

#include "math/typeset.h"
#include "selftest/address_space.h"
#include "ui/font_set.h"
#include "ui/toolkit_memory.h"

namespace {

// Address space the font build takes at its peak, with room to spare: the glyphs' outlines
// and coverage, the packed rectangles and the atlas's pixels (some 10 MiB in all).
constexpr std::size_t kFontBuildBytes = std::size_t{32} << 20;

// The window's fonts without a window, made once and kept. Only the two rasters the checked
// sizes are measured with: laying out every raster size the window uses would take most of
// the self-test's time and measure nothing more.
ui::HeadlessFonts* build_headless_fonts() {
  // The glyph rasteriser stops the process when an allocation of its own is refused: the
  // build starts only with room for all of it, and the toolkit's own allocations throw.
  if (!can_reserve_address_space(kFontBuildBytes)) throw std::bad_alloc();
  ui::use_checked_toolkit_memory();
  static constexpr float kSizes[] = {16.0f, math::kFormulaSize};
  return new ui::HeadlessFonts(kSizes);
}

const ui::FontSet& headless_fonts() {
  static ui::HeadlessFonts* fonts = build_headless_fonts();
  return fonts->fonts();
}

// The typesetter's error for a tree, or none when it lays out.
std::optional<std::string> typeset_error(const mk::json::Value& tree, float size) {
  auto measure = math::check_typeset(headless_fonts(), tree, size);
  if (measure.ok()) return std::nullopt;
  return measure.error();
}

}  // namespace

void prepare_formula_fonts() { headless_fonts(); }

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
