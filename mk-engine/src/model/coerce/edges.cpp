// Edge-list texts. Each piece between ";" or "," separators is read in one of two forms:
//   dash form:  [blanks] u [blanks] ("-" | "–") [blanks] v [blanks weight] [blanks]
//               (u and v hold no blank and no dash)
//   space form: [blanks] u blanks v [blanks weight] [blanks]
// where a weight is [sign] (digit | ".")+ [("e" | "E") [sign] digit+], the sign "-", "+" or "−"
// and a digit one of any script. The whole piece must match.
#include "coerce/coerce.h"
#include "json/repr.h"
#include "text/utf8.h"

namespace mk {

namespace {

constexpr char32_t kEnDash = 0x2013;
constexpr char32_t kMinusSignChar = 0x2212;

class Scanner {
 public:
  explicit Scanner(std::string_view s) : s_(s) {}
  bool done() const { return i_ >= s_.size(); }
  std::size_t pos() const { return i_; }
  char32_t peek() const {
    std::size_t j = i_;
    return text::next_code_point(s_, j);
  }
  void advance() { text::next_code_point(s_, i_); }
  // Skips blanks; says whether there were any.
  bool blanks() {
    const std::size_t start = i_;
    while (!done() && text::is_white_space(peek())) advance();
    return i_ > start;
  }
  // The longest run of characters that are not blanks (and not dashes when asked).
  std::string_view word(bool stop_at_dash) {
    const std::size_t start = i_;
    while (!done()) {
      const char32_t c = peek();
      if (text::is_white_space(c) || (stop_at_dash && (c == '-' || c == kEnDash))) break;
      advance();
    }
    return s_.substr(start, i_ - start);
  }

 private:
  std::string_view s_;
  std::size_t i_ = 0;
};

bool is_weight(std::string_view w) {
  Scanner s(w);
  if (!s.done()) {
    const char32_t c = s.peek();
    if (c == '-' || c == '+' || c == kMinusSignChar) s.advance();
  }
  const std::size_t start = s.pos();
  while (!s.done() && (s.peek() == '.' || text::is_decimal_digit(s.peek()))) s.advance();
  if (s.pos() == start) return false;
  if (s.done()) return true;
  if (s.peek() != 'e' && s.peek() != 'E') return false;
  s.advance();
  if (!s.done() && (s.peek() == '-' || s.peek() == '+')) s.advance();
  const std::size_t digits = s.pos();
  while (!s.done() && text::is_decimal_digit(s.peek())) s.advance();
  return s.pos() > digits && s.done();
}

// After the two names: nothing but blanks, or blanks, a weight and blanks. Appends the weight.
bool read_tail(Scanner& s, std::vector<std::string_view>& out) {
  if (s.done()) return true;
  if (!s.blanks()) return false;
  if (s.done()) return true;
  const std::string_view w = s.word(false);
  s.blanks();
  if (!s.done() || !is_weight(w)) return false;
  out.push_back(w);
  return true;
}

bool dash_form(std::string_view piece, std::vector<std::string_view>& out) {
  Scanner s(piece);
  s.blanks();
  const std::string_view u = s.word(true);
  if (u.empty()) return false;
  s.blanks();
  if (s.done() || (s.peek() != '-' && s.peek() != kEnDash)) return false;
  s.advance();
  s.blanks();
  const std::string_view v = s.word(true);
  if (v.empty()) return false;
  out = {u, v};
  return read_tail(s, out);
}

bool space_form(std::string_view piece, std::vector<std::string_view>& out) {
  Scanner s(piece);
  s.blanks();
  const std::string_view u = s.word(false);
  if (u.empty() || !s.blanks()) return false;
  const std::string_view v = s.word(false);
  if (v.empty()) return false;
  out = {u, v};
  return read_tail(s, out);
}

}  // namespace

OrError<std::vector<std::vector<std::string_view>>> edge_texts(std::string_view text, std::string_view symbol) {
  const std::string_view s = text::trim(text);
  std::vector<std::vector<std::string_view>> edges;
  std::size_t start = 0;
  for (std::size_t i = 0; i <= s.size();) {
    if (i < s.size() && s[i] != ';' && s[i] != ',') {
      ++i;
      continue;
    }
    const std::string_view piece = s.substr(start, i - start);
    // The separator takes the blanks after it.
    std::size_t next = i + 1;
    while (next < s.size()) {
      std::size_t j = next;
      if (!text::is_white_space(text::next_code_point(s, j))) break;
      next = j;
    }
    start = i = next;
    if (text::trim(piece).empty()) continue;
    std::vector<std::string_view> items;
    if (!dash_form(piece, items) && !space_form(piece, items))
      return fail(std::string(symbol) + ": cannot read the edge " + json::quoted_excerpt(text::trim(piece)) +
                  "; write 'A-B 4' or 'A B 4'");
    edges.push_back(std::move(items));
  }
  return edges;
}

}  // namespace mk
