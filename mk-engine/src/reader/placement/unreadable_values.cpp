// A value the question states by the words of an input's meaning but writes as no number
// ("external pressure unknown", "bore radius = ?", "the lead is TBD"): the input is stated, so it is
// neither missing nor given its default. The reading leaves it empty and quotes what was written.
// So too digits grouped by threes that could be one number or several ("450 500 rpm"), and a
// quantity stated in words before a unit that read as no one number ("a few kN", "five or six kN").
#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "words/reader_english.h"
#include "num/spelled_number.h"
#include "phrases/value_phrases.h"
#include "placement/context_words.h"
#include "placement/fit_values.h"
#include "tokens/spelled_values.h"
#include "tokens/text_readers.h"
#include "words/reader_words.h"
#include "words/words.h"

namespace mk::ask {
namespace {

// The most words of an input's name looked back over.
constexpr std::size_t kMaxNameWords = 5;

bool is_mark(const Token& t, std::string_view text) { return t.kind == TokenKind::Symbol && t.text == text; }

bool after_equals(const std::vector<Token>& t, std::size_t at) {
  return at > 0 && (is_mark(t[at - 1], "=") || is_mark(t[at - 1], ":"));
}

// "outer radius ?, internal pressure 40 MPa": a "?" set apart after a name and followed by more of
// the same clause stands where the value belongs; one that closes a sentence asks.
bool stands_for_value(const std::vector<Token>& t, std::size_t at) {
  if (!t[at].space_before || at + 1 >= t.size() || t[at - 1].kind != TokenKind::Word) return false;
  const Token& next = t[at + 1];
  return is_mark(next, ",") || is_mark(next, ";") || (next.kind == TokenKind::Word && next.lower == "and");
}

// How many tokens from `at` write no number, or 0: a word such as "unknown", "n/a", digits that make
// no number ("2..5"), or "?" or "--" right after "=" or ":".
std::size_t no_number_at(const std::vector<Token>& t, std::size_t at) {
  const Token& w = t[at];
  if (w.kind == TokenKind::Word && in_word_list(w.lower, NO_NUMBER_WORDS)) return 1;
  if (malformed_number(w)) return 1;
  if (w.kind == TokenKind::Word && w.lower == "n" && at + 2 < t.size() && is_mark(t[at + 1], "/") &&
      !t[at + 1].space_before && t[at + 2].lower == "a" && !t[at + 2].space_before)
    return 3;
  if (at > 0 && is_mark(w, "?") && stands_for_value(t, at)) return 1;
  if (!after_equals(t, at)) return 0;
  if (is_mark(w, "?")) return 1;
  if (is_mark(w, "-")) {
    std::size_t n = 1;
    while (at + n < t.size() && is_mark(t[at + n], "-") && !t[at + n].space_before) ++n;
    return n;
  }
  return 0;
}

// The words after the written non-number end its clause: "unknown force" names a force, no value.
bool ends_its_clause(const std::vector<Token>& t, std::size_t end) {
  if (end >= t.size()) return true;
  const Token& next = t[end];
  if (next.kind == TokenKind::Word) return next.lower == "and";
  return next.kind == TokenKind::Symbol && (next.text == "," || next.text == ";" || next.text == "." ||
                                            next.text == ")" || next.text == "?" || next.text == "!");
}

// The first token of the name written before the non-number at `at`, past "=", ":" or "is".
std::size_t name_start(const FitState& s, std::size_t at) {
  std::size_t p = at;
  while (p > 0 && (is_mark(s.subject.tokens[p - 1], "=") || is_mark(s.subject.tokens[p - 1], ":") ||
                   (s.subject.tokens[p - 1].kind == TokenKind::Word &&
                    in_word_list(s.subject.tokens[p - 1].lower, UNKNOWN_VALUE_LINKS))))
    --p;
  const std::size_t end = p;
  // "60 mm diameter carrying a torque of ...": a word right after another value is that value's own
  while (p > 0 && end - p < kMaxNameWords && s.subject.tokens[p - 1].kind == TokenKind::Word &&
         !s.placement.used[p - 1] && s.subject.tokens[p - 1].lower != "and" &&
         !(p >= 2 && ends_a_value(s.subject.tokens, p - 2)))
    --p;
  while (p < end && in_word_list(s.subject.tokens[p].lower, ARTICLE_WORDS)) ++p;
  return p;
}

// The empty inputs whose meaning holds most of the name's words; none when it holds none.
std::vector<const InputSpec*> inputs_named(const FitState& s, std::size_t first, std::size_t last) {
  std::vector<std::string> name;
  for (std::size_t p = first; p < last; ++p)
    if (const std::string w = fold_word(bare_lower(s.subject.tokens[p])); !is_stop_word(w)) name.push_back(w);
  std::vector<const InputSpec*> best;
  std::size_t most = 0;
  for (const InputSpec& in : s.subject.procedure.inputs) {
    // "diameter unknown" names the diameters of a list input as well
    if (!(is_number_input(in) || is_list_input(in)) || s.placement.placed.contains(in.symbol) ||
        s.placement.refused.contains(in.symbol))
      continue;
    // "radial interference (shaft radius minus hub bore radius)" is named by "radial interference",
    // not by "bore radius"
    const std::vector<std::string> meaning = index_words(meaning_without_remarks(meaning_without_default(in.meaning)));
    const auto held = static_cast<std::size_t>(std::count_if(name.begin(), name.end(), [&](const std::string& w) {
      return std::find(meaning.begin(), meaning.end(), w) != meaning.end();
    }));
    if (held == 0 || held < most) continue;
    if (held > most) best.clear();
    most = held;
    best.push_back(&in);
  }
  return best;
}

// "450 500 rpm": digits grouped by threes that could be one number or several, read as one mark.
bool grouped_digits(const Token& t) {
  return t.kind == TokenKind::Symbol && !t.text.empty() && t.text[0] >= '0' && t.text[0] <= '9' &&
         t.text.find(' ') != std::string::npos;
}

// "60/40 mm": two numbers joined by a slash, a pair read as no one value.
bool slashed_numbers(const std::vector<Token>& t, std::size_t k) {
  return k + 2 < t.size() && t[k].kind == TokenKind::Number && is_mark(t[k + 1], "/") && !t[k + 1].space_before &&
         t[k + 2].kind == TokenKind::Number && !t[k + 2].space_before;
}

// A value read as one mark from `k`, over `first_number` tokens before its own unit: quoted with
// the inputs of its unit's kind it could be.
void read_unreadable_numbers(FitState& s, std::size_t k, std::size_t first_number, const std::string& why) {
  const auto unit = read_unit_after(s.subject.tokens, k + first_number);
  const std::size_t end = k + first_number + 1 + (unit ? unit->tokens : 0);
  UnplacedValue value{"'" + text_of(s.subject.tokens, k, end) + "' " + why, {}};
  for (const InputSpec& in : s.subject.procedure.inputs) {
    const Dimension* dim = is_number_input(in) ? dimension_of(s, in) : nullptr;
    if (unit && dim && *dim == unit->unit.dim && !s.placement.placed.contains(in.symbol))
      value.could_be.push_back(in.symbol);
  }
  if (value.could_be.size() == 1) s.placement.refused.insert(value.could_be.front());
  for (std::size_t p = k; p < end; ++p) s.placement.used[p] = true;
  ++s.reading.unread;
  s.reading.unplaced.push_back(std::move(value));
}

void read_grouped_digits(FitState& s, std::size_t k) {
  read_unreadable_numbers(s, k, 0, "could be one number or several");
}

// A quantity in words is looked for over at most this many words before its unit.
constexpr std::size_t kMaxQuantityWords = 6;

bool states_a_quantity(const Token& t) {
  return t.kind == TokenKind::Word && (num::starts_with_number_word(t.lower) || in_word_list(t.lower, VAGUE_QUANTITY_WORDS));
}

// The first word of the quantity in words that ends at `last`, or none when the words there state
// no quantity.
std::optional<std::size_t> quantity_words_before(const FitState& s, std::size_t last) {
  std::optional<std::size_t> first;
  bool quantity = false;
  for (std::size_t p = last + 1; p-- > 0 && last - p < kMaxQuantityWords;) {
    const Token& t = s.subject.tokens[p];
    if (t.kind != TokenKind::Word || s.placement.used[p]) break;
    const bool states = states_a_quantity(t);
    if (!states && !in_word_list(t.lower, QUANTITY_JOINING_WORDS)) break;
    quantity = quantity || states;
    first = p;
  }
  // "and five or six kN": a joining word does not begin the quantity, but "a few" does
  while (first && *first < last && !states_a_quantity(s.subject.tokens[*first]) &&
         s.subject.tokens[*first].lower != "a" && s.subject.tokens[*first].lower != "an")
    ++*first;
  return quantity ? first : std::nullopt;
}

// Whether the words from `first` that read as no number follow "in": "in million revolutions",
// "in thousands of hours" is the unit a result is wanted in, not a value stated.
bool wants_a_scaled_unit(const std::vector<Token>& tokens, std::size_t first) {
  return first > 0 && tokens[first - 1].kind == TokenKind::Word && tokens[first - 1].lower == "in";
}

}  // namespace

void read_unreadable_named_values(FitState& s) {
  const auto& t = s.subject.tokens;
  for (std::size_t k = 0; k < t.size(); ++k) {
    if (s.placement.used[k]) continue;
    if (grouped_digits(t[k])) {
      read_grouped_digits(s, k);
      continue;
    }
    if (slashed_numbers(t, k) && !s.placement.used[k + 2]) {
      read_unreadable_numbers(s, k, 2, "is two numbers joined by '/', which this reader does not split");
      continue;
    }
    std::size_t span = no_number_at(t, k);
    if (span == 0) continue;
    // "length = inf m": the unit written after it is part of what was written; a unit or "=" says it
    // stands for a value, whatever follows
    const auto unit = read_unit_after(t, k + span - 1);
    if (unit) span += unit->tokens;
    // "a life of 50,000 cycles": digits grouped by a comma are a value written, whatever follows
    if (!unit && !after_equals(t, k) && !ends_its_clause(t, k + span) && !malformed_number(t[k])) continue;
    const std::size_t first = name_start(s, k);
    const std::vector<const InputSpec*> named = inputs_named(s, first, k);
    // "torque 3.5.1 kN*m" of a capability with no torque among its inputs: digits written as a value
    // the question states, so quoted as one it could not read rather than dropped ("F = ?" asks)
    // "clamp load = n/a" whose words name no input of this capability: a value written against a
    // name all the same ("F = ?" asks)
    const bool set_against_name = k > 0 && is_mark(t[k - 1], "=") && !is_mark(t[k], "?");
    if (named.empty() && !malformed_number(t[k]) && !set_against_name) continue;
    UnplacedValue value{"'" + text_of(t, first, k + span) + "' " + no_number_said(t[k]), {}};
    for (const InputSpec* in : named) value.could_be.push_back(in->symbol);
    if (named.size() == 1) s.placement.refused.insert(named.front()->symbol);
    // "a cantilever of length = inf m": a word of the capability's name stays a word of the question
    for (std::size_t p = first; p < k + span; ++p)
      s.placement.used[p] = s.placement.used[p] || !s.subject.texts.name_word_set.contains(fold_word(bare_lower(t[p])));
    ++s.reading.unread;
    s.reading.unplaced.push_back(std::move(value));
    k += span - 1;
  }
}

void read_unreadable_worded_values(FitState& s) {
  for (std::size_t k = 0; k < s.subject.tokens.size(); ++k) {
    if (s.subject.tokens[k].kind != TokenKind::Word || s.placement.used[k]) continue;
    const auto unit = unit_after_words(s.subject.tokens, k);
    if (!unit) continue;
    const auto first = quantity_words_before(s, k);
    if (!first || counts_parts(s.subject.tokens, *first, k + 1) || wants_a_scaled_unit(s.subject.tokens, *first))
      continue;
    const std::size_t last = k + unit->tokens;
    UnplacedValue value{"'" + text_of(s.subject.tokens, *first, last + 1) + "' could not be read as a value", {}};
    for (const InputSpec& in : s.subject.procedure.inputs) {
      const Dimension* dim = is_number_input(in) ? dimension_of(s, in) : nullptr;
      if (dim && *dim == unit->unit.dim && !s.placement.placed.contains(in.symbol)) value.could_be.push_back(in.symbol);
    }
    for (std::size_t p = *first; p <= last; ++p) s.placement.used[p] = true;
    ++s.reading.unread;
    s.reading.unplaced.push_back(std::move(value));
    k = last;
  }
}

}  // namespace mk::ask
