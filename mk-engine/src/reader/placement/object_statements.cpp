// Statements with no value of their own, apart from the sentence that asks, that say something of the
// object a reading does not read: "The beam is continuous over a third support", "The tip rests on a
// spring", "The ends are open". A statement that names a stated quantity is gated with that quantity's
// value instead (other_conditions.cpp).
#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "asked/asked_clause.h"
#include "asked/asked_words.h"
#include "num/spelled_number.h"
#include "phrases/value_terms.h"
#include "placement/counted_parts.h"
#include "placement/fit_stage.h"
#include "placement/member_ends.h"
#include "placement/shared_wholes.h"
#include "placement/value_gate.h"
#include "tokens/text_readers.h"
#include "words/reader_english.h"
#include "words/reader_words.h"
#include "words/words.h"

namespace mk::ask {

namespace {

// Whether the word says something of the member's ends, a point on it or which quantity a value is,
// which other readers judge.
bool judged_by_other_readers(const FitState& s, const std::string& w) {
  const ModelWords& words = s.subject.index.words;
  return is_stop_word(w) || num::starts_with_number_word(w) || says_nothing_of_any_quantity(s, w) ||
         end_condition(words.ends, w) != 0 || words.ends.nouns.contains(w) || words.ends.described_members.contains(w) ||
         words.points.generic.contains(w) || words.points.sides.contains(w) || words.points.heads.contains(w);
}

// The words of what the capability assumes of its object ("standard full-depth teeth"): its own.
WordSet assumed_words(const Procedure& p) {
  WordSet assumed;
  for (const std::string& assumption : p.assumptions)
    for (const WordPiece& piece : word_pieces(tokenize(assumption), 0, static_cast<std::size_t>(-1))) assumed.insert(piece.word);
  return assumed;
}

// Whether the word at `k` holds a piece the capability's texts and assumptions do not and another
// capability's texts do ("continuous", "spring" of a simply supported beam), which no other reader
// judges: a word that tells another capability's object from this one's. A word no capability holds
// describes.
bool tells_another_object(const FitState& s, std::size_t k, std::optional<WordSet>& assumed) {
  const auto doc = document_of(s.subject.index, s.subject.procedure.key);
  if (!doc) return false;
  return std::ranges::any_of(hyphen_parts(bare_lower(s.subject.tokens[k])), [&](const std::string& piece) {
    if (!piece_not_of_document(s.subject.index, *doc, piece)) return false;
    const std::string w = fold_word(piece);
    if (!assumed) assumed = assumed_words(s.subject.procedure);
    return s.subject.index.postings.contains(w) && !assumed->contains(w) && !judged_by_other_readers(s, w);
  });
}

}  // namespace

void check_statements_unread(FitState& s) {
  const std::vector<Token>& t = s.subject.tokens;
  std::optional<WordSet> assumed;  // read for the first word that needs it
  for (const auto& [first, end] : statements_of_no_value(s)) {
    // a statement of words and marks alone ("The ends are open."); one that names a quantity is gated
    // with that quantity's value (check_values_for_other_conditions)
    if (std::any_of(t.begin() + static_cast<std::ptrdiff_t>(first), t.begin() + static_cast<std::ptrdiff_t>(end),
                    [](const Token& k) { return k.kind != TokenKind::Word; }))
      continue;
    WordSet named;
    for (const WordPiece& piece : word_pieces(t, first, end)) named.insert(piece.word);
    if (std::ranges::any_of(s.subject.procedure.inputs, [&](const InputSpec& in) { return head_named(s, in, named); }))
      continue;
    // a capability of several parts ("segment lengths", "pairs of faces") reads counts of them by its inputs
    const bool takes_parts = std::ranges::any_of(s.subject.procedure.inputs, counts_parts);
    for (std::size_t k = first; k < end; ++k) {
      // "The mass hangs from two such springs": a count of parts the capability's inputs do not take
      const bool counts = !takes_parts && count_word_value(t[k].lower) >= 2 &&
                          t[k].lower != BOTH_WORDS.front();  // "both ends" holds
      if (!counts && !tells_another_object(s, k, assumed)) continue;
      s.reading.problems.push_back("the question says '" + text_of(t, first, end) + "', and '" + t[k].text +
                                   "' is no word of this capability");
      return;
    }
  }
}

}  // namespace mk::ask
