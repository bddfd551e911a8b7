// The header card of a capability page: which capability this is and when it holds.
#include <string>

#include "app/page_cards.h"
#include "app/widgets.h"
#include "data/catalog.h"
#include "math/formula_tree.h"
#include "math/formula_view.h"

namespace {

const ImVec2 kFormulaMargin{14.0f, 10.0f};
constexpr float kShadedRounding = 8.0f;

std::string model_name(std::string_view id) {
  const IndexModel* model = catalog_model(id);
  return model ? model->display : std::string(id);
}

// The condition's tree when the pack has a valid one at its position.
const math::MathNode* condition_tree(const CapData& cap, std::size_t i) {
  if (i >= cap.cond_math.size() || !cap.cond_math[i] || cap.cond_math[i]->is_null()) return nullptr;
  return math::check_math_node(*cap.cond_math[i]) ? nullptr : &*cap.cond_math[i];
}

void vertical_space(float units) { ImGui::Dummy(ImVec2(0.0f, units)); }

}  // namespace

void section_heading(const ui::FontSet& fonts, std::string_view text, ImU32 colour) {
  label(fonts, text, role_size::kSmallHeading, colour, FontFamily::Bold);
}

void conditions_view(const ui::FontSet& fonts, const CapabilityPage& page, const Palette& palette) {
  const std::string_view model_id = page.model ? std::string_view(page.model->id) : std::string_view(page.form.model);
  label(fonts, model_name(model_id) + " \u00b7 " + page.topic, role_size::kSmallHeading, palette.muted,
        FontFamily::Bold);
  label(fonts, page.title, role_size::kPageTitle, palette.text, FontFamily::Bold);
  if (page.cap == nullptr) return;
  const CapData& cap = *page.cap;
  if (!cap.eq.empty() || cap.math) {
    vertical_space(4.0f);
    ShadedBox box(wrap_width(), kFormulaMargin, palette.formula_bg, palette.border,
                  kShadedRounding);
    math::formula_view(fonts, cap, palette.text);
  }
  if (!cap.purpose.empty()) {
    vertical_space(4.0f);
    label(fonts, cap.purpose, role_size::kBody, palette.text);
  }
  if (cap.conditions.empty()) return;
  vertical_space(4.0f);
  section_heading(fonts, "Holds when", palette.muted);
  for (std::size_t i = 0; i < cap.conditions.size(); ++i) {
    math::typeset_formula(fonts, palette.text, palette.accent, condition_tree(cap, i), cap.conditions[i]);
  }
}

ShadedBox::ShadedBox(float width, ImVec2 margin, ImU32 fill, ImU32 stroke, float rounding)
    : margin_(margin), width_(width), rounding_(rounding), fill_(fill), stroke_(stroke) {
  ImDrawList* list = ImGui::GetWindowDrawList();
  splitter_.Split(list, 2);
  splitter_.SetCurrentChannel(list, 1);
  origin_ = ImGui::GetCursorScreenPos();
  ImGui::SetCursorScreenPos(ImVec2(origin_.x + margin_.x, origin_.y + margin_.y));
  ImGui::BeginGroup();
  ImGui::PushTextWrapPos(origin_.x + width_ - margin_.x - ImGui::GetWindowPos().x + ImGui::GetScrollX());
  ImGui::PushItemWidth(inner_width());
  ImGui::Dummy(ImVec2(inner_width(), 0.0f));
}

ShadedBox::~ShadedBox() {
  ImGui::PopItemWidth();
  ImGui::PopTextWrapPos();
  ImGui::EndGroup();
  ImDrawList* list = ImGui::GetWindowDrawList();
  const float bottom = ImGui::GetItemRectMax().y + margin_.y;
  const ImVec2 max(origin_.x + width_, bottom);
  splitter_.SetCurrentChannel(list, 0);
  list->AddRectFilled(origin_, max, fill_, rounding_);
  if (stroke_ != 0) list->AddRect(origin_, max, stroke_, rounding_, 0, 1.0f);
  splitter_.Merge(list);
  ImGui::SetCursorScreenPos(origin_);
  ImGui::Dummy(ImVec2(width_, bottom - origin_.y));
}
