// Parts each given by their measures: "one part 300 mm long and 50 mm in diameter, the other 200 mm
// long and 40 mm in diameter", "segments 400 mm long x 60 mm diameter and 300 mm long x 45 mm
// diameter". Each measure is a list input of its own ("segment lengths", "segment diameters"): the
// numbers a measure word names go to its list, in the order the question gives the parts.
#include <optional>
#include <string>
#include <vector>

#include "phrases/measure_words.h"
#include "phrases/value_phrases.h"
#include "placement/context_words.h"
#include "placement/counted_parts.h"
#include "placement/fit_values.h"
#include "tokens/text_readers.h"
#include "words/reader_words.h"
#include "words/words.h"

namespace mk::ask {
namespace {

struct MeasuredList {
  const InputSpec* input;
  std::string noun;  // the measure its entries are: "length", "diameter"
  std::vector<std::size_t> numbers;
};

// The one measure noun of a list input's meaning ("segment diameters in mm": diameter), or none.
std::string list_measure(const MeasureWords& measures, const InputSpec& in) {
  std::string found;
  for (const std::string& w : index_words(meaning_without_default(in.meaning))) {
    if (!is_measure_noun(measures, w) || measures.counts.contains(w) || w == found) continue;
    if (!found.empty()) return {};
    found = w;
  }
  return found;
}

}  // namespace

std::vector<ContextWord> measure_words_of(const FitState& s, std::size_t value, std::size_t span) {
  const auto& t = s.subject.tokens;
  std::vector<ContextWord> words;
  std::size_t p = value + span + 1;
  if (p < t.size() && t[p].kind == TokenKind::Word && t[p].lower == "in") ++p;
  if (p < t.size() && t[p].kind == TokenKind::Word) words.push_back({fold_word(bare_lower(t[p])), 1.0f});
  std::size_t q = value;
  while (q > 0 && (t[q - 1].text == "=" || t[q - 1].text == ":" ||
                   (t[q - 1].kind == TokenKind::Word && in_word_list(t[q - 1].lower, ARTICLE_WORDS))))
    --q;
  if (q > 0 && t[q - 1].kind == TokenKind::Word) words.push_back({fold_word(bare_lower(t[q - 1])), 1.0f});
  add_measure_nouns(s.subject.index.words.measures, words);
  return words;
}

namespace {

// The lists whose measure the number's own words name; the number joins it when that is one list.
void sort_number(const FitState& s, std::size_t r, std::vector<MeasuredList>& lists) {
  const auto unit = read_unit_after(s.subject.tokens, r);
  if (!unit) return;
  const std::vector<ContextWord> words = measure_words_of(s, r, unit->tokens);
  MeasuredList* named = nullptr;
  for (MeasuredList& list : lists)
    for (const ContextWord& w : words)
      if (w.word == list.noun && named != &list) {
        if (named) return;
        named = &list;
      }
  if (named && in_list_unit(*named->input, s.subject.tokens[r].number, unit)) named->numbers.push_back(r);
}

}  // namespace

void read_segment_lists(FitState& s) {
  std::vector<MeasuredList> lists;
  for (const InputSpec* in : free_list_inputs(s.subject.procedure.inputs, s.placement.placed)) {
    if (in->type != "vector") continue;
    std::string noun = list_measure(s.subject.index.words.measures, *in);
    if (noun.empty()) continue;
    for (const MeasuredList& other : lists)
      if (other.noun == noun) return;  // two lists of one measure: which is which is not for the words
    lists.push_back({in, std::move(noun), {}});
  }
  if (lists.size() < 2) return;
  for (std::size_t r = 0; r < s.subject.tokens.size(); ++r)
    if (is_stated_number(s.subject.tokens, r) && !s.placement.used[r])
      sort_number(s, r, lists);
  const std::size_t parts = lists.front().numbers.size();
  if (parts < 2) return;
  for (const MeasuredList& list : lists)
    if (list.numbers.size() != parts) return;
  for (const MeasuredList& list : lists) {
    json::Array entries;
    for (std::size_t r : list.numbers) {
      const auto unit = read_unit_after(s.subject.tokens, r);
      entries.push_back(json::Value::real(*in_list_unit(*list.input, s.subject.tokens[r].number, unit)));
      for (std::size_t k = r; k <= r + unit->tokens; ++k) s.placement.used[k] = true;
    }
    place(s, *list.input, InputValue::json(json::Value::array(std::move(entries))), list.numbers.front());
  }
}

}  // namespace mk::ask
