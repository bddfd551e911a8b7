// The rewriting of hand-written expression texts into Python syntax, through the runtime's
// regular expressions.
#include "pyre/regex.h"
#include "symparse/entry.h"
#include "symparse/functions.h"
#include "text/ascii.h"
#include "text/replace.h"
#include "text/utf8.h"

namespace symparse {
namespace {

using mk::text::is_ascii_digit;
using mk::text::is_ascii_letter;
using mk::text::replace_all;

// Works on UTF-8 bytes. The signs are replaced as whole byte sequences, and the bracket loop may
// go byte by byte because no byte of a multi-byte character equals an ASCII bracket. Afterwards
// round brackets are the only kind left, so the later passes look for ( and ) alone: "{x+1}^2"
// becomes "(x+1)**2".
std::string replace_signs_and_brackets(std::string_view trimmed) {
  std::string s(trimmed);
  replace_all(s, "^", "**");
  replace_all(s, "\u2212", "-");
  replace_all(s, "\u00b7", "*");
  replace_all(s, "\u00d7", "*");
  replace_all(s, "\u03c0", "pi");
  replace_all(s, "\u00b2", "**2");
  replace_all(s, "\u00b3", "**3");
  replace_all(s, "\u03b8", "theta");
  for (char& c : s) {
    if (c == '{' || c == '[') c = '(';
    if (c == '}' || c == ']') c = ')';
  }
  return s;
}

// Built once from the function table and kept for the life of the program. Group 1 is the function
// name and group 2 the digits of the exponent. The match ends with the opening parenthesis, which
// rewrite_one_function_power relies on to find the argument.
const std::string& function_power_pattern() {
  static const std::string pattern = [] {
    std::string names;
    for (const FunctionRow& row : kFunctionTable) {
      if (!names.empty()) names += '|';
      names += row.name;
    }
    return "\\b(" + names + ")\\s*\\*\\*\\s*(\\d+)\\s*\\(";
  }();
  return pattern;
}

// sin**2(x) becomes (sin(x))**2; false when there is nothing (more) to rewrite.
bool rewrite_one_function_power(std::string& s) {
  auto pattern = py::re_compile(function_power_pattern(), 0);
  if (!pattern.ok()) return false;
  auto found = py::pattern_search(*pattern, py::new_str(s));
  if (!found.ok() || !found->is_match()) return false;
  const auto& spans = found->payload<py::MatchData>().spans;
  if (spans.size() < 3 || !spans[0] || !spans[1] || !spans[2]) return false;
  const auto [start, end] = *spans[0];
  int depth = 0;
  // The match ends just past the opening parenthesis, so end - 1 is its position. The scan
  // therefore starts by raising depth to 1 and stops at the parenthesis that brings it back to 0,
  // stepping over nested pairs.
  size_t close = end - 1;
  for (; close < s.size(); ++close) {
    depth += s[close] == '(' ? 1 : s[close] == ')' ? -1 : 0;
    if (depth == 0) break;
  }
  // The argument is never closed, so the text stays as it is, and the false also ends the caller's
  // loop.
  if (close >= s.size()) return false;
  const auto group = [&](size_t g) { return std::string_view(s).substr(spans[g]->first, spans[g]->second - spans[g]->first); };
  // For "2*sin**2(x)+1" start is 2, end is 9 and close is 10, which gives "2*(" + "sin" + "(x)" +
  // ")**" + "2" + "+1". The groups are views into s, so the new text is built apart and moved in
  // last.
  std::string out(s.substr(0, start));
  out += '(';
  out += group(1);
  out += std::string_view(s).substr(end - 1, close + 1 - (end - 1));
  out += ")**";
  out += group(2);
  out += std::string_view(s).substr(close + 1);
  s = std::move(out);
  return true;
}

bool only_variable_letters(std::string_view run) {
  for (char c : run)
    if (c != 'x' && c != 'y' && c != 'z' && c != 't' && c != 'e') return false;
  return true;
}

// The order of the tests decides the reading. Single variables and pi come first and take a star
// before a parenthesis, so "x(" becomes "x*(". A function name stays directly before its
// parenthesis and remains a call. A run made only of variable letters is spelled out as a product,
// "xy(" becoming "x*y*(", and other words pass unchanged.
void append_word(std::string& out, std::string_view run, bool before_paren) {
  if (run == "e" || run == "x" || run == "y" || run == "z" || run == "t" || run == "pi") {
    out += run;
    if (before_paren) out += '*';
  } else if (function_row(run)) {
    out += run;
  } else if (only_variable_letters(run)) {
    for (size_t i = 0; i < run.size(); ++i) {
      if (i > 0) out += '*';
      out += run[i];
    }
    if (before_paren) out += '*';
  } else {
    out += run;
  }
}

// The scout position moves first and pos follows only once the character proved to be white space,
// so pos stays on a character boundary.
void skip_white_space(std::string_view s, size_t& pos) {
  for (size_t next = pos; next < s.size();) {
    if (!mk::text::is_white_space(mk::text::next_code_point(s, next))) return;
    pos = next;
  }
}

// A decimal digit (of any script) at pos: its length in bytes, or 0.
size_t digit_length(std::string_view s, size_t pos) {
  if (pos >= s.size()) return 0;
  if (static_cast<unsigned char>(s[pos]) < 0x80) return is_ascii_digit(s[pos]) ? 1 : 0;
  size_t next = pos;
  return mk::text::is_decimal_digit(mk::text::next_code_point(s, next)) ? next - pos : 0;
}

// Whether a decimal exponent ([eE][-+]?digit) starts at pos.
bool exponent_starts(std::string_view s, size_t pos) {
  if (pos >= s.size() || (s[pos] != 'e' && s[pos] != 'E')) return false;
  ++pos;
  if (pos < s.size() && (s[pos] == '-' || s[pos] == '+')) ++pos;
  return digit_length(s, pos) > 0;
}

}  // namespace

void rewrite_words(std::string& s) {
  std::string out;
  out.reserve(s.size() + s.size() / 2);
  for (size_t i = 0; i < s.size();) {
    if (!is_ascii_letter(s[i]) && s[i] != '_') {
      out += s[i++];
      continue;
    }
    size_t end = i;
    while (end < s.size() && (is_ascii_letter(s[end]) || s[end] == '_')) ++end;
    append_word(out, std::string_view(s).substr(i, end - i), end < s.size() && s[end] == '(');
    i = end;
  }
  s = std::move(out);
}

// Only the last digit of a number can be followed by a letter or parenthesis, so "12x" copies the
// 1, then turns "2x" into "2*x". White space between the two is dropped when a star goes in. An
// exponent such as "2e5" is left whole, while "2e" with no digit after it is a product with e.
void insert_products_after_digits(std::string& s) {
  std::string out;
  out.reserve(s.size() + s.size() / 2);
  for (size_t i = 0; i < s.size();) {
    const size_t digit = digit_length(s, i);
    if (digit == 0) {  // one whole character, never part of one
      size_t end = i;
      mk::text::next_code_point(s, end);
      const size_t len = end - i;
      out.append(s, i, len);
      i += len;
      continue;
    }
    size_t k = i + digit;
    skip_white_space(s, k);
    if (k < s.size() && (is_ascii_letter(s[k]) || s[k] == '(') && !exponent_starts(s, k)) {
      out.append(s, i, digit);
      out += '*';
      // The character after the star is copied here as well. It is a letter or an opening
      // parenthesis, never a digit, so jumping past it skips no place for another star.
      out += s[k];
      i = k + 1;
    } else {
      out.append(s, i, digit);
      i += digit;
    }
  }
  s = std::move(out);
}

// Copying single bytes is enough here, since a closing parenthesis cannot be part of a longer
// UTF-8 character. "(x+1) (x-1)" becomes "(x+1)*(x-1)", without the space.
void insert_products_after_parens(std::string& s) {
  std::string out;
  out.reserve(s.size() + s.size() / 2);
  for (size_t i = 0; i < s.size();) {
    if (s[i] != ')') {
      out += s[i++];
      continue;
    }
    size_t k = i + 1;
    skip_white_space(s, k);
    if (k < s.size() && (is_ascii_letter(s[k]) || is_ascii_digit(s[k]) || s[k] == '(')) {
      out += ")*";
      out += s[k];
      i = k + 1;
    } else {
      out += s[i++];
    }
  }
  s = std::move(out);
}

// Function powers must be rewritten before the digit pass, which would turn the "2(" of
// "sin**2(x)" into "2*(" and hide the form the pattern looks for. As a whole, "3x^2(y+1)" becomes
// "3x**2(y+1)" and then "3*x**2*(y+1)". The length limit counts the untrimmed text.
std::optional<std::string> rewrite_expression_text(std::string_view text) {
  const std::string_view trimmed = mk::text::trim(text);
  if (trimmed.empty() || mk::text::count_chars(text) > kMaxExpressionChars) return std::nullopt;
  // At most four function powers are rewritten after this step. A rewritten one is not found
  // again, because its name is now followed by the argument and no longer by "**".
  std::string s = replace_signs_and_brackets(trimmed);
  // A function power needs "**"; without one the search cannot match.
  for (int i = 0; i < 4 && s.find("**") != std::string::npos && rewrite_one_function_power(s); ++i) {
  }
  rewrite_words(s);
  insert_products_after_digits(s);
  insert_products_after_parens(s);
  return s;
}

}  // namespace symparse
