// Big operators, accents, delimited bodies, stretched delimiters and matrices.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

#include "math/layout.h"
#include "math/math_text.h"

namespace math {
namespace {

using mk::json::Array;

constexpr float kPi = std::numbers::pi_v<float>;

MathStyle limit_style(const MathStyle& style) { return MathStyle{script_size(style), style.base_size, false}; }

// The enlarged one-character operator, its glyph centred 0.3 S above the baseline.
MathBox enlarged_operator(const MathContext& cx, std::string_view op, bool integral, const MathStyle& style) {
  // The factors a and e estimate the enlarged glyph's reach above and below its own baseline, and
  // z shifts its middle to the axis. A display sum at S = 20 has f S = 29, a = 22.33 and e = 7.25,
  // so z = 1.54, giving ascent 20.79 and descent 8.79, centred at -6.
  const float S = style.size;
  const float f = integral ? (style.display ? 1.75f : 1.25f) : (style.display ? 1.45f : 1.1f);
  MathBox glyph = layout_text(cx, op, FontFamily::Math, f * S, cx.math_colour);
  const float a = (integral ? 0.93f : 0.77f) * f * S;
  const float e = (integral ? 0.26f : 0.25f) * f * S;
  const float z = -0.3f * S + (a - e) / 2.0f;
  MathBox box;
  box.width = glyph.width;
  append_box(box, std::move(glyph), 0.0f, z);
  // Assigned after append_box to replace the extents layout_text estimated for ordinary
  // characters.
  box.ascent = a - z;
  box.descent = e + z;
  return box;
}

MathBox limits_above_below(MathBox op, std::optional<MathBox> lower, std::optional<MathBox> upper, float S) {
  float w = op.width;
  if (lower) w = std::max(w, lower->width);
  if (upper) w = std::max(w, upper->width);
  MathBox box;
  // Measurements are copied out before the box is moved into the result.
  const float op_ascent = op.ascent, op_descent = op.descent, op_dx = (w - op.width) / 2.0f;
  append_box(box, std::move(op), op_dx, 0.0f);
  if (upper) {
    // Leaves 0.12 S between the operator's top and the lowest point of the upper limit; the lower
    // limit mirrors this with its ascent.
    const float dy = -(op_ascent + 0.12f * S + upper->descent);
    const float dx = (w - upper->width) / 2.0f;
    append_box(box, std::move(*upper), dx, dy);
  }
  if (lower) {
    const float dy = op_descent + 0.12f * S + lower->ascent;
    const float dx = (w - lower->width) / 2.0f;
    append_box(box, std::move(*lower), dx, dy);
  }
  box.width = w + 0.1f * S;
  return box;
}

MathBox limits_at_side(MathBox op, std::optional<MathBox> lower, std::optional<MathBox> upper, bool integral,
                       float S) {
  MathBox box;
  const float op_width = op.width, op_ascent = op.ascent, op_descent = op.descent;
  append_box(box, std::move(op), 0.0f, 0.0f);
  float extra = 0.0f;
  if (upper) {
    extra = std::max(extra, upper->width);
    // The upper limit's baseline lies 0.35 S below the operator's top, lifted by its descent but
    // by no more than 0.1 S, so a deep limit such as a fraction is not thrown far upwards.
    const float dy = -(op_ascent - 0.35f * S + std::min(upper->descent, 0.1f * S));
    append_box(box, std::move(*upper), op_width + (integral ? 0.0f : 0.04f * S), dy);
  }
  if (lower) {
    extra = std::max(extra, lower->width);
    const float dy = op_descent - 0.1f * S + 0.5f * lower->ascent;
    // An integral sign leans to the right, so its lower limit is pulled back by 0.18 S towards the
    // foot, while the upper one starts at the full width.
    append_box(box, std::move(*lower), op_width - (integral ? 0.18f * S : 0.0f), dy);
  }
  box.width = op_width + extra + 0.12f * S;
  return box;
}

// The points of a drawn delimiter, as fractions of the box width across and y down.
using Stroke = std::vector<ImVec2>;

// Only x is a fraction here; y is already in final units, so strokes stretch in height without
// growing wider. An empty result means there is no drawn shape for the text, which
// layout_stretchy_delimiter takes as its cue to set plain text.
std::vector<Stroke> delimiter_strokes(std::string_view text, float A, float D) {
  const float top = -A, bottom = D, m = (D - A) / 2.0f;
  // The sine is 0 at both ends and 1 halfway, so "(" runs from x = 0.7 at its tips to 0.25 in the
  // middle, and ")" from 0.3 to 0.75.
  auto curve = [&](auto x_at) {
    Stroke s;
    for (int j = 0; j <= 16; ++j) {
      const float t = static_cast<float>(j) / 16.0f;
      s.emplace_back(x_at(std::sin(kPi * t)), -A + t * (A + D));
    }
    return s;
  };
  auto brace = [&](bool mirrored) {
    Stroke s;
    for (int j = 0; j <= 48; ++j) {
      const float y = -A + (static_cast<float>(j) / 48.0f) * (A + D);
      // t is the distance from the brace's middle, 0 there and 1 at the ends. The stem stays at
      // 0.45; the outer 18 percent bends to 0.82 and the inner 18 percent to the point at 0.08.
      const float t = std::min(std::fabs(y - m) / ((A + D) / 2.0f), 1.0f);
      float u = 0.45f;
      if (t > 0.82f) {
        const float r = (t - 0.82f) / 0.18f;
        // The cubic has zero slope at r = 0 and r = 1, so the bends leave the stem without a
        // corner.
        u = 0.45f + 0.37f * (3.0f - 2.0f * r) * r * r;
      } else if (t < 0.18f) {
        const float r = (0.18f - t) / 0.18f;
        u = 0.45f - 0.37f * (3.0f - 2.0f * r) * r * r;
      }
      s.emplace_back(mirrored ? 1.0f - u : u, y);
    }
    return s;
  };
  if (text == "(") return {curve([](float s) { return 0.7f - 0.45f * s; })};
  if (text == ")") return {curve([](float s) { return 0.3f + 0.45f * s; })};
  if (text == "[") return {{{0.8f, top}, {0.35f, top}, {0.35f, bottom}, {0.8f, bottom}}};
  if (text == "]") return {{{0.2f, top}, {0.65f, top}, {0.65f, bottom}, {0.2f, bottom}}};
  if (text == "⌈") return {{{0.8f, top}, {0.35f, top}, {0.35f, bottom}}};
  if (text == "⌊") return {{{0.35f, top}, {0.35f, bottom}, {0.8f, bottom}}};
  if (text == "⌉") return {{{0.2f, top}, {0.65f, top}, {0.65f, bottom}}};
  if (text == "⌋") return {{{0.65f, top}, {0.65f, bottom}, {0.2f, bottom}}};
  if (text == "|") return {{{0.5f, top}, {0.5f, bottom}}};
  if (text == "‖") return {{{0.35f, top}, {0.35f, bottom}}, {{0.65f, top}, {0.65f, bottom}}};
  if (text == "⟨") return {{{0.8f, top}, {0.25f, m}, {0.8f, bottom}}};
  if (text == "⟩") return {{{0.2f, top}, {0.75f, m}, {0.2f, bottom}}};
  if (text == "{") return {brace(false)};
  if (text == "}") return {brace(true)};
  return {};
}

// Column placement of a matrix: each cell's offset in its column and the gap after it.
struct ColumnRule {
  std::string_view align;
  float S;
  float offset(std::size_t k, float column_width, float cell_width) const {
    if (align == "l") return 0.0f;
    // Columns 0, 2 and so on are flush right and the odd ones flush left, so the two columns of a
    // pair face each other.
    if (align == "rl") return k % 2 == 0 ? column_width - cell_width : 0.0f;
    return (column_width - cell_width) / 2.0f;
  }
  float gap(std::size_t k, std::size_t columns) const {
    if (k + 1 >= columns) return 0.0f;
    if (align == "l") return S;
    if (align == "rl") return k % 2 == 0 ? S : 0.0f;
    return 0.8f * S;
  }
};

// Works in passes, because no cell can be placed before the widest cell of its column and the
// tallest of its row are known: lay out the cells, measure, then place them from the top down.
MathBox matrix_content(const MathContext& cx, const MathNode* rows_node, std::string_view align,
                       const MathStyle& style) {
  const float S = style.size;
  const MathStyle cell_style{S, style.base_size, false};
  const Array* rows = rows_node ? rows_node->as_array() : nullptr;
  std::vector<std::vector<MathBox>> cells;
  if (rows) {
    for (const MathNode& row : *rows) {
      // A row that is not an array stays as an empty row and still takes up the minimum height
      // below.
      std::vector<MathBox>& laid = cells.emplace_back();
      if (const Array* items = row.as_array()) {
        for (const MathNode& cell : *items) laid.push_back(layout_node(cx, cell, cell_style));
      }
    }
  }
  std::size_t n = 0;
  // Rows may differ in length; the longest sets the column count, and shorter ones leave their
  // last columns blank.
  for (const auto& row : cells) n = std::max(n, row.size());
  std::vector<float> cw(n, 0.0f), ar, dr;
  for (const auto& row : cells) {
    // Minimum extents keep rows of low letters as far apart as rows of ordinary text.
    float a = 0.7f * S, d = 0.2f * S;
    for (std::size_t k = 0; k < row.size(); ++k) {
      cw[k] = std::max(cw[k], row[k].width);
      a = std::max(a, row[k].ascent);
      d = std::max(d, row[k].descent);
    }
    ar.push_back(a);
    dr.push_back(d);
  }
  float T = 0.0f;
  for (std::size_t r = 0; r < cells.size(); ++r) T += ar[r] + dr[r];
  // The guard matters because size() - 1 on an empty list would wrap around to a huge unsigned
  // value.
  if (!cells.empty()) T += 0.28f * S * static_cast<float>(cells.size() - 1);
  // Puts the middle of the stack 0.3 S above the baseline. Two rows of minimum height at S = 20
  // give T = 41.6 and t = 26.8, with row baselines at -12.8 and 10.8.
  const float t = 0.3f * S + T / 2.0f;

  const ColumnRule rule{align, S};
  MathBox box;
  float y_top = -t;
  for (std::size_t r = 0; r < cells.size(); ++r) {
    const float baseline = y_top + ar[r];
    float x = 0.0f;
    for (std::size_t k = 0; k < cells[r].size(); ++k) {
      const float offset = rule.offset(k, cw[k], cells[r][k].width);
      append_box(box, std::move(cells[r][k]), x + offset, baseline);
      // The gap is asked for with the matrix's column count, not this row's, so a short row lines
      // up with the others.
      x += cw[k] + rule.gap(k, n);
    }
    y_top += ar[r] + dr[r] + 0.28f * S;
  }
  for (std::size_t k = 0; k < n; ++k) box.width += cw[k] + rule.gap(k, n);
  box.ascent = std::max(box.ascent, t);
  box.descent = std::max(box.descent, T - t);
  return box;
}

}  // namespace

MathBox layout_big_operator(const MathContext& cx, std::string_view op, const MathNode* lower_node,
                            const MathNode* upper_node, MathStyle style) {
  const float S = style.size;
  std::optional<MathBox> lower, upper;
  if (lower_node) lower = layout_node(cx, *lower_node, limit_style(style));
  if (upper_node) upper = layout_node(cx, *upper_node, limit_style(style));
  MathBox result;
  // A word such as "lim" takes its limits above and below in either style. A single character does
  // so only in display mode and when it is not an integral; otherwise they go to the side.
  if (has_several_chars(op)) {
    result = limits_above_below(layout_text(cx, op, FontFamily::Math, S, cx.math_colour), std::move(lower),
                                std::move(upper), S);
  } else {
    const bool integral = is_integral(op);
    MathBox glyph = enlarged_operator(cx, op, integral, style);
    if (!integral && style.display) {
      result = limits_above_below(std::move(glyph), std::move(lower), std::move(upper), S);
    } else {
      result = limits_at_side(std::move(glyph), std::move(lower), std::move(upper), integral, S);
    }
  }
  result.single_char = false;
  return result;
}

MathBox layout_accent(const MathContext& cx, std::string_view name, const MathNode& body_node, MathStyle style) {
  const float S = style.size;
  MathBox box = layout_node(cx, body_node, style);
  const float F = box.ascent + 0.1f * S;
  const float w = std::max(0.05f * S, 1.0f);
  // The accent's centre moves right over a slanted single letter, whose top leans that way.
  const float G = box.width / 2.0f + (box.single_char ? 0.08f * S : 0.0f);
  // Half the accent's width, held between 0.18 S and 2 S. At S = 20, a body 10 wide gives 4.5, one
  // 2 wide gives 3.6 and one 200 wide stops at 40.
  const float h = std::clamp(0.45f * box.width, 0.18f * S, 2.0f * S);
  auto& items = box.items;
  if (name == "hat") {
    items.push_back(PolylineItem{{{G - h, -F}, {G, -F - 0.16f * S}, {G + h, -F}}, w});
  } else if (name == "bar") {
    items.push_back(RectItem{{G - h, -F - w}, {G + h, -F}});
  } else if (name == "vec") {
    const float y = -F - 0.08f * S;
    items.push_back(PolylineItem{{{G - h, y}, {G + h, y}}, w});
    items.push_back(
        PolylineItem{{{G + h - 0.12f * S, y - 0.08f * S}, {G + h, y}, {G + h - 0.12f * S, y + 0.08f * S}}, w});
  } else if (name == "dot") {
    items.push_back(DotItem{{G, -F - 0.06f * S}, 0.055f * S});
  } else if (name == "ddot") {
    items.push_back(DotItem{{G - 0.12f * S, -F - 0.06f * S}, 0.055f * S});
    items.push_back(DotItem{{G + 0.12f * S, -F - 0.06f * S}, 0.055f * S});
  } else if (name == "ring") {
    items.push_back(RingItem{{G, -F - 0.09f * S}, 0.08f * S, 0.8f * w});
  } else {
    const float y0 = -F - 0.08f * S;
    PolylineItem wave{{}, w};
    // Thirteen points trace one full sine period; as y grows downwards, the minus sign makes the
    // left half the crest.
    for (int j = 0; j <= 12; ++j) {
      const float t = static_cast<float>(j) / 12.0f;
      wave.points.emplace_back(G - h + t * 2.0f * h, y0 - 0.06f * S * std::sin(2.0f * kPi * t));
    }
    items.push_back(std::move(wave));
  }
  // The same height is reserved whichever accent is drawn, so exchanging one for another does not
  // move what is stacked above.
  box.ascent = std::max(box.ascent, F + 0.22f * S);
  // The accent of a slanted letter reaches past the letter's advance: the box takes in its
  // widest reach (the same for every accent), so a script or a closing bracket set after it
  // stays clear of it.
  box.width = std::max(box.width, G + h + 0.04f * S);
  box.single_char = false;
  return box;
}

MathBox layout_delimited(const MathContext& cx, std::string_view open, std::string_view close, MathBox body,
                         float S) {
  const float A = std::max(0.74f * S, body.ascent);
  const float D = std::max(0.22f * S, body.descent);
  // Measured on the body itself, not on the raised minimums A and D. At S = 20 the limit is 23:
  // text with tall letters and descenders reaches 19.2 and gets ordinary glyphs, while taller
  // bodies get drawn strokes.
  const bool tall = body.ascent + body.descent > 1.15f * S;
  auto side = [&](std::string_view text) {
    if (text.empty()) {
      // An open side still takes a sliver of width but draws nothing.
      MathBox spacer;
      spacer.width = 0.05f * S;
      return spacer;
    }
    if (tall) return layout_stretchy_delimiter(cx, text, A + 0.08f * S, D + 0.08f * S, S);
    return layout_text(cx, text, FontFamily::Math, S, cx.math_colour);
  };
  const float c = tall ? 0.1f * S : 0.04f * S;
  BoxRow row;
  row.place(side(open));
  row.skip(c);
  row.place(std::move(body));
  row.skip(c);
  row.place(side(close));
  return row.finish();
}

MathBox layout_stretchy_delimiter(const MathContext& cx, std::string_view text, float A, float D, float S) {
  std::vector<Stroke> strokes = delimiter_strokes(text, A, D);
  if (strokes.empty()) return layout_text(cx, text, FontFamily::Math, S, cx.math_colour);
  const float W = 0.45f * S;
  // The lower bound of 1.3 keeps strokes visible at small sizes; it applies below a size of about
  // 17.3.
  const float s = std::max(0.075f * S, 1.3f);
  MathBox box;
  box.width = W;
  box.ascent = A;
  box.descent = D;
  for (Stroke& stroke : strokes) {
    for (ImVec2& p : stroke) p.x *= W;
    box.items.push_back(PolylineItem{std::move(stroke), s});
  }
  return box;
}

MathBox layout_matrix(const MathContext& cx, const MathNode* rows, std::string_view open, std::string_view close,
                      std::string_view align, MathStyle style) {
  const float S = style.size;
  MathBox content = matrix_content(cx, rows, align, style);
  // Without delimiters the content is returned bare, with no side padding. With just one, as for a
  // list of cases after a brace, both paddings stay.
  if (open.empty() && close.empty()) return content;
  const float A = content.ascent + 0.06f * S, D = content.descent + 0.06f * S;
  BoxRow row;
  // Unlike layout_delimited, this asks for strokes whatever the height, so even a one-row matrix
  // has drawn brackets.
  if (!open.empty()) row.place(layout_stretchy_delimiter(cx, open, A, D, S));
  row.skip(0.18f * S);
  row.place(std::move(content));
  row.skip(0.18f * S);
  if (!close.empty()) row.place(layout_stretchy_delimiter(cx, close, A, D, S));
  return row.finish();
}

}  // namespace math
