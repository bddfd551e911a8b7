// The header card of a capability page: which capability this is and when it holds.
#include <string>

#include "app/page_cards.h"
#include "app/widgets.h"
#include "data/catalog.h"
#include "math/formula_tree.h"
#include "math/formula_view.h"

namespace {

// Draws the top card of a page: model and topic, title, formula, purpose and the conditions for
// use. conditions_view works down the page's CapData and skips the parts that are empty, each with
// its gap. Conditions are typeset from a tree where condition_tree finds a usable one, and
// otherwise from their text.
const ImVec2 kFormulaMargin{14.0f, 10.0f};

std::string model_name(std::string_view id) {
  const IndexModel* model = catalog_model(id);
  // An id the catalog does not know is shown as it is.
  return model ? model->display : std::string(id);
}

// The condition's tree when the pack has a valid one at its position.
const math::MathNode* condition_tree(const CapData& cap, std::size_t i) {
  // Trees pair with conditions by index and the list may be shorter: with three conditions and one
  // tree, indexes 1 and 2 give nullptr.
  if (i >= cap.cond_math.size() || !cap.cond_math[i] || cap.cond_math[i]->is_null()) return nullptr;
  // The pointer refers into cap, so it must not outlive it.
  return math::check_math_node(*cap.cond_math[i]) ? nullptr : &*cap.cond_math[i];
}

}  // namespace

void section_heading(const ui::FontSet& fonts, std::string_view text, ImU32 colour) {
  label(fonts, text, role_size::kSmallHeading, colour, FontFamily::Bold);
}

void conditions_view(const ui::FontSet& fonts, const CapabilityPage& page, const Palette& palette) {
  label(fonts, model_name(page_model(page)) + " \u00b7 " + page.topic, role_size::kSmallHeading, palette.muted,
        FontFamily::Bold);
  label(fonts, page.title, role_size::kPageTitle, palette.text, FontFamily::Bold);
  // Without capability data the card ends after the title.
  if (page.cap == nullptr) return;
  const CapData& cap = *page.cap;
  if (!cap.eq.empty() || cap.math) {
    vertical_gap(gap::kBlock);
    Card box(wrap_width(), palette.formula_bg, palette.border, kFormulaMargin, Card::kShadedRounding);
    math::formula_view(fonts, cap, palette.text);
  }
  if (!cap.purpose.empty()) {
    vertical_gap(gap::kBlock);
    label(fonts, cap.purpose, role_size::kBody, palette.text);
  }
  if (cap.conditions.empty()) return;
  vertical_gap(gap::kBlock);
  section_heading(fonts, "Holds when", palette.muted);
  for (std::size_t i = 0; i < cap.conditions.size(); ++i) {
    math::typeset_formula(fonts, palette.text, palette.accent, condition_tree(cap, i), cap.conditions[i]);
  }
}
