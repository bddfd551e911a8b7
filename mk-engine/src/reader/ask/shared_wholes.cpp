// A whole shared equally by parts ("a total clamping force of 48 kN shared equally by four bolts",
// "two identical springs side by side share a 600 N load equally"). Where the question asks for
// each part ("torque for each bolt"), the part's value is the whole divided by their number, and
// the reading says so; otherwise the whole is no value of one part, and it is not read as one.
#include <optional>
#include <string>
#include <vector>

#include "ask/context_words.h"
#include "ask/counted_parts.h"
#include "ask/fit_values.h"
#include "ask/text_readers.h"
#include "ask/words.h"
#include "num/number_text.h"

namespace mk::ask {
namespace {

// Words that may stand between a whole and the word that shares it: "is", "being" ...
constexpr std::size_t kMaxLeadWords = 2;
// Words that may stand between the number of the parts and their noun: "four M12 bolts".
constexpr std::size_t kMaxPartWords = 3;
constexpr double kMaxParts = 1000.0;

struct SharedWhole {
  std::size_t parts = 0;
  std::string noun;                        // folded: "bolt"
  std::optional<std::size_t> count_token;  // "4" of "4 bolts"
  std::size_t noun_token = 0;
  std::size_t first = 0, last = 0;         // the tokens that say it, value included
};

bool said_in(const Token& t, const std::vector<std::string>& words) {
  return t.kind == TokenKind::Word && has_folded(words, fold_word(bare_lower(t)));
}

bool ends_sentence_clause(const Token& t) {
  return t.kind == TokenKind::Symbol && in_word_list(t.text, VALUE_END_MARKS);
}

// The parts counted at `p`: "four bolts", "3 identical springs", "both plates".
std::optional<SharedWhole> counted_at(const std::vector<Token>& t, std::size_t p) {
  if (p >= t.size()) return std::nullopt;
  SharedWhole w;
  if (t[p].kind == TokenKind::Number) {
    const double x = t[p].number;
    if (!(x >= 2.0 && x <= kMaxParts) || x != static_cast<double>(static_cast<long>(x)) || read_unit_after(t, p))
      return std::nullopt;
    w.parts = static_cast<std::size_t>(x);
    w.count_token = p;
  } else if (t[p].kind == TokenKind::Word) {
    w.parts = count_word_value(t[p].lower);
  }
  if (w.parts == 0) return std::nullopt;
  for (std::size_t k = p + 1; k < t.size() && k <= p + kMaxPartWords; ++k) {
    if (t[k].kind != TokenKind::Word) return std::nullopt;
    if (is_plural_noun(t[k])) {
      w.noun = fold_word(bare_lower(t[k]));
      w.noun_token = w.last = k;
      w.first = p;
      return w;
    }
  }
  return std::nullopt;
}

// "48 kN shared equally by four bolts", "600 N is divided between 2 springs".
std::optional<SharedWhole> shared_after(const SharedWords& words, const std::vector<Token>& t, std::size_t value,
                                        std::size_t end) {
  std::size_t p = end + 1;
  bool equally = false;
  for (std::size_t lead = 0; p < t.size() && lead <= kMaxLeadWords; ++lead, ++p) {
    equally = equally || said_in(t[p], words.equally);
    if (said_in(t[p], words.words) || t[p].kind != TokenKind::Word) break;
  }
  if (p >= t.size() || !said_in(t[p], words.words)) return std::nullopt;
  ++p;
  if (p < t.size() && said_in(t[p], words.equally)) equally = true, ++p;
  if (p >= t.size() || !said_in(t[p], words.between)) return std::nullopt;
  ++p;
  if (p < t.size() && t[p].lower == "the") ++p;
  auto parts = counted_at(t, p);
  if (!parts) return std::nullopt;
  for (std::size_t k = parts->first; k <= parts->last; ++k) equally = equally || said_in(t[k], words.equally);
  if (parts->last + 1 < t.size() && said_in(t[parts->last + 1], words.equally)) equally = true, ++parts->last;
  if (!equally) return std::nullopt;
  parts->first = value;
  return parts;
}

// "two identical springs side by side share a 600 N load equally": the parts, counted before the
// word that shares, are the clause's subject.
std::optional<SharedWhole> shared_before(const SharedWords& words, const std::vector<Token>& t, std::size_t value,
                                         std::size_t end) {
  std::size_t p = value;
  while (p > 0 && t[p - 1].kind == TokenKind::Word && (t[p - 1].lower == "a" || t[p - 1].lower == "the")) --p;
  if (p == 0 || !said_in(t[p - 1], words.words)) return std::nullopt;
  std::size_t clause = p - 1;
  while (clause > 0 && !ends_sentence_clause(t[clause - 1])) --clause;
  std::optional<SharedWhole> parts;
  for (std::size_t k = clause; k + 1 < p && !parts; ++k) parts = counted_at(t, k);
  if (!parts) return std::nullopt;
  bool equally = false;
  std::size_t last = end;
  for (std::size_t k = parts->first; k < t.size() && !ends_sentence_clause(t[k]); ++k)
    if (said_in(t[k], words.equally)) equally = true, last = std::max(last, k);
  if (!equally) return std::nullopt;
  parts->last = last;
  return parts;
}

std::size_t value_end(const std::vector<Token>& t, std::size_t value) {
  const auto unit = read_unit_after(t, value);
  return value + (unit ? unit->tokens : 0);
}

std::optional<SharedWhole> shared_whole(const FitState& s, std::size_t value) {
  const SharedWords& words = s.index.value_terms.shared;
  if (words.words.empty() || s.tokens[value].kind != TokenKind::Number) return std::nullopt;
  const std::size_t end = value_end(s.tokens, value);
  if (auto after = shared_after(words, s.tokens, value, end)) return after;
  return shared_before(words, s.tokens, value, end);
}

// Whether the question asks for one of the parts: "torque for each bolt", "per spring".
bool asks_for_each(const FitState& s, const SharedWhole& whole) {
  const auto& t = s.tokens;
  for (std::size_t p = 0; p + 1 < t.size(); ++p) {
    if (!said_in(t[p], s.index.value_terms.shared.per_part)) continue;
    for (std::size_t k = p + 1; k < t.size() && k <= p + 2; ++k)
      if (t[k].kind == TokenKind::Word && fold_word(bare_lower(t[k])) == whole.noun &&
          (k < whole.first || k > whole.last))
        return true;
  }
  return false;
}

std::string written(const std::vector<Token>& t, std::size_t first, std::size_t last) {
  std::string out;
  for (std::size_t p = first; p <= last; ++p) out += (out.empty() || !t[p].space_before ? "" : " ") + t[p].text;
  return out;
}

}  // namespace

void mark_shared_counts(FitState& s) {
  for (std::size_t r = 0; r < s.tokens.size(); ++r)
    if (!s.used[r])
      if (const auto whole = shared_whole(s, r); whole && whole->count_token) s.used[*whole->count_token] = true;
}

void divide_shared_wholes(FitState& s) {
  for (const InputSpec& in : s.procedure.inputs) {
    const auto at = s.value_at.find(in.symbol);
    const auto value = s.placed.find(in.symbol);
    if (at == s.value_at.end() || value == s.placed.end() || !is_number_input(in)) continue;
    const auto whole = shared_whole(s, at->second);
    if (!whole) continue;
    const std::string said = written(s.tokens, whole->first, whole->last);
    const std::string noun = bare_lower(s.tokens[whole->noun_token]);
    if (!asks_for_each(s, *whole)) {
      s.reading.problems.push_back("the question gives '" + said + "' but does not ask for one of the " + noun + ": " +
                                   in.symbol + " is not read from it");
      s.placed.erase(value);
      s.value_at.erase(at);
      continue;
    }
    const auto q = written_quantity(value->second);
    if (!q) continue;
    const double part = q->number / static_cast<double>(whole->parts);
    const std::string unit = q->unit_text.empty() ? "" : " " + q->unit_text;
    const std::string share = num::format_significant(part, 12) + unit;
    s.reading.notes.push_back(in.symbol + " = " + num::format_significant(q->number, 12) + unit + " / " +
                              std::to_string(whole->parts) + " = " + share + ": the question gives '" + said +
                              "' and asks for each one");
    value->second = q->unit_text.empty() ? InputValue::real(part) : InputValue::text(share);
  }
}

}  // namespace mk::ask
