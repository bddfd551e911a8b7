#include "placement/run_units.h"

#include <array>
#include <string_view>

#include "words/reader_words.h"

namespace mk::ask {
namespace {

bool is_mark(const Token& t, std::string_view text) { return t.kind == TokenKind::Symbol && t.text == text; }

bool is_word(const Token& t, std::string_view word) { return t.kind == TokenKind::Word && t.lower == word; }

// The unit after the token at `at`, with the position after it.
std::optional<std::pair<UnitReading, std::size_t>> unit_at(const std::vector<Token>& t, std::size_t at) {
  auto u = read_unit_after(t, at);
  if (!u) return std::nullopt;
  return std::pair{*u, at + 1 + u->tokens};
}

// "all MPa", "all in MPa", "(all MPa)" at `at`: the unit. A unit alone in parentheses right after
// the run's last number ("txy = 30 (MPa)") is said of the run too.
std::optional<UnitReading> unit_for_all_before(const std::vector<Token>& t, std::size_t at) {
  std::size_t k = at;
  const bool bracket = is_mark(t[k], "(");
  if (bracket && k + 1 < t.size() && t[k + 1].kind == TokenKind::Word && in_word_list(t[k + 1].lower, ALL_OF_WORDS)) ++k;
  const bool all = t[k].kind == TokenKind::Word && in_word_list(t[k].lower, ALL_OF_WORDS);
  if (!all && !(bracket && at > 0 && t[at - 1].kind == TokenKind::Number)) return std::nullopt;
  // "(values in MPa)", "(all stresses in MPa)": the run's noun before "in"
  if (bracket && k + 2 < t.size() && t[k + 1].kind == TokenKind::Word && !is_word(t[k + 1], "in") &&
      is_word(t[k + 2], "in"))
    ++k;
  if (k + 1 < t.size() && is_word(t[k + 1], "in")) ++k;
  const auto u = unit_at(t, k);
  if (!u) return std::nullopt;
  std::size_t end = u->second;
  // "(MPa all)"
  if (bracket && end < t.size() && t[end].kind == TokenKind::Word && in_word_list(t[end].lower, ALL_OF_WORDS)) ++end;
  if (bracket && !(end < t.size() && is_mark(t[end], ")"))) return std::nullopt;
  return u->first;
}

// "in MPa:", "(MPa):", "(in MPa):" at `at`: the unit.
std::optional<UnitReading> unit_for_all_after(const std::vector<Token>& t, std::size_t at) {
  std::size_t k = at;
  const bool bracket = is_mark(t[k], "(");
  if (bracket && k + 1 < t.size() && is_word(t[k + 1], "in")) ++k;
  if (!bracket && !is_word(t[k], "in")) return std::nullopt;
  const auto u = unit_at(t, k);
  if (!u) return std::nullopt;
  std::size_t end = u->second;
  if (bracket && end < t.size() && is_mark(t[end], ")")) ++end;
  if (end >= t.size() || !is_mark(t[end], ":")) return std::nullopt;
  return u->first;
}

}  // namespace

std::optional<UnitReading> unit_for_run(const std::vector<Token>& t, std::size_t value) {
  std::size_t first = value, last = value + 1;
  while (first > 0 && !is_sentence_end(t[first - 1])) --first;
  while (last < t.size() && !is_sentence_end(t[last])) ++last;
  for (std::size_t p = value + 1; p < last; ++p)
    if (auto u = unit_for_all_before(t, p)) return UnitReading{u->text, 0, u->unit};
  for (std::size_t p = value; p-- > first;)
    if (auto u = unit_for_all_after(t, p)) return UnitReading{u->text, 0, u->unit};
  return std::nullopt;
}

}  // namespace mk::ask
