/*
 * Reads the small pieces of a question: the span left after filler words, the unit behind a
 * number, and lists written as JSON or more loosely. Token readers work on indexes into the
 * caller's token vector, while list text goes through json::parse, then LooseList if that fails,
 * and is_number_list checks either result. Input that cannot be read gives an empty optional, not
 * an error. The agreement functions compare numbers and nested lists with a relative tolerance.
 */
#include "ask/text_readers.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "json/decimal.h"
#include "json/reader.h"
#include "text/utf8.h"

namespace mk::ask {
namespace {

struct Phrase {
  std::string_view words[2];
  std::size_t size;
};

constexpr std::array<Phrase, 19> FILLER_PHRASES = {{
    {{"please"}, 1},   {{"can", "you"}, 2}, {{"could", "you"}, 2}, {{"what", "is"}, 2},
    {{"what", "are"}, 2}, {{"what's"}, 1},  {{"whats"}, 1},        {{"find"}, 1},
    {{"compute"}, 1},  {{"calculate"}, 1},  {{"determine"}, 1},    {{"evaluate"}, 1},
    {{"give"}, 1},     {{"get"}, 1},        {{"obtain"}, 1},       {{"tell", "me"}, 2},
    {{"work", "out"}, 2}, {{"me"}, 1},      {{"the"}, 1},
}};

bool phrase_applies(const Phrase& phrase, const std::vector<Token>& tokens, std::size_t start) {
  // At least one token must remain after the phrase, so a question that is just "find" keeps its
  // word. The subtraction is unsigned and relies on start never passing tokens.size().
  if (phrase.size >= tokens.size() - start) return false;
  for (std::size_t i = 0; i < phrase.size; ++i) {
    const Token& t = tokens[start + i];
    if (t.kind != TokenKind::Word || t.lower != phrase.words[i]) return false;
  }
  return true;
}

bool is_unit_symbol(const Token& t, bool first) {
  // A Symbol token is one character, so finding its text is testing membership.
  if (first) return t.text == "%" || t.text == "\u00b0";
  return !t.text.empty() && UNIT_SYMBOLS.find(t.text) != std::string_view::npos;
}

// A point glued between two words of a unit ("N.m", "kN.mm") writes a product, as plain
// text writes the middle dot.
bool is_product_point(const std::vector<Token>& tokens, std::size_t at) {
  const Token& t = tokens[at];
  // The point must touch both neighbours, so the full stop in "5 N." or "5 N. Then" is not taken
  // as a product.
  if (t.kind != TokenKind::Symbol || t.text != "." || t.space_before || at + 1 >= tokens.size()) return false;
  const Token& next = tokens[at + 1];
  return next.kind == TokenKind::Word && !next.space_before;
}

constexpr std::size_t kMaxListElements = 2000;
constexpr int kMaxLooseDepth = 3;
constexpr int kMaxListLevels = 3;

bool is_number_char(char c) {
  return (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.' || c == 'e' || c == 'E';
}

// The loose list syntax: numbers and nested lists separated by commas, a trailing comma allowed.
class LooseList {
 public:
  explicit LooseList(std::string_view s) : s_(s) {}

  std::optional<json::Value> read() {
    auto v = list(0);
    // Text after the closing bracket makes the whole list unreadable.
    if (!v || i_ != s_.size()) return std::nullopt;
    return v;
  }

 private:
  void skip_space() {
    while (i_ < s_.size()) {
      // Decodes on a copy of the position, so a character that is not white space stays unread.
      std::size_t j = i_;
      if (!text::is_white_space(text::next_code_point(s_, j))) break;
      i_ = j;
    }
  }

  std::optional<json::Value> list(int depth) {
    // The depth limit bounds the recursion on input such as a long run of "[".
    if (i_ >= s_.size() || s_[i_] != '[' || depth > kMaxLooseDepth) return std::nullopt;
    ++i_;
    json::Array items;
    for (;;) {
      skip_space();
      if (i_ >= s_.size()) return std::nullopt;
      // Reached for an empty list and also after a comma, which is how "[1, 2,]" is accepted.
      if (s_[i_] == ']') break;
      if (s_[i_] == '[') {
        auto inner = list(depth + 1);
        if (!inner) return std::nullopt;
        items.push_back(std::move(*inner));
      } else {
        const std::size_t from = i_;
        while (i_ < s_.size() && is_number_char(s_[i_])) ++i_;
        auto x = json::decimal_to_double(s_.substr(from, i_ - from));
        if (!x || !std::isfinite(*x)) return std::nullopt;
        items.push_back(json::Value::real(*x));
      }
      if (items.size() > kMaxListElements) return std::nullopt;
      skip_space();
      if (i_ < s_.size() && s_[i_] == ',') {
        ++i_;
      } else if (i_ < s_.size() && s_[i_] == ']') {
        break;
      } else {
        // Two numbers need a comma between them: "[1 2]" ends here.
        return std::nullopt;
      }
    }
    ++i_;  // the closing "]"
    return json::Value::array(std::move(items));
  }

  std::string_view s_;
  std::size_t i_ = 0;
};

// An array of numbers and arrays, at most three levels deep, each within the element limit.
bool is_number_list(const json::Value& v, int level) {
  const json::Array* a = v.as_array();
  // Levels count from 1 at the outermost list, so [[[1]]] passes and [[[[1]]]] does not. An empty
  // list passes.
  if (!a || level > kMaxListLevels || a->size() > kMaxListElements) return false;
  for (const json::Value& e : *a)
    if (!e.is_number() && !is_number_list(e, level + 1)) return false;
  return true;
}

}  // namespace

std::string in_brackets(std::string_view inner) {
  std::string out;
  out.reserve(inner.size() + 2);
  out += '[';
  out += inner;
  out += ']';
  return out;
}

// Returns the half-open token range [start, end). After each phrase removed, the table is tried
// again from the top, so fillers may come in any order: "please find the area?" gives {3, 4}. The
// range can be empty, as for "find ?", where the mark first counts as the remaining token and is
// then trimmed.
std::pair<std::size_t, std::size_t> trim_question(const std::vector<Token>& tokens) {
  std::size_t start = 0;
  for (bool moved = true; moved;) {
    moved = false;
    for (const Phrase& phrase : FILLER_PHRASES) {
      if (phrase_applies(phrase, tokens, start)) {
        start += phrase.size;
        moved = true;
        break;
      }
    }
  }
  std::size_t end = tokens.size();
  while (end > start) {
    const Token& t = tokens[end - 1];
    if (t.kind != TokenKind::Symbol || !(t.text == "." || t.text == "?" || t.text == "!")) break;
    --end;
  }
  return {start, end};
}

// Null covers both an unknown kind and a dimensionless one. The pointer refers into the Kind that
// find_kind returned and is valid only as long as that is.
const Dimension* measured_dimension(const Model& model, const std::string& kind) {
  const Kind* k = find_kind(model, kind);
  return k && !is_dimensionless(k->dim) ? &k->dim : nullptr;
}

// Here p is the index of the token before the unit. Up to seven following tokens are joined, and
// the longest text that parses wins, so a failed parse does not stop the loop: "kN.m" first reads
// as "kN", then as "kN*m" with a token count of 3.
std::optional<UnitReading> read_unit_after(const std::vector<Token>& tokens, std::size_t p) {
  std::string joined;
  std::optional<UnitReading> best;
  for (std::size_t i = 1; i <= 7; ++i) {
    if (p + i >= tokens.size()) break;
    const Token& t = tokens[p + i];
    // The unit may stand apart from its number, but its own parts must be glued together.
    if (i >= 2 && t.space_before) break;
    if (t.kind == TokenKind::List) break;
    const bool product_point = i >= 2 && is_product_point(tokens, p + i);
    if (t.kind == TokenKind::Symbol && !product_point && !is_unit_symbol(t, i == 1)) break;
    if (t.kind == TokenKind::Number && i == 1) break;
    joined += product_point ? std::string_view("*") : std::string_view(t.text);
    const char last = joined.back();
    // A text that ends in an operator or an open bracket is unfinished, so the next token is added
    // before parsing.
    if (last == '(' || last == '*' || last == '-' || last == '/' || last == '^') continue;
    if (auto unit = parse_unit(joined); unit.ok()) best = UnitReading{joined, i, *unit};
  }
  return best;
}

std::optional<json::Value> read_list_value(std::string_view text) {
  std::string s(text::trim(text));
  // Only the outer pair is rewritten: "(1, 2)" becomes "[1, 2]".
  if (s.size() >= 2 && s.front() == '(' && s.back() == ')') s = in_brackets(std::string_view(s).substr(1, s.size() - 2));
  std::optional<json::Value> candidate;
  if (auto parsed = json::parse(s); parsed.ok()) candidate = std::move(*parsed);
  else candidate = LooseList(s).read();
  // Valid JSON that is not a list of numbers, such as an object, is refused here without a try at
  // the loose syntax.
  if (!candidate || !is_number_list(*candidate, 1)) return std::nullopt;
  return candidate;
}

bool numbers_agree(double a, double b, double tolerance) {
  if (!std::isfinite(a) || !std::isfinite(b)) return false;
  // The tolerance scales with the larger magnitude: at 1e-9, 100 and 100.00000005 agree (5e-8
  // against 1e-7), but 0 and 1e-12 do not.
  return std::fabs(a - b) <= tolerance * std::max({std::fabs(a), std::fabs(b), 1e-300});
}

// Follows first elements only: a number gives 0, [] gives 1, [[1, 2], [3]] gives 2, and [1, [2]]
// gives 1.
std::size_t list_depth(const json::Value& v) {
  const json::Array* a = v.as_array();
  if (!a) return 0;
  return 1 + (a->empty() ? 0 : list_depth(a->front()));
}

bool lists_agree(const json::Value& a, const json::Value& b) {
  const json::Array* xa = a.as_array();
  const json::Array* xb = b.as_array();
  if (xa && xb) {
    // Lists agree element by element in order, so equal numbers in another order do not match.
    if (xa->size() != xb->size()) return false;
    for (std::size_t i = 0; i < xa->size(); ++i)
      if (!lists_agree((*xa)[i], (*xb)[i])) return false;
    return true;
  }
  auto na = finite_number(a), nb = finite_number(b);
  return na && nb && numbers_agree(*na, *nb, 1e-9);
}

}  // namespace mk::ask
