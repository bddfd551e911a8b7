/*
 * Turns a formula tree into equations and numbers. tree_equations() cuts the top row at its commas
 * and equals signs and picks the side that is a symbol; evaluate() then gives the nodes of the
 * other side to a RowReader, which walks them once from left to right. A child node with a row of
 * its own gets a nested reader, and symbols get their values from the caller's Lookup. A failure
 * travels outwards as an empty optional with the first reason found. The equations hold pointers
 * into the tree, so the tree must outlive them.
 */
#include "formula_values.h"

#include <cmath>
#include <cstdlib>
#include <initializer_list>
#include <string_view>
#include <utility>

namespace formula_values {

namespace {

using math::MathNode;
using math::node_arg;
using math::node_kind;
using math::node_text;

constexpr double kPi = 3.141592653589793;

// A null node gives false, so callers can pass peek() at the end of a row without a test of their
// own.
bool is_leaf(const MathNode* n, std::string_view kind, std::initializer_list<std::string_view> texts) {
  if (n == nullptr || node_kind(*n) != kind) return false;
  for (std::string_view t : texts)
    if (node_text(*n, 1) == t) return true;
  return false;
}

// The nodes of a row: a group's items, or the node itself; spaces left out.
std::vector<const MathNode*> row_of(const MathNode& node) {
  std::vector<const MathNode*> row;
  const MathNode* items = node_kind(node) == "g" ? node_arg(node, 1) : nullptr;
  if (items == nullptr || !items->is_array()) {
    // The node itself is returned here, also for a group whose items are no array; symbol_name()
    // tests for that so as not to call itself on the same node forever.
    row.push_back(&node);
    return row;
  }
  for (const MathNode& item : *items->as_array())
    if (node_kind(item) != "s") row.push_back(&item);
  return row;
}

// A prime written as a superscript: "′" as a leaf or as a group of one leaf.
bool is_prime(const MathNode& node) {
  const std::vector<const MathNode*> row = row_of(node);
  if (row.size() != 1) return false;
  const std::string_view kind = node_kind(*row[0]);
  // The length is tested before kind[0] is read: a kind may have two characters, such as "^_".
  return kind.size() == 1 && math::is_text_leaf(kind[0]) && node_text(*row[0], 1) == "′";
}

// The text of a subscript: leaves and groups of leaves, run together.
std::string flat_text(const MathNode& node) {
  const std::string_view kind = node_kind(node);
  if (kind.size() == 1 && math::is_text_leaf(kind[0])) return std::string(node_text(node, 1));
  if (kind != "g") return {};
  std::string text;
  for (const MathNode* item : row_of(node)) {
    std::string part = flat_text(*item);
    // One part that is no text empties the whole result, so a symbol is never named by half of its
    // subscript.
    if (part.empty()) return {};
    text += part;
  }
  return text;
}

// Log10 has no entry in the table of names below: it comes only from function_of(), which sees the
// subscript that makes a "log" one to base 10.
enum class Func { Sin, Cos, Tan, Sec, Sinh, Cosh, Tanh, Ln, Exp, Log10, Arctan };

std::optional<Func> function_named(std::string_view name) {
  static constexpr std::pair<std::string_view, Func> kNames[] = {
      {"sin", Func::Sin},   {"cos", Func::Cos},   {"tan", Func::Tan}, {"sec", Func::Sec},
      {"sinh", Func::Sinh}, {"cosh", Func::Cosh}, {"tanh", Func::Tanh}, {"ln", Func::Ln},
      {"exp", Func::Exp},   {"arctan", Func::Arctan}};
  for (const auto& [n, f] : kNames)
    if (n == name) return f;
  return std::nullopt;
}

// Angles are in radians, as the standard functions take them. An argument outside a function's
// domain, such as ln of −1, gives NaN as the value and not a failure with a reason.
double apply(Func f, double x) {
  switch (f) {
    case Func::Sin: return std::sin(x);
    case Func::Cos: return std::cos(x);
    case Func::Tan: return std::tan(x);
    case Func::Sec: return 1.0 / std::cos(x);
    case Func::Sinh: return std::sinh(x);
    case Func::Cosh: return std::cosh(x);
    case Func::Tanh: return std::tanh(x);
    case Func::Ln: return std::log(x);
    case Func::Exp: return std::exp(x);
    case Func::Log10: return std::log10(x);
    case Func::Arctan: return std::atan(x);
  }
  return std::nan("");
}

// The function a node names: an upright name ("cos"), or "log" with the subscript 10.
std::optional<Func> function_of(const MathNode& node) {
  if (node_kind(node) == "r") return function_named(node_text(node, 1));
  if (node_kind(node) == "_") {
    const MathNode* base = node_arg(node, 1);
    const MathNode* sub = node_arg(node, 2);
    if (base && sub && is_leaf(base, "r", {"log"}) && flat_text(*sub) == "10") return Func::Log10;
  }
  return std::nullopt;
}

// The same "|" opens and closes an absolute value, so it counts as closing only when the caller
// says that one is open.
bool is_closing(const MathNode* n, bool in_bars) {
  if (is_leaf(n, "r", {")", "]"}) || (in_bars && is_leaf(n, "r", {"|"}))) return true;
  // A power raised on a closing bracket: "(…)^2".
  return n != nullptr && node_kind(*n) == "^" && node_arg(*n, 1) && is_closing(node_arg(*n, 1), in_bars);
}

// Arithmetic over one row of nodes, by recursive descent: sums of products of factors, a
// factor being a number, a symbol, a bracket, a fraction, a root, a power or a function of the
// factors after it ("sin 2θ").
class RowReader {
 public:
  // The lookup is kept by reference and must live as long as the reader.
  RowReader(std::vector<const MathNode*> nodes, const Lookup& lookup, int bars = 0)
      : nodes_(std::move(nodes)), lookup_(lookup), bars_(bars) {}

  // sum() stops quietly at the first node it can't use. Nodes left over mean that the row is more
  // than plain arithmetic, so the value of its first part is thrown away and the node that stopped
  // it is named.
  Evaluated read_all() {
    std::optional<double> v = sum();
    if (v && at_ < nodes_.size()) v = fail("unread " + std::string(node_kind(*nodes_[at_])) + " " +
                                           std::string(node_text(*nodes_[at_], 1)));
    return {v, why_};
  }

 private:
  // Keeps the first reason, which is the one nearest the cause; later calls on the way out don't
  // overwrite it. It returns an empty optional so that a caller can fail and return in one
  // statement.
  std::optional<double> fail(std::string why) {
    if (why_.empty()) why_ = std::move(why);
    return std::nullopt;
  }
  const MathNode* peek() const { return at_ < nodes_.size() ? nodes_[at_] : nullptr; }

  // The nested reader has its own position and bar count, so a "|" outside a child node can't be
  // closed inside it.
  std::optional<double> value_of(const MathNode& node) {
    RowReader inner(row_of(node), lookup_);
    Evaluated e = inner.read_all();
    if (!e.value) return fail(e.why);
    return e.value;
  }

  // A leading sign applies to the whole first product: "−2·3 + 4" reads 2·3 = 6, turns it into −6
  // and adds 4, which gives −2.
  std::optional<double> sum() {
    const bool negate = is_leaf(peek(), "o", {"−", "-"});
    if (negate || is_leaf(peek(), "o", {"+"})) ++at_;
    std::optional<double> total = product();
    if (!total) return total;
    if (negate) *total = -*total;
    while (is_leaf(peek(), "o", {"+", "−", "-"})) {
      const bool minus = !is_leaf(peek(), "o", {"+"});
      ++at_;
      std::optional<double> term = product();
      if (!term) return term;
      *total += minus ? -*term : *term;
    }
    return total;
  }

  // Tells whether the next node multiplies the one before it with no operator between them. Inside
  // bars a "|" is closing, so it ends the product here instead of opening a new absolute value.
  bool starts_factor(const MathNode* n) const {
    if (n == nullptr || is_closing(n, bars_ > 0)) return false;
    const std::string_view kind = node_kind(*n);
    return kind != "o" && kind != "p" && !is_leaf(n, "r", {"/"});
  }

  // Division and multiplication, written or side by side, have the same rank and go from left to
  // right: "8/2·4" is 8/2 = 4, then 4·4 = 16. A denominator of several factors needs a bracket or
  // a fraction node.
  std::optional<double> product() {
    std::optional<double> p = factor();
    while (p) {
      const MathNode* n = peek();
      // A slash may be an operator leaf or an upright one; both divide.
      if (is_leaf(n, "o", {"·", "×", "⋅"}) || is_leaf(n, "o", {"/"}) || is_leaf(n, "r", {"/"})) {
        const bool divide = node_text(*n, 1) == "/";
        ++at_;
        std::optional<double> f = factor();
        if (!f) return f;
        *p = divide ? *p / *f : *p * *f;
      } else if (starts_factor(n)) {
        std::optional<double> f = factor();
        if (!f) return f;
        *p *= *f;
      } else {
        break;
      }
    }
    return p;
  }

  // What a function applies to: the factors side by side after it, up to an operator or the
  // next function.
  std::optional<double> argument() {
    // Stopping at the next function makes "sin 2θ cos θ" the product of sin(2θ) and cos θ, not the
    // sine of a product.
    std::optional<double> p = factor();
    while (p && starts_factor(peek()) && !function_of(*peek())) {
      std::optional<double> f = factor();
      if (!f) return f;
      *p *= *f;
    }
    return p;
  }

  // Expects factor() to have stepped past the opening bracket. The count in bars_ is raised only
  // while the inside is read, so that sum() stops at the "|" that closes it.
  std::optional<double> bracket(std::string_view open) {
    const bool bars = open == "|";
    if (bars) ++bars_;
    std::optional<double> v = sum();
    if (bars) --bars_;
    if (!v) return v;
    const MathNode* close = peek();
    // The flag is that of this bracket alone, so a "|" can't close a "(" even when both stand
    // inside an absolute value.
    if (!is_closing(close, bars)) return fail("unclosed " + std::string(open));
    ++at_;
    if (bars) *v = std::fabs(*v);
    // The tree hangs the exponent on the closing bracket, not on the whole. For "(1 + 2)^2" the
    // inside gives 3, the closing node holds the 2, and the result is 9. Bars take effect before
    // the power.
    if (node_kind(*close) != "^") return v;
    std::optional<double> e = value_of(*node_arg(*close, 2));
    if (!e) return e;
    return std::pow(*v, *e);
  }

  std::optional<double> factor() {
    const MathNode* n = peek();
    if (n == nullptr) return fail("an operand is missing");
    // Steps past the node before anything else is read, since argument() and bracket() start at
    // the node after it.
    ++at_;
    if (std::optional<Func> f = function_of(*n)) {
      std::optional<double> x = argument();
      if (!x) return x;
      return apply(*f, *x);
    }
    if (node_kind(*n) == "^" && node_arg(*n, 1) && function_of(*node_arg(*n, 1))) {  // sin²θ
      std::optional<double> x = argument();
      // The exponent is read only when the argument has a value; the function is applied first and
      // its result raised, so sin²θ is (sin θ)².
      std::optional<double> e = x ? value_of(*node_arg(*n, 2)) : x;
      if (!e) return e;
      return std::pow(apply(*function_of(*node_arg(*n, 1)), *x), *e);
    }
    // Where an operand is due, a "|" opens even inside other bars; after an operand it closes.
    if (is_leaf(n, "r", {"(", "[", "|"})) return bracket(node_text(*n, 1));
    return atom(*n);
  }

  std::optional<double> symbol(const MathNode& n) {
    const std::string name = symbol_name(n);
    if (name.empty()) return fail("not a symbol: " + std::string(node_kind(n)));
    std::optional<double> v = lookup_(name);
    if (!v) return fail("unknown symbol " + name);
    return v;
  }

  std::optional<double> number(std::string_view text) {
    std::string plain(text);
    // strtod() knows only the ASCII hyphen as a minus sign, so the typographic one, several bytes
    // long, is replaced first.
    if (plain.starts_with("−")) plain.replace(0, std::string_view("−").size(), "-");
    char* end = nullptr;
    const double x = std::strtod(plain.c_str(), &end);
    // The whole text must be used up: "12a" fails instead of reading as 12, and so does an empty
    // text.
    if (plain.empty() || end != plain.c_str() + plain.size()) return fail("not a number: " + std::string(text));
    return x;
  }

  std::optional<double> power(const MathNode& n) {
    // A prime belongs to the name and is looked up with it; it is no exponent.
    if (is_prime(*node_arg(n, 2))) return symbol(n);
    std::optional<double> base = value_of(*node_arg(n, 1));
    std::optional<double> e = base ? value_of(*node_arg(n, 2)) : base;
    if (!e) return e;
    return std::pow(*base, *e);
  }

  std::optional<double> atom(const MathNode& n) {
    const std::string_view kind = node_kind(n);
    if (kind == "n") return number(node_text(n, 1));
    if (kind == "i" || kind == "k" || kind == "_" || kind == "a") return symbol(n);
    if (kind == "r" && node_text(n, 1) == "π") return kPi;
    if (kind == "^") return power(n);
    if (kind == "^_") {
      if (is_prime(*node_arg(n, 3))) return symbol(n);
      // symbol_name() leaves an exponent out of the name, so a K_W of 1.2 written squared is
      // looked up as "K_W" and raised here to 1.44.
      std::optional<double> base = symbol(n);
      std::optional<double> e = base ? value_of(*node_arg(n, 3)) : base;
      if (!e) return e;
      return std::pow(*base, *e);
    }
    if (kind == "g") return value_of(n);
    if (kind == "f") {
      if (!math::fraction_has_bar(n)) return fail("a fraction without a bar");
      std::optional<double> top = value_of(*node_arg(n, 1));
      std::optional<double> bottom = top ? value_of(*node_arg(n, 2)) : top;
      if (!bottom) return bottom;
      return *top / *bottom;
    }
    if (kind == "q") {
      std::optional<double> body = value_of(*node_arg(n, 1));
      // Without an index it is a square root; with one the body is raised to 1/index, so a root of
      // index 3 over 8 gives 2.
      if (!body || !node_arg(n, 2)) return body ? std::optional<double>(std::sqrt(*body)) : body;
      std::optional<double> index = value_of(*node_arg(n, 2));
      if (!index) return index;
      return std::pow(*body, 1.0 / *index);
    }
    if (kind == "d") {
      const std::string_view open = node_text(n, 1), close = node_text(n, 2);
      std::optional<double> body = value_of(*node_arg(n, 3));
      if (!body) return body;
      if (open == "|" && close == "|") return std::fabs(*body);
      // The pair must match: a body between "[" and ")" is refused.
      if ((open == "(" && close == ")") || (open == "[" && close == "]")) return body;
      return fail("delimiters " + std::string(open) + std::string(close));
    }
    return fail("node " + std::string(kind) + " " + std::string(node_text(n, 1)));
  }

  std::vector<const MathNode*> nodes_;
  const Lookup& lookup_;
  int bars_ = 0;  // inside how many |…|
  // The next unread node; it only moves forward, so no node is read twice.
  std::size_t at_ = 0;
  std::string why_;
};

}  // namespace

std::string symbol_name(const MathNode& node) {
  const std::string_view kind = node_kind(node);
  if (kind == "i" || kind == "k") return std::string(node_text(node, 1));
  if (kind == "g") {
    const std::vector<const MathNode*> row = row_of(node);
    // The second test stops the recursion when row_of() hands back the group itself.
    return row.size() == 1 && row[0] != &node ? symbol_name(*row[0]) : std::string();
  }
  const MathNode* base = node_arg(node, 1);
  const MathNode* second = node_arg(node, 2);
  // An accent node holds the accent first and the letter second, the reverse of a subscript.
  if (kind == "a" && second != nullptr) {
    const std::string letter = symbol_name(*second);
    return letter.empty() ? letter : letter + "_" + std::string(node_text(node, 1));
  }
  if (base == nullptr || second == nullptr) return {};
  const std::string letter = symbol_name(*base);
  if (letter.empty()) return letter;
  // Of the powers only a prime makes a name; "x^2" is an expression and gives an empty one.
  if (kind == "^") return is_prime(*second) ? letter + "′" : std::string();
  const std::string sub = flat_text(*second);
  if (sub.empty() || (kind != "_" && kind != "^_")) return {};
  if (kind == "_") return letter + "_" + sub;
  const MathNode* sup = node_arg(node, 3);
  return sup != nullptr && is_prime(*sup) ? letter + "_" + sub + "′" : letter + "_" + sub;
}

namespace {

// The symbol one side of a formula names: itself, or the denominator of 1/symbol.
std::optional<std::pair<std::string, bool>> named_side(const std::vector<const MathNode*>& side) {
  if (side.size() != 1) return std::nullopt;
  const MathNode& node = *side[0];
  // True in the returned pair says that the other side gives 1/name, so the caller must invert its
  // value.
  if (node_kind(node) == "f" && node_arg(node, 2) && flat_text(*node_arg(node, 1)) == "1") {
    std::string name = symbol_name(*node_arg(node, 2));
    if (!name.empty()) return std::make_pair(std::move(name), true);
  }
  std::string name = symbol_name(node);
  if (name.empty()) return std::nullopt;
  return std::make_pair(std::move(name), false);
}

}  // namespace

std::vector<TreeEquation> tree_equations(const MathNode& tree) {
  std::vector<TreeEquation> equations;
  std::vector<const MathNode*> part;
  auto close_part = [&] {
    std::vector<std::vector<const MathNode*>> sides(1);
    for (const MathNode* item : part) {
      if (is_leaf(item, "o", {"="})) {
        sides.emplace_back();
      } else {
        sides.back().push_back(item);
      }
    }
    // Emptied before the returns below, so that a part without "=" doesn't run into the next one.
    part.clear();
    if (sides.size() < 2) return;
    std::size_t named_at = 0;
    std::optional<std::pair<std::string, bool>> named;
    // The search goes from left to right and stops at the first side that is a name.
    for (std::size_t i = 0; i < sides.size() && !named; ++i)
      if ((named = named_side(sides[i]))) named_at = i;
    if (!named) {
      // No side is a symbol. The equation is kept with an empty name, so a caller can report it
      // instead of losing it.
      equations.push_back({{}, sides[1], false});
      return;
    }
    for (std::size_t i = 0; i < sides.size(); ++i)
      if (i != named_at) equations.push_back({named->first, sides[i], named->second});
  };
  for (const MathNode* item : row_of(tree)) {
    // Only commas of the top row separate formulas; one inside a nested group stays with its part.
    if (is_leaf(item, "p", {","})) {
      close_part();
    } else {
      part.push_back(item);
    }
  }
  // No comma follows the last part, so it is closed here.
  close_part();
  return equations;
}

// Each call reads with a fresh reader. An empty row fails with "an operand is missing".
Evaluated evaluate(const std::vector<const MathNode*>& nodes, const Lookup& lookup) {
  return RowReader(nodes, lookup).read_all();
}

}  // namespace formula_values
