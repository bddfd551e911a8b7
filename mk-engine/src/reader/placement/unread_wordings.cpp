// "16 coils in total, two of them inactive", "breakaway torque 1.5 kN*m": a value written right
// beside a wording no reading reads is said with that wording, so what the value is stays unread.
// Its input is still needed: the form does not offer the value as if it had been read.
#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "asked/asked_clause.h"
#include "placement/counted_parts.h"
#include "num/spelled_number.h"
#include "placement/member_ends.h"
#include "placement/value_gate.h"
#include "phrases/value_terms.h"
#include "phrases/phrase_words.h"
#include "placement/fit_stage.h"
#include "tokens/text_readers.h"
#include "units/unit.h"
#include "util/find.h"
#include "words/reader_english.h"
#include "words/reader_words.h"
#include "words/words.h"

namespace mk::ask {
namespace {

struct SaidWord {
  std::string word;
  std::size_t token;
};

// The question's words as phrases are found in them (question_words), each with its token.
std::vector<SaidWord> words_with_tokens(const std::vector<Token>& t) {
  std::vector<SaidWord> out;
  for (std::size_t k = 0; k < t.size(); ++k) {
    if (t[k].kind != TokenKind::Word) continue;
    for (std::string_view piece : pieces_of(t[k].lower, '-'))
      if (std::string w = without_apostrophes(piece); !w.empty()) out.push_back({std::move(w), k});
  }
  return out;
}

// The first and last tokens of each place the wording is said.
std::vector<std::pair<std::size_t, std::size_t>> places_said(const std::vector<SaidWord>& said,
                                                             const std::vector<std::string>& phrase) {
  std::vector<std::pair<std::size_t, std::size_t>> out;
  if (phrase.empty() || phrase.size() > said.size()) return out;
  for (std::size_t s = 0; s + phrase.size() <= said.size(); ++s) {
    std::size_t k = 0;
    while (k < phrase.size() && same_word(said[s + k].word, phrase[k])) ++k;
    if (k == phrase.size()) out.emplace_back(said[s].token, said[s + k - 1].token);
  }
  return out;
}

// Whether the wording said over the tokens [first, last] stands right beside the value at `value`:
// right after its unit, or after one word of its own ("16 active coils in total"), or right before
// it, or before a link to it ("breakaway torque of 1.5 kN*m").
bool beside(const std::vector<Token>& t, std::size_t value, std::size_t first, std::size_t last) {
  const std::size_t after = value + unit_tokens_after(t, value) + 1;
  if (first == after || (first == after + 1 && t[after].kind == TokenKind::Word)) return true;
  if (last + 1 == value) return true;
  return last + 2 == value && (t[value - 1].lower == "of" || t[value - 1].text == "=" || t[value - 1].text == ":");
}

// The places of the wordings no reading reads, read once for every capability.
const std::vector<std::pair<std::size_t, std::size_t>>& unread_wording_places(const FitState& s) {
  auto& places = s.subject.phrases.unread_wording_places;
  if (places) return *places;
  places.emplace();
  const std::vector<SaidWord> said = words_with_tokens(s.subject.tokens);
  for (const auto& [wording, phrase] : s.subject.index.unsupported_wordings)
    for (const auto& place : places_said(said, phrase)) places->push_back(place);
  return *places;
}

}  // namespace

void check_values_beside_unread_wordings(FitState& s) {
  const std::vector<Token>& t = s.subject.tokens;
  const std::vector<std::pair<std::size_t, std::size_t>>& places = unread_wording_places(s);
  if (places.empty()) return;
  for (const auto& [value, symbol] : s.placement.placed_in_written_order()) {
    if (value >= t.size() || t[value].kind != TokenKind::Number) continue;
    for (const auto& [first, last] : places)
      if (beside(t, value, first, last)) {
        s.placement.refuse(symbol);
        break;
      }
  }
}

void check_values_with_unplaced_remarks(FitState& s) {
  const std::vector<Token>& t = s.subject.tokens;
  for (const auto& [value, symbol] : s.placement.placed_in_written_order()) {
    if (value >= t.size() || t[value].kind != TokenKind::Number) continue;
    const std::size_t after = value + unit_or_percent_tokens_after(t, value) + 1;
    if (after >= t.size() || !is_mark_token(t[after], "(")) continue;
    for (std::size_t k = after + 1; k < t.size() && k < s.placement.used.size() && !is_mark_token(t[k], ")"); ++k)
      if (t[k].kind == TokenKind::Number && !s.placement.used[k]) {
        s.placement.refuse(symbol);
        break;
      }
  }
}

void check_loads_at_unplaced_angles(FitState& s) {
  const std::vector<Token>& t = s.subject.tokens;
  const auto closes_clause = [](const Token& k) { return is_sentence_end(k) || is_mark_token(k, ","); };
  for (const auto& [value, symbol] : s.placement.placed_in_written_order()) {
    const InputSpec* in = find_by(s.subject.procedure.inputs, &InputSpec::symbol, symbol);
    const Dimension* dim = in ? dimension_of(s, *in) : nullptr;
    if (value >= t.size() || t[value].kind != TokenKind::Number || !dim ||
        (*dim != kForceDimension && *dim != kForcePerLengthDimension))
      continue;
    for (std::size_t k = value + 1; k < t.size() && k < s.placement.used.size() && !closes_clause(t[k]); ++k) {
      if (t[k].kind != TokenKind::Number || s.placement.used[k]) continue;
      const auto unit = read_unit_after(t, k);
      // a capability that takes an angle reads the angles said of its own parts ("cables at 40 and 60 deg")
      const auto takes_angles = [&] {
        return std::ranges::any_of(s.subject.procedure.inputs, [&](const InputSpec& other) {
          const Dimension* angle = dimension_of(s, other);
          return angle && *angle == unit->unit.dim;
        });
      };
      if (unit && unit->unit.turn != 0.0 && !takes_angles()) {
        s.placement.refuse(symbol);
        break;
      }
    }
  }
}

void check_values_with_unplaced_conditions(FitState& s) {
  const std::vector<Token>& t = s.subject.tokens;
  const auto closes_clause = [](const Token& k) {
    return is_sentence_end(k) || is_mark_token(k, ",") || is_mark_token(k, "(") || k.lower == "and";
  };
  const auto placed_at = [&](std::size_t k) {
    return std::ranges::any_of(s.placement.value_at, [&](const auto& at) { return at.second == k; });
  };
  for (const auto& [value, symbol] : s.placement.placed_in_written_order()) {
    if (value >= t.size() || t[value].kind != TokenKind::Number) continue;
    std::size_t after = value + unit_or_percent_tokens_after(t, value) + 1;
    if (after < t.size() && is_mark_token(t[after], ",")) ++after;
    // "for a 7.5 mm specimen", "of which 2 mm is corrosion allowance": words that open the conditions
    const bool opens_conditions = after + 1 < t.size() && (t[after].lower == "for" ||
                                                           (t[after].lower == "of" && t[after + 1].lower == "which"));
    if (!opens_conditions) continue;
    for (std::size_t k = after; k < t.size() && k < s.placement.used.size() && !closes_clause(t[k]); ++k)
      if (t[k].kind == TokenKind::Number && !s.placement.used[k] && !placed_at(k)) {
        s.placement.refuse(symbol);
        break;
      }
  }
}

namespace {

// Whether the word at `k` holds a piece the capability's texts do not and another capability's do
// ("continuous", "spring" of a simply supported beam), that says nothing of the member's ends, a point
// on it or which quantity a value is: a word that tells another capability's object from this one's.
// A word no capability holds describes.
bool says_what_no_text_does(const FitState& s, std::size_t k) {
  const std::vector<Token>& t = s.subject.tokens;
  if (!word_not_of_document(s.subject.index, s.subject.procedure, t, {k, k + 1})) return false;
  const ModelWords& words = s.subject.index.words;
  // "The gears are standard full-depth involute": what the capability assumes of its object is its own
  WordSet assumed;
  for (const std::string& assumption : s.subject.procedure.assumptions)
    for (const WordPiece& piece : word_pieces(tokenize(assumption), 0, static_cast<std::size_t>(-1))) assumed.insert(piece.word);
  return std::ranges::any_of(token_pieces(t[k]), [&](const std::string& piece) {
    const std::string w = fold_word(piece);
    return s.subject.index.postings.contains(w) && !assumed.contains(w) && !(is_stop_word(w) || num::starts_with_number_word(w) || says_nothing_of_any_quantity(s, w) ||
             end_condition(words.ends, w) != 0 || words.ends.nouns.contains(w) || words.ends.described_members.contains(w) ||
             words.points.generic.contains(w) ||
             words.points.sides.contains(w) || words.points.heads.contains(w) ||
             word_not_of_document(s.subject.index, s.subject.procedure, tokenize(w), {0, 1}) == std::nullopt);
  });
}

}  // namespace

void check_statements_unread(FitState& s) {
  const std::vector<Token>& t = s.subject.tokens;
  std::size_t next = 0;
  for (std::size_t end = 0; end <= t.size(); ++end) {
    if (end < t.size() && !is_sentence_end(t[end])) continue;
    const std::size_t first = std::exchange(next, end + 1);
    if (first >= end || s.subject.phrases.in_asking_sentence(first) ||
        std::any_of(t.begin() + static_cast<std::ptrdiff_t>(first), t.begin() + static_cast<std::ptrdiff_t>(end),
                    [](const Token& k) { return k.kind != TokenKind::Word; }))
      continue;
    // a statement that names a quantity is gated with that quantity's value (check_values_for_other_conditions)
    WordSet named;
    for (const WordPiece& piece : word_pieces(t, first, end)) named.insert(piece.word);
    if (std::ranges::any_of(s.subject.procedure.inputs, [&](const InputSpec& in) { return head_named(s, in, named); }))
      continue;
    // a capability of several parts ("segment lengths", "pairs of faces") reads counts of them by its inputs
    const bool takes_parts = std::ranges::any_of(s.subject.procedure.inputs, [](const InputSpec& in) {
      return in.type != "number" && in.type != "choice";
    });
    for (std::size_t k = first; k < end; ++k) {
      // "The mass hangs from two such springs": a count of parts the capability's inputs do not take
      const bool counts = !takes_parts && count_word_value(t[k].lower) >= 2 &&
                          t[k].lower != BOTH_WORDS.front();  // "both ends" holds
      if (!counts && !says_what_no_text_does(s, k)) continue;
      s.reading.problems.push_back("the question says '" + text_of(t, first, end) + "', and '" + t[k].text +
                                   "' is no word of this capability");
      return;
    }
  }
}

}  // namespace mk::ask
