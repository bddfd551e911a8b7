/*
 * Checks that a JSON value is a well-formed formula tree and gives access to the parts of a node.
 * check_math_node looks at the kind and the number of arguments and hands one-character kinds to
 * check_single, which leads back to it for the child nodes, so the check descends until the first
 * fault. The accessors below do not validate the tree: for a value of the wrong shape they give an
 * empty, zero or null result.
 */
#include "math/formula_tree.h"

#include <cmath>

#include "json/writer.h"

namespace math {
namespace {

using mk::json::Array;

std::optional<std::string> fault(std::string text) { return text; }

std::optional<std::string> text_fault(std::string_view kind) { return fault(std::string(kind) + ": text"); }

std::optional<std::string> unknown(std::string_view kind, std::size_t n) {
  return fault("unknown node " + std::string(kind) + " with " + std::to_string(n) + " arguments");
}

bool is_text(const MathNode& v) { return v.is_string(); }

// Both ends are included and count from the kind at item 0, so 1 to 2 means the first two
// arguments. The caller must have made sure that `last` is inside the array.
std::optional<std::string> check_nodes(const Array& items, std::size_t first, std::size_t last) {
  for (std::size_t i = first; i <= last; ++i) {
    if (auto error = check_math_node(items[i])) return error;
  }
  return std::nullopt;
}

std::optional<std::string> check_optional_node(const MathNode& v) {
  return v.is_null() ? std::nullopt : check_math_node(v);
}

std::optional<std::string> check_group(const Array& a) {
  // The size is tested here because check_single passes "g" on without looking at n. An empty row
  // is well formed.
  const Array* row = a.size() >= 2 ? a[1].as_array() : nullptr;
  if (row == nullptr) return fault("g: row");
  for (const MathNode& item : *row) {
    if (auto error = check_math_node(item)) return error;
  }
  return std::nullopt;
}

std::optional<std::string> check_space(const Array& a) {
  const mk::json::Number* em = a.size() >= 2 ? a[1].as_number() : nullptr;
  const std::optional<double> value = em ? em->as_f64() : std::nullopt;
  // A missing argument, a value that is no number and a number that is not finite all end in this
  // one fault.
  if (!value || !std::isfinite(*value)) return fault("s: em");
  return std::nullopt;
}

// Needs the n >= 3 tested by check_single, as items 1 to 3 are read directly. Rows may be empty or
// differ in length, so a passed matrix need not be rectangular.
std::optional<std::string> check_matrix(const Array& a) {
  const Array* rows = a[1].as_array();
  if (rows == nullptr) return fault("m: rows");
  for (const MathNode& row : *rows) {
    const Array* cells = row.as_array();
    if (cells == nullptr) return fault("m: row");
    for (const MathNode& cell : *cells) {
      if (auto error = check_math_node(cell)) return error;
    }
  }
  if (!is_text(a[2]) || !is_text(a[3])) return text_fault("m");
  return std::nullopt;
}

// The one-character kinds; none when `kind` is not one of them or `n` does not suit it.
std::optional<std::optional<std::string>> check_single(char kind, const Array& a, std::size_t n) {
  // The outer optional tells whether the kind was handled, the inner one holds the fault. Leaving
  // by break empties the outer one, which check_math_node reports as an unknown node.
  switch (kind) {
    case 'L':
      if (n != 3) break;
      if (!is_text(a[1])) return text_fault("L");
      if (auto error = check_optional_node(a[2])) return error;
      return check_optional_node(a[3]);
    case '^':
    case '_':
      if (n != 2) break;
      return check_nodes(a, 1, 2);
    case 'a':
      if (n != 2) break;
      if (!is_text(a[1])) return text_fault("a");
      return check_math_node(a[2]);
    case 'd':
      if (n != 3) break;
      if (!is_text(a[1]) || !is_text(a[2])) return text_fault("d");
      return check_math_node(a[3]);
    case 'f':
      if (n < 2) break;
      // A third argument may be of any type and is not checked; fraction_has_bar interprets it.
      return check_nodes(a, 1, 2);
    case 'g':
      return check_group(a);
    case 'q':
      if (n < 1) break;
      // The second argument is checked when present, and a null there is a fault, unlike in
      // arguments 2 and 3 of "L".
      return check_nodes(a, 1, n >= 2 ? 2 : 1);
    case 's':
      return check_space(a);
    case 'm':
      if (n < 3) break;
      return check_matrix(a);
    default:
      if (!is_text_leaf(kind)) break;
      if (n < 1 || !is_text(a[1])) return text_fault(std::string_view(&kind, 1));
      // A handled kind without fault: a bare std::nullopt would empty the outer optional and make
      // a good leaf an unknown node.
      return std::optional<std::string>();
  }
  return std::nullopt;
}

}  // namespace

bool is_text_leaf(char kind) {
  switch (kind) {
    case 'i': case 'k': case 'n': case 'o': case 'p': case 'r': case 't':
      return true;
    default:
      return false;
  }
}

std::optional<std::string> check_math_node(const MathNode& node) {
  const Array* a = node.as_array();
  if (a == nullptr || a->empty() || !(*a)[0].is_string()) return fault("not a node: " + mk::json::to_text(node));
  const std::string& kind = *(*a)[0].as_string();
  // Item 0 is the kind, so ["^", x, y] has n = 2.
  const std::size_t n = a->size() - 1;
  // With another count "^_" falls through to the unknown node fault, since its kind is two
  // characters long.
  if (kind == "^_" && n == 3) return check_nodes(*a, 1, 3);
  if (kind.size() == 1) {
    if (auto result = check_single(kind[0], *a, n)) return *result;
  }
  return unknown(kind, n);
}

// The nodes are not checked here; an empty list gives ["g", []], which check_math_node accepts.
MathNode group_node(const std::vector<MathNode>& nodes) {
  return MathNode::array({MathNode::string("g"), MathNode::array(Array(nodes.begin(), nodes.end()))});
}

// The view refers to text held by the node and must not outlive it.
std::string_view node_kind(const MathNode& node) {
  const Array* a = node.as_array();
  if (a == nullptr || a->empty() || !(*a)[0].is_string()) return {};
  return *(*a)[0].as_string();
}

std::size_t node_arg_count(const MathNode& node) {
  const Array* a = node.as_array();
  return a == nullptr || a->empty() ? 0 : a->size() - 1;
}

const MathNode* node_arg(const MathNode& node, std::size_t i) {
  const Array* a = node.as_array();
  // Position 0 is refused because it holds the kind, not an argument.
  return a != nullptr && i >= 1 && i < a->size() ? &(*a)[i] : nullptr;
}

std::string_view node_text(const MathNode& node, std::size_t i) {
  const MathNode* arg = node_arg(node, i);
  const std::string* text = arg ? arg->as_string() : nullptr;
  return text ? std::string_view(*text) : std::string_view();
}

bool fraction_has_bar(const MathNode& fraction) {
  const MathNode* flag = node_arg(fraction, 3);
  const mk::json::Number* number = flag ? flag->as_number() : nullptr;
  if (number == nullptr) return true;
  const std::optional<std::int64_t> whole = number->as_i64();
  return !(whole && *whole == 0);
}

}  // namespace math
