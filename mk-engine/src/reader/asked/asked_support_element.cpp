// "Reaction at the middle support?" of a beam whose results list one value at each support, end
// supports first and last: the middle one's place in that list, for an odd number of supports.
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "words/reader_english.h"
#include "asked/asked_clause.h"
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
  const std::vector<Token>& clause = asked_clause(s);
  const auto [from, end] = asked_clause_place(s);
  for (std::size_t k = from; k < end && k < clause.size(); ++k)
    if (clause[k].kind == TokenKind::Word && pw.centre.contains(fold_word(bare_lower(clause[k]))))
      if (const std::optional<std::size_t> supports = supports_of_spans(s); supports && *supports % 2 == 1)
        return static_cast<int>(*supports / 2 + 1);
  return std::nullopt;
}

}  // namespace mk::ask
