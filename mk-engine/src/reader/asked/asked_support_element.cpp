// "Reaction at the middle support?", "... at the left end support?", "moment over the first interior
// support" of a beam whose results list one value at each support, end supports first and last: the
// asked one's place in that list.
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "words/reader_english.h"
#include "asked/asked_clause.h"
#include "phrases/value_terms.h"
#include "placement/fit_stage.h"
#include "util/find.h"
#include "words/reader_words.h"
#include "words/words.h"

namespace mk::ask {
namespace {

// Whether the meaning gives a value at each support ("reaction at each support in kN").
bool given_at_each_support(const PointWords& pw, const OutputSpec& out) {
  const std::vector<Token> t = tokenize(out.meaning);
  for (std::size_t k = 1; k < t.size(); ++k)
    if (in_word_list(t[k - 1].lower, ALL_OF_WORDS) && pw.generic.contains(fold_word(bare_lower(t[k])))) return true;
  return false;
}

// The number of supports of a member given as a list of span lengths: one more than its spans.
std::optional<std::size_t> supports_of_spans(const FitState& s) {
  const PointWords& pw = s.subject.index.words.points;
  for (const auto& [symbol, value] : s.reading.inputs) {
    const InputSpec* in = find_by(s.subject.procedure.inputs, &InputSpec::symbol, symbol);
    const json::Array* spans = value.as_json() ? value.as_json()->as_array() : nullptr;
    if (!in || !spans || spans->empty()) continue;
    const std::vector<std::string>& meaning = s.subject.texts.of(s.subject.procedure, *in).meaning_words;
    if (std::ranges::any_of(meaning, [&](const std::string& w) { return pw.span_nouns.contains(w); }))
      return spans->size() + 1;
  }
  return std::nullopt;
}

}  // namespace

std::optional<int> support_asked_of_list(FitState& s, const OutputSpec& out) {
  const PointWords& pw = s.subject.index.words.points;
  if (!given_at_each_support(pw, out)) return std::nullopt;
  const std::optional<std::size_t> supports = supports_of_spans(s);
  if (!supports) return std::nullopt;
  const std::vector<Token>& clause = asked_clause(s);
  const auto [from, end] = asked_clause_place(s);
  // "the left end support", "the right-hand support": an end support by the side of its end, the
  // first label's ("A") first in the list
  const unsigned first_end = pw.labels.empty() ? 0 : pw.labels.front();
  bool names_a_support = false, interior = false;
  std::optional<int> end_asked;
  std::optional<std::size_t> ordinal;  // "the first interior support": 0
  // the model's words of first, second, ... ("first", "2nd"), as it lists them to pick a mode
  const std::vector<WordSet>& order = s.subject.index.words.vibration.mode_order;
  for (std::size_t k = from; k < end && k < clause.size(); ++k) {
    if (clause[k].kind != TokenKind::Word) continue;
    for (const std::string& w : token_pieces(clause[k])) {
      interior = interior || pw.centre.contains(w);
      names_a_support = names_a_support || pw.generic.contains(w);
      for (std::size_t n = 0; n < order.size() && !ordinal; ++n)
        if (order[n].contains(w)) ordinal = n;
      const unsigned side = pw.side_of(w);
      if (first_end != 0 && (side & first_end) != 0 && (side & pw.opposite_of(first_end)) == 0) end_asked = 1;
      if (first_end != 0 && (side & pw.opposite_of(first_end)) != 0 && (side & first_end) == 0)
        end_asked = static_cast<int>(*supports);
    }
  }
  if (!interior) return names_a_support ? end_asked : std::nullopt;
  // an interior support: counted from the first end ("the first interior support"), the one next to
  // the end a side names ("the right interior support"), the middle one of an odd number, or any
  const int interior_supports = static_cast<int>(*supports) - 2;
  if (ordinal)
    return static_cast<int>(*ordinal) < interior_supports ? std::optional(static_cast<int>(*ordinal) + 2) : std::nullopt;
  if (end_asked) return *end_asked == 1 ? 2 : static_cast<int>(*supports) - 1;
  if (*supports % 2 == 1) return static_cast<int>(*supports / 2 + 1);
  // "over an interior support" of a symmetric beam: any of them, checked once solved
  return kAnyInteriorElement;
}

}  // namespace mk::ask
