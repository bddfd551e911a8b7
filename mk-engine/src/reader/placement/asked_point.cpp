#include "placement/asked_point.h"

#include <optional>
#include <string>
#include <vector>

#include "words/reader_english.h"
#include "tokens/text_readers.h"
#include "words/reader_words.h"
#include "words/words.h"

namespace mk::ask {
namespace {

bool is_word(const Token& t, std::string_view word) { return t.kind == TokenKind::Word && t.lower == word; }

// The token of the "at" that opens the point the value at `value` names, past a symbol and "="
// ("at r = 75 mm") and past "a radius of" ("at a radius of 100 mm"); none when no "at" opens it.
std::optional<std::size_t> at_before(const MeasureWords& measures, const std::vector<Token>& t, std::size_t value) {
  std::size_t p = value;
  if (p >= 2 && t[p - 1].kind == TokenKind::Symbol && t[p - 1].text == "=" && t[p - 2].kind == TokenKind::Word) p -= 2;
  if (p >= 2 && is_word(t[p - 1], "of") && t[p - 2].kind == TokenKind::Word) {
    const std::string noun = fold_word(bare_lower(t[p - 2]));
    if (noun == measures.radius || noun == measures.diameter) p -= 2;
  }
  if (p >= 1 && t[p - 1].kind == TokenKind::Word && in_word_list(t[p - 1].lower, ARTICLE_WORDS)) --p;
  if (p >= 1 && is_word(t[p - 1], "at")) return p - 1;
  return std::nullopt;
}

}  // namespace

void refuse_sizes_at_the_asked_point(FitState& s) {
  const std::vector<Token>& t = s.subject.tokens;
  // where the asked clause says the result is, right after its asked words and "at"
  const auto [place_first, place_end] = asked_clause_place(s);
  if (place_first == 0 || place_first >= place_end) return;
  const std::size_t first = s.asked.span.first + place_first, end = s.asked.span.first + place_end;
  if (end > t.size() || !is_word(t[first - 1], "at")) return;
  for (const InputSpec& in : s.subject.procedure.inputs) {
    const auto placed = s.placement.placed_at(in.symbol);
    if (!placed || placed->token < first || placed->token >= end) continue;
    const Dimension* dim = dimension_of(s, in);
    if (!dim || *dim != kLengthDimension || in.meaning.find(POINT_MEANING) != std::string::npos) continue;
    const std::optional<std::size_t> at = at_before(s.subject.index.words.measures, t, placed->token);
    if (at != first - 1) continue;
    s.reading.problems.push_back("'" + text_of(t, *at, placed->token) + " " + value_as_written(t, placed->token) +
                                 "' is the point the question asks the result at, not " + in.symbol + " (" +
                                 meaning_without_default(in.meaning) + ")");
    s.placement.refuse(in.symbol);
    // no note says how a value that is not used was read
    std::erase_if(s.reading.notes, [&](const std::string& note) { return note.starts_with(in.symbol + " = "); });
  }
}

}  // namespace mk::ask
