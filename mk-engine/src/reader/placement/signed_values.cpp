#include "placement/signed_values.h"

#include <algorithm>
#include <cmath>

#include "tokens/text_readers.h"
#include "words/reader_words.h"
#include "words/words.h"

namespace mk::ask {
namespace {

constexpr std::size_t kWordsAfter = 3;  // "200 kN in compression": the words after a value that may sign it

// Whether the input's meaning says which sign is positive: one of the sign words and "positive"
// ("tension positive"); or the usual convention fixes it ("normal stress sigma_x", "mean stress"),
// unless a sign word is its own ("ultimate compressive strength").
bool signed_by_words(const ExtremeWords& words, const InputSpec& in) {
  bool tension = false, sign_word = false, positive = false, by_convention = false;
  const bool signed_kind = std::ranges::find(words.signed_kinds, in.kind) != words.signed_kinds.end();
  for (const Token& t : tokenize(in.meaning)) {
    tension = tension || names_one_of(t, words.positive);
    sign_word = sign_word || tension || names_one_of(t, words.negative);
    positive = positive || (t.kind == TokenKind::Word && t.lower == "positive");
    by_convention = by_convention || (signed_kind && names_one_of(t, words.signed_words));
  }
  if (tension && positive) return true;
  return !sign_word && by_convention;
}

struct SignWord {
  int sign = 0;  // -1 for a negative word, +1 for a positive one, 0 for none or both
  std::size_t token = 0;
};

void note_sign(const ExtremeWords& words, const Token& t, std::size_t p, SignWord& found, bool& both) {
  const int sign = names_one_of(t, words.negative) ? -1 : names_one_of(t, words.positive) ? 1 : 0;
  if (sign == 0) return;
  if (found.sign != 0 && found.sign != sign) both = true;
  found = {sign, p};
}

// The sign the words of a value's own phrase give it.
SignWord sign_said(const FitState& s, std::size_t value) {
  const ExtremeWords& words = s.subject.index.value_terms.extremes;
  const std::vector<Token>& t = s.subject.tokens;
  SignWord found;
  bool both = false;
  // "Mx = 10 kN*m": a value written against its symbol has no words of its own before it.
  const bool by_symbol = value > 0 && t[value - 1].kind == TokenKind::Symbol &&
                         (t[value - 1].text == "=" || t[value - 1].text == ":");
  if (!by_symbol)
    for (std::size_t p = phrase_start(t, value); p < value; ++p) note_sign(words, t[p], p, found, both);
  const auto unit = read_unit_after(t, value);
  std::size_t taken = 0;
  std::size_t after = value + 1 + (unit ? unit->tokens : 0);
  if (after < t.size() && t[after].kind == TokenKind::Symbol && t[after].text == "(") ++after;  // "50 MPa (compression)"
  for (std::size_t p = after; p < t.size() && taken < kWordsAfter; ++p) {
    if (t[p].kind != TokenKind::Word || t[p].lower == "and") break;
    ++taken;
    note_sign(words, t[p], p, found, both);
  }
  return both ? SignWord{} : found;
}

}  // namespace

void read_signed_values(FitState& s) {
  const ExtremeWords& words = s.subject.index.value_terms.extremes;
  if (words.negative.empty() || words.positive.empty()) return;
  bool says_negative = false;
  const std::vector<Token>& t = s.subject.tokens;
  const std::vector<std::vector<std::string>>& pieces = s.subject.phrases.pieces;  // read once per question
  for (std::size_t k = 0; k < t.size() && !says_negative; ++k)
    says_negative = k < pieces.size() ? t[k].kind == TokenKind::Word && names_one_of(pieces[k], words.negative)
                                      : names_one_of(t[k], words.negative);
  if (!says_negative) return;
  for (const InputSpec& in : s.subject.procedure.inputs) {
    const auto placed = s.placement.placed_at(in.symbol);
    // "from 20 MPa compression to 140 MPa tension": the extremes took their signs already
    if (!placed || s.placement.signed_by_extremes.contains(in.symbol)) continue;
    const SignWord said = sign_said(s, placed->token);
    if (said.sign >= 0 || !signed_by_words(words, in)) continue;
    const auto x = written_quantity(placed->value);
    if (!x || x->unit.offset != 0.0 || !(x->number > 0.0)) continue;
    const std::string negative = x->with(-x->si());
    s.reading.notes.push_back(in.symbol + " = " + negative + ": the question says " +
                              s.subject.tokens[said.token].text + ", and " + in.symbol + " is the " +
                              meaning_without_default(in.meaning));
    s.placement.placed.insert_or_assign(in.symbol, InputValue::text(negative));
  }
}

}  // namespace mk::ask
