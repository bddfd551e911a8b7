/*
 * Scans a short text once from left to right, either as name-value pairs or as the tokens of a
 * formula, and gives up with nullopt at the first byte that breaks the form's rules. The two
 * scanners share the character and word tests below and keep nothing between calls. Offsets count
 * bytes of the text as passed in, so they fit no trimmed or converted copy of it.
 */
#include "figures/logic_readers.h"

#include <algorithm>

#include "text/ascii.h"
#include "text/utf8.h"

namespace mk::figures {

namespace {

using text::is_ascii_digit;
using text::is_ascii_letter;

bool name_start(char c) { return is_ascii_letter(c) || c == '_'; }
bool name_char(char c) { return name_start(c) || is_ascii_digit(c); }
bool ascii_space(char c) { return c == '\t' || c == '\n' || c == '\f' || c == '\r' || c == ' '; }

bool truth_word(std::string_view w) {
  const std::string l = text::ascii_lower(w);
  return l == "true" || l == "false" || l == "t" || l == "f" || l == "1" || l == "0";
}

bool operator_word(std::string_view w) {
  for (std::string_view op : {"and", "or", "not", "xor", "iff", "nor", "nand", "xnor", "implies"})
    if (w == op) return true;
  return false;
}

// The byte length of an operator symbol at s[i], or 0.
std::size_t symbol_length(std::string_view s, std::size_t i) {
  // No symbol here is a prefix of another, so the order of the list does not matter.
  for (std::string_view op : {"<->", "<=>", "->", "=>", "!", "&", "^", "|", "~", "\xC2\xAC", "\xE2\x86\x92",
                              "\xE2\x86\x94", "\xE2\x87\x92", "\xE2\x87\x94", "\xE2\x88\xA7", "\xE2\x88\xA8",
                              "\xE2\x8A\x95"})
    if (s.compare(i, op.size(), op) == 0) return op.size();
  return 0;
}

}  // namespace

std::optional<std::vector<Assignment>> read_assignment(std::string_view s) {
  if (s.empty() || s.size() > 400) return std::nullopt;
  std::vector<Assignment> out;
  std::size_t i = 0;
  // Separators are skipped at the top of each turn, so they may be missing or trailing: "a=1 b=0,"
  // reads as two pairs.
  while (true) {
    while (i < s.size() && (ascii_space(s[i]) || s[i] == ',' || s[i] == ';')) ++i;
    if (i == s.size()) break;
    if (!name_start(s[i])) return std::nullopt;
    const std::size_t name_at = i;
    while (i < s.size() && name_char(s[i])) ++i;
    const std::string name(s.substr(name_at, i - name_at));
    while (i < s.size() && ascii_space(s[i])) ++i;
    if (i == s.size() || (s[i] != '=' && s[i] != ':')) return std::nullopt;
    ++i;
    while (i < s.size() && ascii_space(s[i])) ++i;
    const std::size_t value_at = i;
    while (i < s.size() && (is_ascii_letter(s[i]) || is_ascii_digit(s[i]))) ++i;
    // The whole run of letters and digits must be a truth word, so "10" fails instead of reading
    // as 1.
    if (i == value_at || !truth_word(s.substr(value_at, i - value_at))) return std::nullopt;
    // A seventh pair or a repeated name refuses the whole text; names that differ in case are
    // different.
    if (out.size() == 6 || std::any_of(out.begin(), out.end(), [&](const Assignment& a) { return a.name == name; }))
      return std::nullopt;
    out.push_back({name, value_at, i});
  }
  if (out.empty()) return std::nullopt;
  return out;
}

std::optional<std::pair<std::vector<std::string>, std::vector<VariableOccurrence>>> formula_variables(
    std::string_view s) {
  if (s.size() > 400) return std::nullopt;
  std::vector<VariableOccurrence> occurrences;
  std::size_t operators = 0, i = 0;
  while (i < s.size()) {
    const char c = s[i];
    if (c == '(' || c == ')') {
      ++i;
    } else if (const std::size_t n = symbol_length(s, i)) {
      ++operators;
      i += n;
    } else if (c == '-' || c == '=' || c == '<') {
      // A sign that starts no listed arrow belongs to arithmetic or a comparison, as in "a - b".
      return std::nullopt;
    } else if (name_start(c)) {
      const std::size_t at = i;
      while (i < s.size() && name_char(s[i])) ++i;
      const std::string_view word = s.substr(at, i - at);
      const std::string l = text::ascii_lower(word);
      // Keywords match in any case, but a variable keeps its spelling, so "A" and "a" are two
      // variables.
      if (operator_word(l))
        ++operators;
      else if (l != "true" && l != "false")
        occurrences.push_back({at, i, std::string(word)});
    } else if (c == '0' || c == '1') {
      if (i + 1 < s.size() && (s[i + 1] == '.' || is_ascii_letter(s[i + 1]) || is_ascii_digit(s[i + 1])))
        return std::nullopt;
      ++i;
    } else {
      // A whole code point is decoded so that white space outside ASCII passes too.
      std::size_t j = i;
      const char32_t cp = text::next_code_point(s, j);
      if (!text::is_white_space(cp)) return std::nullopt;
      i = j;
    }
  }
  std::vector<std::string> names;
  for (const VariableOccurrence& o : occurrences) names.push_back(o.name);
  std::sort(names.begin(), names.end());
  names.erase(std::unique(names.begin(), names.end()), names.end());
  // At least one operator is required, so a bare "a" is no formula.
  if (operators == 0 || names.empty() || names.size() > 6) return std::nullopt;
  return std::pair{std::move(names), std::move(occurrences)};
}

}  // namespace mk::figures
