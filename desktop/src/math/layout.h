#pragma once
// Formula layout: a checked formula tree becomes a MathBox. Text leaves are measured by the
// toolkit; their heights are estimated from the characters they hold, and every other
// length (spacing, scripts, fractions, roots, operators, delimiters) is a fixed multiple of
// the current size. Layout keeps nothing between calls: the same tree, fonts and style
// always give the same box.
#include <string_view>

#include "math/formula_tree.h"
#include "math/math_box.h"

namespace math {

// Any node by its kind; a value that is not a node, or an unknown kind, gives an empty box.
MathBox layout_node(const MathContext& cx, const MathNode& node, MathStyle style);

// One text run with its estimated ascent and descent, its baseline on the box's.
MathBox layout_text(const MathContext& cx, std::string_view text, FontFamily family, float size, ImU32 colour);

// A row of nodes with operator, punctuation and word spacing.
MathBox layout_group(const MathContext& cx, const mk::json::Array& nodes, MathStyle style);

// A base with an optional subscript and superscript (nullptr for none); primes in the
// superscript attach to the base, and scripts on a big operator become its limits.
MathBox layout_scripts(const MathContext& cx, const MathNode& base, const MathNode* sub, const MathNode* sup,
                       MathStyle style);

MathBox layout_fraction(const MathContext& cx, const MathNode& numerator, const MathNode& denominator, bool bar,
                        MathStyle style);

// A square root, or an n-th root with its index (nullptr for none).
MathBox layout_root(const MathContext& cx, const MathNode& body, const MathNode* index, MathStyle style);

// Big operators with their limits (nullptr for none): words such as "lim" at the text size
// with limits above and below; one-character operators enlarged and centred on the axis.
MathBox layout_big_operator(const MathContext& cx, std::string_view op, const MathNode* lower,
                            const MathNode* upper, MathStyle style);

// "hat", "bar", "vec", "dot", "ddot", "ring" over the body; any other name draws a wave.
MathBox layout_accent(const MathContext& cx, std::string_view name, const MathNode& body, MathStyle style);

// The body between delimiters that grow with it; an empty text leaves that side open.
MathBox layout_delimited(const MathContext& cx, std::string_view open, std::string_view close, MathBox body,
                         float size);

// A delimiter drawn as strokes of exactly this ascent and descent; a text without a drawn
// shape is set as plain text instead.
MathBox layout_stretchy_delimiter(const MathContext& cx, std::string_view text, float ascent, float descent,
                                  float size);

// Rows of cells (`rows` an array of arrays), centred on the math axis, between stretched
// delimiters; alignment "l", "rl" or centred.
MathBox layout_matrix(const MathContext& cx, const MathNode* rows, std::string_view open, std::string_view close,
                      std::string_view align, MathStyle style);

}  // namespace math
