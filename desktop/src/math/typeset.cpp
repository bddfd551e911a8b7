#include "math/typeset.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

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

// A row opened up so that it may break between any two of its items: the groups in it are
// opened, and so are its delimited bodies (with a superscript set after one), whose items
// then remember which bodies they lie in, outermost first.
struct Opened {
  std::string_view open, close;
  const MathNode* superscript;
  std::size_t first, end;  // its items' positions in the row
};
struct Entry {
  MathNode node;
  std::vector<std::size_t> within;        // the opened bodies around it
  std::size_t at = static_cast<std::size_t>(-1);  // its position in the row; none for what a break adds
};
struct OpenRow {
  std::vector<Entry> entries;
  std::vector<Opened> opened;
};

void open_up(const MathNode& node, std::vector<std::size_t>& within, OpenRow& row) {
  const std::string_view kind = node_kind(node);
  const MathNode* list = kind == "g" ? node_arg(node, 1) : nullptr;
  if (const Array* items = list ? list->as_array() : nullptr) {
    for (const MathNode& item : *items) open_up(item, within, row);
    return;
  }
  const MathNode* base = kind == "^" ? node_arg(node, 1) : nullptr;
  const MathNode* delimited = kind == "d" ? &node : base && node_kind(*base) == "d" ? base : nullptr;
  const MathNode* body = delimited ? node_arg(*delimited, 3) : nullptr;
  if (body == nullptr) {
    row.entries.push_back(Entry{node, within, row.entries.size()});
    return;
  }
  const std::size_t id = row.opened.size(), first = row.entries.size();
  row.opened.push_back(Opened{node_text(*delimited, 1), node_text(*delimited, 2), base ? node_arg(node, 2) : nullptr,
                              first, first});
  within.push_back(id);
  open_up(*body, within, row);
  within.pop_back();
  row.opened[id].end = row.entries.size();
  if (row.opened[id].end == first) row.entries.push_back(Entry{node, within, first});  // an empty body stays whole
}

// The nodes of a run of entries, each opened body they lie in closed again around its part
// of the run: with its opening text only where the run holds its first item, its closing
// text (and superscript) only where the run holds its last.
std::vector<MathNode> rebuilt(const OpenRow& row, const std::vector<Entry>& run, std::size_t from, std::size_t to,
                              std::size_t depth) {
  std::vector<MathNode> out;
  for (std::size_t i = from; i < to;) {
    if (run[i].within.size() <= depth) {
      out.push_back(run[i].node);
      ++i;
      continue;
    }
    const std::size_t id = run[i].within[depth];
    const Opened& o = row.opened[id];
    bool first = false, last = false;
    std::size_t j = i;
    for (; j < to && run[j].within.size() > depth && run[j].within[depth] == id; ++j) {
      first |= run[j].at == o.first;
      last |= run[j].at + 1 == o.end;
    }
    MathNode d = MathNode::array({MathNode::string("d"), MathNode::string(std::string(first ? o.open : "")),
                                  MathNode::string(std::string(last ? o.close : "")),
                                  group_node(rebuilt(row, run, i, j, depth + 1))});
    if (last && o.superscript) d = MathNode::array({MathNode::string("^"), std::move(d), *o.superscript});
    out.push_back(std::move(d));
    i = j;
  }
  return out;
}

MathNode rebuilt_group(const OpenRow& row, const std::vector<Entry>& run) {
  return group_node(rebuilt(row, run, 0, run.size(), 0));
}

bool opens_unary_position(const MathNode& node) {
  const std::string_view kind = node_kind(node);
  if (kind == "o" || kind == "p" || kind == "s") return true;
  const std::string_view text = node_text(node, 1);
  return kind == "r" && (text == "(" || text == "[" || text == "{");
}

// Whether the entry's operator stands in binary position: not first in its row or body, and
// not after an opening bracket, another operator, punctuation or a space.
bool in_binary_position(const std::vector<Entry>& entries, std::size_t i) {
  if (node_kind(entries[i].node) != "o" || i == 0) return false;
  const Entry& cur = entries[i];
  const Entry& prev = entries[i - 1];
  const std::size_t depth = cur.within.size();
  if (depth > 0 && !(prev.within.size() >= depth && prev.within[depth - 1] == cur.within.back())) return false;
  return prev.within.size() > depth || !opens_unary_position(prev.node);
}

// A part of a row between two places where it may break.
struct Piece {
  std::vector<Entry> entries;
  bool after_wide_space = false;
};

// The row cut before each relation or operator in binary position and at each wide space
// (which is dropped). A piece that starts with an operator keeps the operator's spacing:
// an empty group stands before it in place of what it followed.
std::vector<Piece> pieces_of(const OpenRow& row) {
  std::vector<Piece> pieces(1);
  for (std::size_t i = 0; i < row.entries.size(); ++i) {
    const Entry& entry = row.entries[i];
    if (entry.within.empty() && is_wide_space(entry.node)) {
      if (!pieces.back().entries.empty()) pieces.push_back(Piece{{}, true});
      continue;
    }
    if (in_binary_position(row.entries, i)) {
      if (!pieces.back().entries.empty()) pieces.push_back(Piece{});
      pieces.back().entries.push_back(Entry{group_node({}), entry.within});
    }
    pieces.back().entries.push_back(entry);
  }
  if (pieces.back().entries.empty()) pieces.pop_back();
  return pieces;
}

// The row in lines no wider than `room`, broken at its relations, operators and wide
// spaces, also inside brackets (each line's part of a bracket drawn to its own height):
// pieces packed greedily at full size, each line shrunk if it must be; none when a piece
// alone does not fit even shrunk.
std::optional<std::vector<MathBox>> broken_row(const MathContext& cx, const MathNode& tree, const Setting& setting,
                                               float room) {
  OpenRow row;
  std::vector<std::size_t> within;
  open_up(tree, within, row);
  std::vector<MathBox> lines;
  std::vector<Entry> line;
  float line_width = 0.0f;
  auto finish = [&]() {
    std::optional<MathBox> box = fitted(cx, rebuilt_group(row, line), setting, room);
    line.clear();
    line_width = 0.0f;
    if (!box) return false;
    lines.push_back(std::move(*box));
    return true;
  };
  for (const Piece& piece : pieces_of(row)) {
    const float space = piece.after_wide_space ? setting.size : 0.0f;
    const float w = layout_node(cx, rebuilt_group(row, piece.entries), setting.at(setting.size)).width;
    if (!line.empty() && line_width + space + w > room && !finish()) return std::nullopt;
    if (!line.empty() && piece.after_wide_space) {
      line.push_back(Entry{em_space(), {}});
      line_width += space;
    }
    line.insert(line.end(), piece.entries.begin(), piece.entries.end());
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
