#include "math/typeset.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "num/number_text.h"
#include "text/utf8.h"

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

// How a kind of formula is set: its size and style, and how far it may shrink.
struct Setting {
  float size;
  bool display;
  float min_size;
  MathStyle at(float s) const { return MathStyle{s, s, display}; }
};
constexpr Setting kFormula{kFormulaSize, true, kMinFormulaScale * kFormulaSize};
constexpr Setting kCondition{kConditionSize, false, kMinConditionSize};

// How far the ink of the box's text reaches left of its origin: the tail of an italic J or
// f that starts a line hangs there, outside the room the line takes.
float left_overhang(const MathBox& box) {
  float reach = 0.0f;
  for (const MathItem& item : box.items) {
    const TextItem* t = std::get_if<TextItem>(&item);
    if (t == nullptr || !t->run || t->run->font == nullptr || t->run->text.empty()) continue;
    std::size_t at = 0;
    const char32_t c = mk::text::next_code_point(t->run->text, at);
    const ImFontGlyph* glyph = c <= IM_UNICODE_CODEPOINT_MAX ? t->run->font->FindGlyph(static_cast<ImWchar>(c)) : nullptr;
    if (glyph != nullptr) reach = std::min(reach, t->top_left.x + glyph->X0 * t->run->size / t->run->font->FontSize);
  }
  return -reach;
}

// The node laid out, moved right by whatever ink it has left of its origin.
MathBox layout_inked(const MathContext& cx, const MathNode& node, MathStyle style) {
  MathBox box = layout_node(cx, node, style);
  const float overhang = left_overhang(box);
  if (overhang <= 0.0f) return box;
  MathBox moved;
  moved.width = box.width + overhang;
  append_box(moved, std::move(box), overhang, 0.0f);
  return moved;
}

// The node at its size, shrunk towards its floor while wider than `room`; none when it is
// still wider at the floor. (Rastered text and strokes do not scale exactly, so the size is
// taken down again when one step leaves it a little too wide.)
std::optional<MathBox> fitted(const MathContext& cx, const MathNode& node, const Setting& setting, float room) {
  float size = setting.size;
  MathBox box = layout_inked(cx, node, setting.at(size));
  for (int step = 0; step < 4 && box.width > room && size > setting.min_size; ++step) {
    size = std::max(size * room / box.width, setting.min_size);
    box = layout_inked(cx, node, setting.at(size));
  }
  if (box.width > room) return std::nullopt;
  return box;
}

// The row's items with the groups in it opened up, so a break may fall between any two.
void row_items(const MathNode& node, std::vector<MathNode>& out) {
  const MathNode* list = node_kind(node) == "g" ? node_arg(node, 1) : nullptr;
  const Array* items = list ? list->as_array() : nullptr;
  if (items == nullptr) {
    out.push_back(node);
    return;
  }
  for (const MathNode& item : *items) row_items(item, out);
}

bool opens_unary_position(const MathNode& node) {
  const std::string_view kind = node_kind(node);
  if (kind == "o" || kind == "p" || kind == "s") return true;
  const std::string_view text = node_text(node, 1);
  return kind == "r" && (text == "(" || text == "[" || text == "{");
}

// A part of a row between two places where it may break.
struct Piece {
  std::vector<MathNode> items;
  bool after_wide_space = false;
};

// The row cut before each relation or operator in binary position and at each wide space
// (which is dropped). A piece that starts with an operator keeps the operator's spacing:
// an empty group stands before it in place of what it followed.
std::vector<Piece> pieces_of(const MathNode& row) {
  std::vector<MathNode> items;
  row_items(row, items);
  std::vector<Piece> pieces(1);
  for (std::size_t i = 0; i < items.size(); ++i) {
    const MathNode& item = items[i];
    if (is_wide_space(item)) {
      if (!pieces.back().items.empty()) pieces.push_back(Piece{{}, true});
      continue;
    }
    const bool binary = node_kind(item) == "o" && i > 0 && !opens_unary_position(items[i - 1]);
    if (binary && !pieces.back().items.empty()) {
      pieces.push_back(Piece{{group_node({})}, false});
    } else if (binary) {
      pieces.back().items.push_back(group_node({}));
    }
    pieces.back().items.push_back(item);
  }
  if (pieces.back().items.empty()) pieces.pop_back();
  return pieces;
}

// The row in lines no wider than `room`, broken at its relations, operators and wide
// spaces: pieces packed greedily at full size, each line shrunk if it must be; none when a
// piece alone does not fit even shrunk.
std::optional<std::vector<MathBox>> broken_row(const MathContext& cx, const MathNode& row, const Setting& setting,
                                               float room) {
  std::vector<MathBox> lines;
  std::vector<MathNode> line;
  float line_width = 0.0f;
  auto finish = [&]() {
    std::optional<MathBox> box = fitted(cx, group_node(line), setting, room);
    line.clear();
    line_width = 0.0f;
    if (!box) return false;
    lines.push_back(std::move(*box));
    return true;
  };
  for (const Piece& piece : pieces_of(row)) {
    const float space = piece.after_wide_space ? setting.size : 0.0f;
    const float w = layout_node(cx, group_node(piece.items), setting.at(setting.size)).width;
    if (!line.empty() && line_width + space + w > room && !finish()) return std::nullopt;
    if (!line.empty() && piece.after_wide_space) {
      line.push_back(em_space());
      line_width += space;
    }
    line.insert(line.end(), piece.items.begin(), piece.items.end());
    line_width += w;
  }
  if (!line.empty() && !finish()) return std::nullopt;
  return lines;
}

}  // namespace

std::vector<MathBox> formula_lines(const MathContext& cx, const MathNode& tree, float room) {
  const float w = std::max(room, kMinRoom);
  MathBox whole = layout_inked(cx, tree, display_at(kFormulaSize));
  std::vector<MathBox> boxes;
  if (whole.width <= w) {
    boxes.push_back(std::move(whole));
    return boxes;
  }
  for (const MathNode& line : pack_lines(cx, segments_of(tree), w)) {
    if (std::optional<MathBox> box = fitted(cx, line, kFormula, w)) {
      boxes.push_back(std::move(*box));
      continue;
    }
    std::optional<std::vector<MathBox>> broken = broken_row(cx, line, kFormula, w);
    if (!broken) return {};
    for (MathBox& box : *broken) boxes.push_back(std::move(box));
  }
  return boxes;
}

std::vector<MathBox> condition_lines(const MathContext& cx, const MathNode& tree, float room) {
  const float w = std::max(room, kMinRoom);
  std::vector<MathBox> boxes;
  if (std::optional<MathBox> box = fitted(cx, tree, kCondition, w)) {
    boxes.push_back(std::move(*box));
    return boxes;
  }
  return broken_row(cx, tree, kCondition, w).value_or(std::vector<MathBox>{});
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
