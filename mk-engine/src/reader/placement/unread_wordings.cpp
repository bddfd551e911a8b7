// "16 coils in total, two of them inactive", "breakaway torque 1.5 kN*m": a value written right
// beside a wording no reading reads is said with that wording, so what the value is stays unread.
// Its input is still needed: the form does not offer the value as if it had been read.
#include <string>
#include <utility>
#include <vector>

#include "phrases/phrase_words.h"
#include "placement/fit_stage.h"
#include "tokens/text_readers.h"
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

}  // namespace mk::ask
