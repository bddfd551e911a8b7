/*
 * Turns a checked formula tree into a flat list of drawable items placed against a baseline at y =
 * 0, with y growing downwards. layout_node picks a layout function by the node's kind, and those
 * functions call it again for their children with a style that may change size or lose display
 * mode. Child boxes come back by value and are merged into the parent, so the innermost nodes are
 * measured first. append_box leaves the parent's width alone, so its callers set it themselves.
 * Spacing between neighbours depends on the previous node, which a RowBuilder remembers for one
 * row.
 */
#include "math/layout.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "math/math_text.h"

namespace math {
namespace {

using mk::json::Array;

// base_size is carried through unchanged, because RowBuilder compares the current size with it to
// decide how wide operator gaps are.
MathStyle script_style(const MathStyle& style) { return MathStyle{script_size(style), style.base_size, false}; }

MathBox spacer_box(float width) {
  MathBox b;
  b.width = width;
  return b;
}

// The kind a row remembers of its previous item, for operator and word spacing.
enum class Prev { None, Open, Close, Operator, Punctuation, Space, Spaced, Other };

Prev prev_kind(const MathNode& node) {
  const std::string_view kind = node_kind(node);
  if (kind == "r") {
    // A bracket counts only when it is the whole text of an "r" leaf; a longer text that merely
    // starts with one is Other.
    const std::string_view text = node_text(node, 1);
    if (text == "(" || text == "[" || text == "{") return Prev::Open;
    if (text == ")" || text == "]" || text == "}") return Prev::Close;
    return Prev::Other;
  }
  if (kind == "o") return Prev::Operator;
  if (kind == "p") return Prev::Punctuation;
  if (kind == "s") return Prev::Space;
  return takes_word_space(kind) ? Prev::Spaced : Prev::Other;
}

// The items a row's first or last place holds: a group's own first or last item, and a
// script's base on its left side.
const MathNode* edge_item(const MathNode& node, bool left) {
  const std::string_view kind = node_kind(node);
  if (kind == "g") {
    const MathNode* list = node_arg(node, 1);
    const Array* items = list ? list->as_array() : nullptr;
    if (items == nullptr || items->empty()) return nullptr;
    return left ? &items->front() : &items->back();
  }
  // Scripts stand to the right of their base, so a fraction with an exponent still shows its bar
  // on the left but not on the right, where nullptr ends the search.
  if (left && (kind == "^" || kind == "_" || kind == "^_")) return node_arg(node, 1);
  return nullptr;
}

// The node shows a fraction at its left (or right) edge, with nothing beside it.
bool fraction_at_edge(const MathNode& node, bool left) {
  // Walks inwards until it meets a fraction or runs out of edges. For a group holding a squared
  // fraction and then x, the left side goes group, script, fraction and gives true; the right side
  // reaches x and gives false.
  const MathNode* at = &node;
  while (at != nullptr && node_kind(*at) != "f") at = edge_item(*at, left);
  return at != nullptr;
}

// The space between two fractions side by side, in ems, over the bars' own insets.
constexpr float kFractionGap = 0.2f;

// Sets one row from left to right. Call add once for each node in order, then finish; the context
// is held by reference and must outlive the builder. A nested group gets a builder of its own, so
// its first operator is judged without regard to what precedes the group.
class RowBuilder {
 public:
  // The 0.99 factor tolerates rounding in the size. Text at the base size keeps full gaps even
  // without display mode, as in the parts of a display fraction; smaller scripts get the narrow
  // ones.
  RowBuilder(const MathContext& cx, MathStyle style)
      : cx_(cx), style_(style), full_spacing_(style.display || style.size >= 0.99f * style.base_size) {}

  void add(const MathNode& node, const MathNode* next, bool first) {
    const float S = style_.size;
    const std::string_view kind = node_kind(node);
    const bool word = kind == "r" && is_word(node_text(node, 1));
    if (word && (prev_ == Prev::Close || prev_ == Prev::Spaced)) row_.skip(0.2f * S);
    // Fractions side by side would draw their bars as one line: a product keeps them apart.
    if (prev_ends_in_fraction_ && fraction_at_edge(node, true)) row_.skip(kFractionGap * S);
    // Operators bypass layout_node because their gaps depend on what came before them in the row.
    if (kind == "o") {
      add_operator(node_text(node, 1), first);
    } else {
      row_.place(layout_node(cx_, node, style_));
    }
    if (kind == "p") row_.skip(0.17f * S);
    if (word && next != nullptr && takes_word_space(node_kind(*next))) row_.skip(0.2f * S);
    // Updated last: the spacing decisions above must still see the previous node, not this one.
    prev_ = prev_kind(node);
    prev_ends_in_fraction_ = fraction_at_edge(node, false);
  }

  MathBox finish() { return row_.finish(); }

 private:
  void add_operator(std::string_view text, bool first) {
    const float S = style_.size;
    // With nothing to its left to combine with, a binary operator is a sign and sits tight against
    // its operand. At size 20, the minus in "a − b" gets 4.4 on each side, in "(− b" none, and in
    // a smaller script 2.64 per size of 20.
    const bool unary = first || prev_ == Prev::Open || prev_ == Prev::Operator || prev_ == Prev::Punctuation ||
                       prev_ == Prev::Space;
    float gap = is_binary_operator(text) ? (unary ? 0.0f : 0.22f * S) : 0.28f * S;
    if (!full_spacing_) gap *= 0.6f;
    row_.skip(gap);
    row_.place(layout_text(cx_, text, FontFamily::Math, S, cx_.math_colour));
    row_.skip(gap);
  }

  const MathContext& cx_;
  MathStyle style_;
  bool full_spacing_;
  BoxRow row_;
  Prev prev_ = Prev::None;
  bool prev_ends_in_fraction_ = false;
};

// A prime superscript: a prime leaf, or a group that starts with one.
struct Prime {
  std::string_view glyph;
  std::optional<MathNode> rest;  // what follows the prime in a group, as a group
};

bool is_prime_leaf(const MathNode& node) { return node_kind(node) == "r" && is_prime(node_text(node, 1)); }

// Splits a leading prime off a superscript; nullopt means the superscript is laid out as usual. A
// group of a prime and 2 gives the prime plus a new group holding 2, while a lone prime leaves
// rest empty.
std::optional<Prime> find_prime(const MathNode* sup) {
  if (sup == nullptr) return std::nullopt;
  if (is_prime_leaf(*sup)) return Prime{node_text(*sup, 1), std::nullopt};
  if (node_kind(*sup) != "g") return std::nullopt;
  const MathNode* list = node_arg(*sup, 1);
  const Array* items = list ? list->as_array() : nullptr;
  if (items == nullptr || items->empty() || !is_prime_leaf(items->front())) return std::nullopt;
  Prime prime{node_text(items->front(), 1), std::nullopt};
  if (items->size() > 1) prime.rest = group_node(std::vector<MathNode>(items->begin() + 1, items->end()));
  return prime;
}

// An explicit JSON null counts as an absent argument, so a script or limit slot can be left blank
// without shifting the ones after it.
const MathNode* optional_arg(const MathNode& node, std::size_t i) {
  const MathNode* arg = node_arg(node, i);
  return arg != nullptr && !arg->is_null() ? arg : nullptr;
}

// The space's width in ems; beyond the single-precision range it is infinite.
float space_ems(const MathNode& node) {
  const MathNode* arg = node_arg(node, 1);
  const mk::json::Number* number = arg ? arg->as_number() : nullptr;
  const double ems = number ? number->as_f64().value_or(0.0) : 0.0;
  constexpr double kMax = std::numeric_limits<float>::max();
  constexpr float kInfinity = std::numeric_limits<float>::infinity();
  // Converting a double outside float's range is undefined behaviour, so such values are replaced
  // before the cast. A missing or non-numeric argument has already become 0.
  if (std::fabs(ems) > kMax) return ems > 0 ? kInfinity : -kInfinity;
  return static_cast<float>(ems);
}

MathBox layout_leaf(const MathContext& cx, char kind, std::string_view text, float S) {
  switch (kind) {
    case 'i': {
      MathBox box = layout_text(cx, text, FontFamily::MathItalic, S, cx.math_colour);
      // Marks a single slanted letter; layout_scripts and layout_accent read this to move a
      // superscript, prime or accent to the right.
      box.single_char = is_single_char(text);
      return box;
    }
    case 'k':
      return layout_text(cx, text, FontFamily::MathBold, S, cx.math_colour);
    case 't':
      return layout_text(cx, text, FontFamily::Proportional, 0.94f * S, cx.prose_colour);
    default:
      return layout_text(cx, text, FontFamily::Math, S, cx.math_colour);
  }
}

}  // namespace

// Shifts the child's items into the parent's coordinates and takes them over. Positive dy moves
// down, so it lowers the child's ascent and raises its descent: a child with ascent 10 and descent
// 2 placed at dy = -8 reaches 18 up and -6 down.
void append_box(MathBox& parent, MathBox child, float dx, float dy) {
  const ImVec2 d(dx, dy);
  auto move = [&](ImVec2& p) { p = ImVec2(p.x + d.x, p.y + d.y); };
  for (MathItem& item : child.items) {
    std::visit(
        [&](auto& it) {
          using T = std::decay_t<decltype(it)>;
          // Each item type names its own positions, while radii and stroke widths stay as they
          // are. A new item type needs a branch here, or it would stay at the child's old origin.
          if constexpr (std::is_same_v<T, TextItem>) move(it.top_left);
          if constexpr (std::is_same_v<T, RectItem>) move(it.min), move(it.max);
          if constexpr (std::is_same_v<T, PolylineItem>)
            for (ImVec2& p : it.points) move(p);
          if constexpr (std::is_same_v<T, DotItem> || std::is_same_v<T, RingItem>) move(it.centre);
        },
        item);
    parent.items.push_back(std::move(item));
  }
  // std::max keeps its first argument when the second is not a number.
  parent.ascent = std::max(parent.ascent, child.ascent - dy);
  parent.descent = std::max(parent.descent, child.descent + dy);
}

MathBox layout_text(const MathContext& cx, std::string_view text, FontFamily family, float size, ImU32 colour) {
  MathBox box;
  ui::SharedTextRun run = ui::layout_text_run(cx.fonts, family, text, size, colour);
  // Some runs report no baseline; 0.93 of the size then serves as the distance from the run's top.
  // Placing the top at -b puts the glyphs' baseline at y = 0.
  const float b = run->baseline.value_or(0.93f * size);
  box.width = run->width;
  box.ascent = (has_tall_char(text) ? 0.74f : 0.54f) * size;
  box.descent = (has_descender(text) ? 0.22f : 0.02f) * size;
  box.items.push_back(TextItem{std::move(run), ImVec2(0.0f, -b)});
  return box;
}

MathBox layout_group(const MathContext& cx, const Array& nodes, MathStyle style) {
  RowBuilder row(cx, style);
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    row.add(nodes[i], i + 1 < nodes.size() ? &nodes[i + 1] : nullptr, i == 0);
  }
  return row.finish();
}

MathBox layout_scripts(const MathContext& cx, const MathNode& base_node, const MathNode* sub, const MathNode* sup,
                       MathStyle style) {
  // Taken before the base is laid out, since limits are placed by the operator's own rules rather
  // than as ordinary scripts.
  if (node_kind(base_node) == "L") return layout_big_operator(cx, node_text(base_node, 1), sub, sup, style);
  const float S = style.size;
  MathBox base = layout_node(cx, base_node, style);
  float w = base.width;
  bool k = base.single_char;
  base.single_char = false;

  std::optional<MathNode> rest;
  // The prime is set nearly at full size beside the base, and w moves past it, so remaining
  // scripts start after the prime. The slant allowance is then used up, hence k = false.
  if (const std::optional<Prime> prime = find_prime(sup)) {
    MathBox glyph = layout_text(cx, prime->glyph, FontFamily::Math, 0.92f * S, cx.math_colour);
    const float c = k ? 0.17f : 0.04f;
    const float glyph_width = glyph.width;
    append_box(base, std::move(glyph), w + c * S, -0.06f * S);
    w += c * S + glyph_width;
    base.width = w;
    k = false;
    rest = prime->rest;
    // sup now points into the local rest, which therefore has to live until the superscript has
    // been laid out below.
    sup = rest ? &*rest : nullptr;
    if (sub == nullptr && sup == nullptr) return base;
  }

  const MathStyle small = script_style(style);
  std::optional<MathBox> up, down;
  if (sup) up = layout_node(cx, *sup, small);
  if (sub) down = layout_node(cx, *sub, small);
  // The rise is the largest of three: a fixed minimum, 0.3 S below the base's top, and enough to
  // keep the script's bottom 0.25 S above the baseline. At S = 20, a base with ascent 40 lifts it
  // by 34, a low letter by the minimum 8.4 if the script has little descent.
  const float u = up ? std::max({0.42f * S, base.ascent - 0.3f * S, up->descent + 0.25f * S}) : 0.0f;
  float v = down ? std::max({0.18f * S, base.descent + 0.06f * S, down->ascent - 0.55f * S}) : 0.0f;
  if (up && down) {
    v = std::max(v, 0.25f * S);
    const float gap = (u - up->descent) + (v - down->ascent);
    // Only the subscript gives way when the two come too close. With S = 20, u = 8.4, v = 5, an
    // upper descent of 3 and a lower ascent of 9, the gap is 1.4; 2.4 is required, so v becomes 6.
    if (gap < 0.12f * S) v += 0.12f * S - gap;
  }
  const float i = k ? 0.06f : 0.02f;
  float extra = 0.0f;
  if (up) {
    extra = std::max(extra, i * S + up->width);
    append_box(base, std::move(*up), w + i * S, -u);
  }
  if (down) {
    extra = std::max(extra, 0.02f * S + down->width);
    append_box(base, std::move(*down), w + 0.02f * S, v);
  }
  // The scripts stand one above the other, so the wider one alone decides the added width.
  base.width = w + extra + 0.04f * S;
  return base;
}

MathBox layout_fraction(const MathContext& cx, const MathNode& numerator, const MathNode& denominator, bool bar,
                        MathStyle style) {
  const float S = style.size;
  // In display mode the parts keep the full size but lose the display flag, so a fraction nested
  // inside takes its parts from script_size.
  const MathStyle parts{style.display ? S : script_size(style), style.base_size, false};
  MathBox num = layout_node(cx, numerator, parts);
  MathBox den = layout_node(cx, denominator, parts);
  const float wn = num.width, wd = den.width;
  const float p = 0.12f * S;
  const float W = 2.0f * p + std::max(wn, wd);
  const float a = 0.3f * S;
  const float h = std::max(0.055f * S, 1.0f) * 0.5f;
  const float q = style.display ? 0.16f * S : 0.1f * S;
  MathBox box;
  const float num_descent = num.descent, den_ascent = den.ascent;
  // Leaves q between each part and the bar, which is centred at height a. In display at S = 20, a
  // = 6, h = 0.55 and q = 3.2, so a numerator with descent 0.4 has its baseline at -10.15.
  append_box(box, std::move(num), (W - wn) / 2.0f, -(a + h + q + num_descent));
  append_box(box, std::move(den), (W - wd) / 2.0f, h - a + q + den_ascent);
  if (bar) box.items.push_back(RectItem{ImVec2(0.06f * S, -a - h), ImVec2(W - 0.06f * S, -a + h)});
  box.width = W;
  return box;
}

MathBox layout_root(const MathContext& cx, const MathNode& body_node, const MathNode* index_node, MathStyle style) {
  const float S = style.size;
  MathBox body = layout_node(cx, body_node, style);
  const float H = body.ascent + 0.16f * S;
  const float D = body.descent + 0.04f * S;
  const float r = 0.62f * S;
  MathBox box;
  float o = 0.0f;
  if (index_node) {
    const MathStyle index_style{script_size(script_style(style)), style.base_size, false};
    MathBox index = layout_node(cx, *index_node, index_style);
    // The index may overlap the first 0.35 r of the root sign; only the excess pushes the sign
    // right. At S = 20 that allowance is 4.34, so an index 8 wide gives o = 3.66 and one 4 wide
    // gives 0.
    o = std::max(index.width - 0.35f * r, 0.0f);
    const float dy = -(0.15f * H + index.descent + 0.1f * S);
    append_box(box, std::move(index), 0.0f, dy);
  }
  const float stroke = std::max(0.06f * S, 1.0f);
  const float body_width = body.width;
  // Runs from the small tick down to the hook at D, up to -H and along the top. The top line
  // extends 0.05 S beyond the body on both sides.
  box.items.push_back(PolylineItem{{ImVec2(o, -0.3f * H), ImVec2(o + 0.18f * r, -0.4f * H), ImVec2(o + 0.48f * r, D),
                                    ImVec2(o + r, -H), ImVec2(o + r + body_width + 0.1f * S, -H)},
                                   stroke});
  append_box(box, std::move(body), o + r + 0.05f * S, 0.0f);
  // The polyline is pushed directly and does not enter the extents by itself, so its height and
  // stroke are added here.
  box.ascent = std::max(box.ascent, H + stroke);
  box.descent = std::max(box.descent, D);
  box.width = o + r + body_width + 0.16f * S;
  return box;
}

MathBox layout_node(const MathContext& cx, const MathNode& node, MathStyle style) {
  const std::string_view kind = node_kind(node);
  const std::size_t n = node_arg_count(node);
  // Stands in for missing arguments so that arg can return a reference; it lays out as an empty
  // box.
  const MathNode null_node;
  auto arg = [&](std::size_t i) -> const MathNode& {
    const MathNode* a = node_arg(node, i);
    return a ? *a : null_node;
  };
  if (kind == "^_") return layout_scripts(cx, arg(1), optional_arg(node, 2), optional_arg(node, 3), style);
  if (kind.size() != 1) return MathBox{};
  switch (kind[0]) {
    case 'g': {
      const Array* items = arg(1).as_array();
      return items ? layout_group(cx, *items, style) : MathBox{};
    }
    case '^':
      return layout_scripts(cx, arg(1), nullptr, optional_arg(node, 2), style);
    case '_':
      return layout_scripts(cx, arg(1), optional_arg(node, 2), nullptr, style);
    case 'f':
      return layout_fraction(cx, arg(1), arg(2), fraction_has_bar(node), style);
    case 'q':
      return layout_root(cx, arg(1), n >= 2 ? &arg(2) : nullptr, style);
    case 'L':
      return layout_big_operator(cx, node_text(node, 1), optional_arg(node, 2), optional_arg(node, 3), style);
    case 'a':
      return layout_accent(cx, node_text(node, 1), arg(2), style);
    case 'd':
      // The body is laid out first because its height decides the delimiters.
      return layout_delimited(cx, node_text(node, 1), node_text(node, 2), layout_node(cx, arg(3), style),
                              style.size);
    case 'm': {
      const MathNode* align = node_arg(node, 4);
      return layout_matrix(cx, node_arg(node, 1), node_text(node, 2), node_text(node, 3),
                           align && align->is_string() ? std::string_view(*align->as_string()) : "c", style);
    }
    case 's':
      return spacer_box(space_ems(node) * style.size);
    default:
      return is_text_leaf(kind[0]) ? layout_leaf(cx, kind[0], node_text(node, 1), style.size) : MathBox{};
  }
}

}  // namespace math
