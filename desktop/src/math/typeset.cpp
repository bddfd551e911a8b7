#include "math/typeset.h"

#include <algorithm>
#include <cmath>

#include "num/number_text.h"

namespace math {
namespace {

using mk::json::Array;

MathStyle display_at(float size) { return MathStyle{size, size, true}; }

bool is_wide_space(const MathNode& node) {
  if (node_kind(node) != "s") return false;
  const MathNode* em = node_arg(node, 1);
  const mk::json::Number* number = em ? em->as_number() : nullptr;
  const std::optional<double> value = number ? number->as_f64() : std::nullopt;
  return value && *value >= 0.99;
}

// The formula's items cut at its wide spaces (which are dropped), each part a group. A
// formula that is not a group is one segment.
std::vector<MathNode> segments_of(const MathNode& tree) {
  const MathNode* list = node_kind(tree) == "g" ? node_arg(tree, 1) : nullptr;
  const Array* items = list ? list->as_array() : nullptr;
  if (items == nullptr) return {tree};
  std::vector<MathNode> segments, current;
  for (const MathNode& item : *items) {
    if (is_wide_space(item) && !current.empty()) {
      segments.push_back(group_node(current));
      current.clear();
      continue;
    }
    current.push_back(item);
  }
  if (!current.empty()) segments.push_back(group_node(current));
  return segments;
}

MathNode em_space() { return MathNode::array({MathNode::string("s"), MathNode::real(1.0)}); }

// Segments packed greedily into lines, an em between neighbours.
std::vector<MathNode> pack_lines(const MathContext& cx, const std::vector<MathNode>& segments, float room) {
  std::vector<MathNode> lines;
  std::vector<MathNode> line;
  float line_width = 0.0f;
  for (const MathNode& segment : segments) {
    const float w = layout_node(cx, segment, display_at(kFormulaSize)).width;
    if (!line.empty() && kFormulaSize + line_width + w > room) {
      lines.push_back(group_node(line));
      line.clear();
      line_width = 0.0f;
    }
    if (!line.empty()) {
      line.push_back(em_space());
      line_width += kFormulaSize;
    }
    line.push_back(segment);
    line_width += w;
  }
  if (!line.empty()) lines.push_back(group_node(line));
  return lines;
}

std::string float_text(float x) { return num::float32_text(x); }

}  // namespace

std::vector<MathBox> formula_lines(const MathContext& cx, const MathNode& tree, float room) {
  const float w = std::max(room, kMinRoom);
  MathBox whole = layout_node(cx, tree, display_at(kFormulaSize));
  if (whole.width <= w) {
    std::vector<MathBox> one;
    one.push_back(std::move(whole));
    return one;
  }
  std::vector<MathBox> boxes;
  for (const MathNode& line : pack_lines(cx, segments_of(tree), w)) {
    MathBox box = layout_node(cx, line, display_at(kFormulaSize));
    if (box.width > w) {
      const float scale = std::max(w / box.width, kMinFormulaScale);
      box = layout_node(cx, line, display_at(scale * kFormulaSize));
    }
    boxes.push_back(std::move(box));
  }
  return boxes;
}

MathBox condition_box(const MathContext& cx, const MathNode& tree, float room) {
  const float w = std::max(room, kMinRoom);
  MathBox box = layout_node(cx, tree, MathStyle{kConditionSize, kConditionSize, false});
  if (box.width > w) {
    const float size = std::max(kConditionSize * w / box.width, kMinConditionSize);
    box = layout_node(cx, tree, MathStyle{size, size, false});
  }
  return box;
}

mk::OrError<TypesetMeasure> check_typeset(const ui::FontSet& fonts, const MathNode& tree, float size) {
  if (auto error = check_math_node(tree)) return mk::fail(*error);
  const MathContext cx{fonts, IM_COL32_WHITE, IM_COL32_WHITE};
  const MathBox box = layout_node(cx, tree, display_at(size));
  if (!std::isfinite(box.width) || !std::isfinite(box.ascent) || !std::isfinite(box.descent) || box.width <= 0.0f) {
    return mk::fail("empty or not finite: " + float_text(box.width) + " x " + float_text(box.ascent) + "+" +
                    float_text(box.descent));
  }
  return TypesetMeasure{box.width, box.ascent, box.descent};
}

}  // namespace math
