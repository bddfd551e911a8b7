// The lexical level of expression texts.
#include "symparse/syntax.h"
#include "text/ascii.h"
#include "text/utf8.h"

namespace symparse {
namespace {

using mk::text::is_ascii_digit;
using mk::text::is_ascii_letter;

// Names are letters of any script (the Alphabetic property), then also numerals, and "_".
bool starts_name(char32_t c) { return c == '_' || mk::text::is_alphabetic(c); }
bool continues_name(char32_t c) { return c == '_' || mk::text::is_alphabetic(c) || mk::text::is_numeric(c); }
bool is_string_prefix(std::string_view name) {
  if (name.empty() || name.size() > 2) return false;
  for (char c : name)
    if (std::string_view("rRbBuUfF").find(c) == std::string_view::npos) return false;
  return true;
}

// After a line break at depth 0, the text may hold only blank lines and comment lines.
bool only_blank_or_comment_lines(std::string_view rest) {
  while (!rest.empty()) {
    const size_t lf = rest.find('\n');
    // Without a further line feed lf is npos, and substr then takes all that remains as the last
    // line.
    std::string_view line = rest.substr(0, lf);
    const std::string_view trimmed = mk::text::trim(line);
    if (!trimmed.empty() && trimmed.front() != '#') return false;
    if (lf == std::string_view::npos) break;
    rest.remove_prefix(lf + 1);
  }
  return true;
}

// The end of a string literal whose opening quote is at `pos`, or npos.
size_t string_literal_end(std::string_view s, size_t pos) {
  const char q = s[pos];
  // An empty literal of two quotes fails this test unless a third quote follows, and the plain
  // scan below then finds its closing quote at once.
  if (pos + 2 < s.size() && s[pos + 1] == q && s[pos + 2] == q) {
    for (size_t i = pos + 3; i < s.size(); ++i) {
      if (s[i] == '\\') {
        // The character after a backslash is stepped over unseen, so an escaped quote does not end
        // the literal.
        ++i;
      } else if (s[i] == q && i + 2 < s.size() && s[i + 1] == q && s[i + 2] == q) {
        return i + 3;
      }
    }
    return std::string_view::npos;
  }
  for (size_t i = pos + 1; i < s.size(); ++i) {
    if (s[i] == '\\') {
      ++i;
    } else if (s[i] == '\n') {
      // A literal in single quote marks may not run over a line feed, unless a backslash before it
      // made the scan skip it.
      return std::string_view::npos;
    } else if (s[i] == q) {
      return i + 1;
    }
  }
  return std::string_view::npos;
}

// The length of the operator at the start of `s`, longest first; 0 for none.
size_t operator_length(std::string_view s) {
  if (std::string_view("+-*/%@&|^~<>()[]{},:.;=!").find(s[0]) == std::string_view::npos) return 0;
  const char next = s.size() > 1 ? s[1] : '\0';
  // Quick way out: when the second character cannot continue an operator, the first stands alone.
  // An exclamation mark is no operator by itself, so it gives 0.
  if (next != '=' && next != '*' && next != '/' && next != '<' && next != '>' && next != '.' && next != '-')
    return s[0] == '!' ? 0 : 1;
  static constexpr std::string_view kThree[] = {"**=", "//=", ">>=", "<<=", "..."};
  static constexpr std::string_view kTwo[] = {"**", "//", "<<", ">>", "<=", ">=", "==", "!=", "->", ":=",
                                              "+=", "-=", "*=", "/=", "%=", "&=", "|=", "^=", "@="};
  // Three characters are tried before two, or "**=" would be read as "**" and "=".
  for (std::string_view op : kThree)
    if (s.starts_with(op)) return 3;
  for (std::string_view op : kTwo)
    if (s.starts_with(op)) return 2;
  return std::string_view("+-*/%@&|^~<>()[]{},:.;=").find(s[0]) != std::string_view::npos ? 1 : 0;
}

// Takes the longest run that could belong to a number and does not judge it, so "1.2.3" is one
// token. A sign is taken only right after an e or E: "1e-5" is one token, but "1-5" stops before
// the minus. In a hexadecimal number e is a digit, so "0x1e+5" ends before the plus.
size_t number_end(std::string_view s, size_t pos) {
  const bool hex = s.size() > pos + 1 && s[pos] == '0' && (s[pos + 1] == 'x' || s[pos + 1] == 'X');
  size_t i = pos;
  while (i < s.size()) {
    const char c = s[i];
    if (is_ascii_letter(static_cast<unsigned char>(c)) || is_ascii_digit(static_cast<unsigned char>(c)) || c == '.' ||
        c == '_') {
      ++i;
    } else if ((c == '+' || c == '-') && !hex && i > pos && (s[i - 1] == 'e' || s[i - 1] == 'E')) {
      ++i;
    } else {
      break;
    }
  }
  return i;
}

}  // namespace

// One pass that picks the kind of token from the first character. The order of the branches
// matters: a dot with a digit after it must be tried as a number before it can be an operator.
// depth counts open brackets of the three kinds together and does not compare kinds, so "(]" gets
// through this level.
std::optional<std::vector<ExprToken>> tokenize_expr(std::string_view s) {
  std::vector<ExprToken> out;
  int depth = 0;
  size_t pos = 0;
  while (pos < s.size()) {
    const char c = s[pos];
    if (c == ' ' || c == '\t' || c == '\f') {
      ++pos;
    } else if (c == '\n' || c == '\r') {
      // Inside brackets a line break is plain white space. At depth 0 it ends the expression, and
      // code on a later line makes the whole text fail.
      if (depth > 0) {
        ++pos;
        continue;
      }
      if (!only_blank_or_comment_lines(s.substr(pos))) return std::nullopt;
      break;
    } else if (c == '#') {
      const size_t lf = s.find('\n', pos);
      // Stops on the line feed, not after it, so that the line break branch still applies its
      // depth rule.
      pos = lf == std::string_view::npos ? s.size() : lf;
    } else if (c == '\\') {
      if (pos + 1 >= s.size() || (s[pos + 1] != '\n' && s[pos + 1] != '\r')) return std::nullopt;
      pos += 2;
    } else if (is_ascii_digit(static_cast<unsigned char>(c)) ||
               (c == '.' && pos + 1 < s.size() && is_ascii_digit(static_cast<unsigned char>(s[pos + 1])))) {
      const size_t end = number_end(s, pos);
      out.push_back({TokenKind::Number, s.substr(pos, end - pos)});
      pos = end;
    } else if (c == '\'' || c == '"') {
      const size_t end = string_literal_end(s, pos);
      if (end == std::string_view::npos) return std::nullopt;
      out.push_back({TokenKind::StringLiteral, {}});
      pos = end;
    } else {
      size_t next = pos;
      const char32_t cp = mk::text::next_code_point(s, next);
      if (starts_name(cp)) {
        size_t end = next;
        // Decoding moves probe past a character before it is judged, so end follows only when the
        // character belongs to the name. A rejected character is left for the next turn of the
        // outer loop.
        for (size_t probe = end; probe < s.size();) {
          const unsigned char b = static_cast<unsigned char>(s[probe]);
          if (b < 0x80) {
            if (!continues_name(b)) break;
            end = ++probe;
            continue;
          }
          if (!continues_name(mk::text::next_code_point(s, probe))) break;
          end = probe;
        }
        const std::string_view name = s.substr(pos, end - pos);
        // The prefix must touch the quote. r"a" becomes one StringLiteral token, while x"a" gives
        // the Name x and then a literal.
        if (end < s.size() && (s[end] == '\'' || s[end] == '"') && is_string_prefix(name)) {
          const size_t lit_end = string_literal_end(s, end);
          if (lit_end == std::string_view::npos) return std::nullopt;
          out.push_back({TokenKind::StringLiteral, {}});
          pos = lit_end;
        } else {
          out.push_back({TokenKind::Name, name});
          pos = end;
        }
        continue;
      }
      const size_t len = operator_length(s.substr(pos));
      if (len == 0) return std::nullopt;
      if (len == 1 && (c == '(' || c == '[' || c == '{')) ++depth;
      // Checked at each closing bracket and not only at the end, so ")(" fails although its counts
      // balance.
      if (len == 1 && (c == ')' || c == ']' || c == '}') && --depth < 0) return std::nullopt;
      out.push_back({TokenKind::Op, s.substr(pos, len)});
      pos += len;
    }
  }
  if (depth != 0) return std::nullopt;
  out.push_back({TokenKind::End, {}});
  return out;
}

}  // namespace symparse
