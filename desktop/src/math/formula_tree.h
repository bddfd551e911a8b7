#pragma once
// Formula trees as the model pack stores them: a JSON array whose item 0 is the node's
// kind and whose further items are its arguments (child nodes, texts or numbers).
//
//   "g" group        "^" "_" "^_" scripts   "f" fraction    "q" root        "L" big operator
//   "a" accent       "d" delimited body     "m" matrix      "s" space in ems
//   leaves: "i" italic, "k" bold, "n" number, "o" operator, "p" punctuation, "r" upright, "t" prose
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "json/value.h"

namespace math {

using MathNode = mk::json::Value;

// None when `node` is a well-formed tree; else the first fault, depth first and left to
// right, as a short text ("not a node: …", "g: row", "s: em", "i: text",
// "unknown node ^ with 1 arguments", …). Layout may trust every tree that passes.
std::optional<std::string> check_math_node(const MathNode& node);

// The group ["g", [copies of the nodes, in order]].
MathNode group_node(const std::vector<MathNode>& nodes);

// The kinds of the text leaves: i k n o p r t.
bool is_text_leaf(char kind);

// Reading a checked node: its kind ("" for a value that is not a node), its number of
// arguments, and argument i (1-based; nullptr past the end).
std::string_view node_kind(const MathNode& node);
std::size_t node_arg_count(const MathNode& node);
const MathNode* node_arg(const MathNode& node, std::size_t i);
// Argument i as a text; empty when it is missing or not a text.
std::string_view node_text(const MathNode& node, std::size_t i);

// A fraction draws its bar unless argument 3 is the JSON number 0 written as an integer
// (0 or -0); the number 0.0, a text, null or no argument all keep the bar.
bool fraction_has_bar(const MathNode& fraction);

}  // namespace math
