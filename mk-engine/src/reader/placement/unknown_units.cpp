// A number written with a unit the unit table does not hold ("30000 ksi", "12 in^4", "900 lbf-ft"):
// the value is stated, so its unit is not called absent and the number is placed nowhere. The
// reading quotes it with its unit as written and says the unit is unknown.
#include <string>
#include <string_view>
#include <vector>

#include "placement/fit_values.h"
#include "words/words.h"

namespace mk::ask {
namespace {

bool glues_unit(const Token& t) {
  if (t.space_before) return false;
  if (t.kind == TokenKind::Word || t.kind == TokenKind::Number) return true;
  return t.text == "^" || t.text == "-" || t.text == "/" || t.text == "*" || t.text == "\u00b7";
}

// A unit piece without the power written after it ("in" of "in4", "ft" of "ft2").
std::string_view without_power(std::string_view piece) {
  std::size_t end = piece.size();
  while (end > 0 && piece[end - 1] >= '0' && piece[end - 1] <= '9') --end;
  return piece.substr(0, end);
}

// Whether any piece of the word ("lbf" of "lbf-ft", "in" of "in^4" or "in4") is a unit the model
// lists as one a question may write but the unit table does not hold.
bool holds_unknown_unit(const WordSet& unknown, std::string_view lower) {
  for (std::string_view dash : pieces_of(lower, '-'))
    for (std::string_view slash : pieces_of(dash, '/'))
      for (std::string_view piece : pieces_of(slash, '^'))
        if (unknown.contains(piece) || unknown.contains(without_power(piece))) return true;
  return false;
}

// holds_unknown_unit of the question's Word token at `k`, read for every token once per question.
bool unknown_unit_at(const FitState& s, std::size_t k) {
  std::optional<std::vector<bool>>& held = s.subject.phrases.unknown_units;
  if (!held) {
    held.emplace();
    held->reserve(s.subject.tokens.size());
    for (const Token& t : s.subject.tokens)
      held->push_back(t.kind == TokenKind::Word && holds_unknown_unit(s.subject.index.words.unknown_units, t.lower));
  }
  return (*held)[k];
}

// The tokens after the number at `v` that write an unknown unit, or 0. A unit name that is also a
// plain word ("in") is a unit only where no word of a sentence runs on after it ("20 in the
// middle"); one that is no plain word ("10 kips at midspan") is a unit whatever follows.
std::size_t unknown_unit_span(const FitState& s, std::size_t v) {
  const auto& t = s.subject.tokens;
  if (v + 1 >= t.size() || t[v + 1].kind != TokenKind::Word) return 0;
  std::size_t end = v + 2;
  bool unknown = unknown_unit_at(s, v + 1);
  while (end < t.size() && glues_unit(t[end]) && !(t[end].kind == TokenKind::Symbol && end + 1 == t.size())) {
    if (t[end].kind == TokenKind::Word)
      unknown = unknown || unknown_unit_at(s, end);
    ++end;
  }
  while (end > v + 2 && t[end - 1].kind == TokenKind::Symbol) --end;
  if (!unknown) return 0;
  if (end == v + 2 && is_stop_word(t[v + 1].lower) && end < t.size() && t[end].kind == TokenKind::Word &&
      is_stop_word(t[end].lower))
    return 0;
  return end - v - 1;
}

// "E = 30000 ksi", "E1 = E2 = 30000 ksi": the first symbol set equal to the value at `v`.
std::size_t first_symbol_of(const std::vector<Token>& t, std::size_t v) {
  std::size_t first = v;
  while (first >= 2 && t[first - 1].text == "=" && t[first - 2].kind == TokenKind::Word) first -= 2;
  return first;
}

}  // namespace

void read_unknown_units(FitState& s) {
  const auto& t = s.subject.tokens;
  WordSet said;
  for (std::size_t v = 0; v < t.size(); ++v) {
    if (t[v].kind != TokenKind::Number || s.placement.used[v]) continue;
    const std::size_t span = unknown_unit_span(s, v);
    if (span == 0) continue;
    const std::size_t first = first_symbol_of(t, v);
    UnplacedValue u{text_of(t, first, v + span + 1), {}};
    for (std::size_t k = first; k < v; k += 2)
      if (const InputSpec* in = input_written_as(s, t[k]); in && is_number_input(*in)) {
        u.could_be.push_back(in->symbol);
        s.placement.refused.insert(in->symbol);
      }
    for (std::size_t k = first; k <= v + span; ++k) s.placement.used[k] = true;
    ++s.reading.unread;
    s.reading.unplaced.push_back(std::move(u));
    const std::string unit = text_of(t, v + 1, v + span + 1);
    if (said.insert(unit).second) add_problem(s, "unknown unit: " + unit);
  }
  // "Max shear stress in psi?": a result wanted in a unit the table does not hold is not given in
  // another one unsaid
  for (std::size_t p = 0; p + 1 < t.size(); ++p) {
    if (t[p].kind != TokenKind::Word || t[p].lower != "in" || (p > 0 && t[p - 1].kind == TokenKind::Number)) continue;
    const Token& unit = t[p + 1];
    const bool closes = p + 2 == t.size() || t[p + 2].kind == TokenKind::Symbol;
    if (unit.kind != TokenKind::Word || !closes || !unknown_unit_at(s, p + 1))
      continue;
    if (said.insert(unit.text).second) add_problem(s, "unknown unit: " + unit.text);
  }
}

}  // namespace mk::ask
