// A member in two parts given as a whole: "a shaft 1.2 m long fixed at both ends, with the torque
// 0.5 m from the right end" gives the part from end A as the whole less the part to end B; "40 mm
// in diameter throughout" is the diameter of each part.
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "num/number_text.h"
#include "phrases/measure_words.h"
#include "placement/fit_values.h"
#include "placement/segments.h"
#include "tokens/text_readers.h"
#include "words/reader_words.h"
#include "words/words.h"

namespace mk::ask {
namespace {

// The two inputs a measure of a member's parts is: "length of part 1", "length of part 2".
struct PartPair {
  const InputSpec* first = nullptr;
  const InputSpec* second = nullptr;
};

// Whether the input's meaning names one of the measure nouns.
bool measures_one_of(const InputSpec& in, const std::vector<ContextWord>& nouns) {
  const WordSet own = word_set(index_words(meaning_without_default(in.meaning)));
  for (const ContextWord& w : nouns)
    if (own.contains(w.word)) return true;
  return false;
}

// The one pair of numeric inputs, of part 1 and of part 2, that the measure nouns name and a value
// of `dimension` fits.
std::optional<PartPair> parts_measured(const FitState& s, const std::vector<ContextWord>& nouns,
                                       const Dimension& dimension) {
  PartPair pair;
  for (const InputSpec& in : s.subject.procedure.inputs) {
    const int part = s.placement.input_segments[input_index(s, in)];
    const Dimension* dim = dimension_of(s, in);
    if (part == 0 || !is_number_input(in) || !dim || !(*dim == dimension) || !measures_one_of(in, nouns)) continue;
    const InputSpec*& slot = part == 1 ? pair.first : pair.second;
    if (slot) return std::nullopt;
    slot = &in;
  }
  if (!pair.first || !pair.second) return std::nullopt;
  return pair;
}

// The clause of the value: between the marks that end one.
std::pair<std::size_t, std::size_t> value_clause(const std::vector<Token>& t, std::size_t at) {
  std::size_t first = at, last = at;
  while (first > 0 && !ends_value_words(t[first - 1])) --first;
  while (last + 1 < t.size() && !ends_value_words(t[last + 1])) ++last;
  return {first, last};
}

// "40 mm in diameter throughout", "the same 40 mm diameter for both parts": the value's clause
// says it holds along the whole member.
bool said_throughout(const FitState& s, std::size_t value) {
  const auto& t = s.subject.tokens;
  const auto [first, last] = value_clause(t, value);
  for (std::size_t p = first; p <= last; ++p) {
    if (t[p].kind != TokenKind::Word) continue;
    if (t[p].lower == "throughout") return true;
    if (p + 1 <= last && (t[p].lower == "both" || t[p].lower == "each") &&
        s.subject.index.words.segments.nouns.contains(fold_word(bare_lower(t[p + 1]))))
      return true;
  }
  return false;
}

// "parts 300 and 200 mm long": a value listed with others, or in a clause that names the parts,
// is a part's.
bool speaks_of_parts(const FitState& s, std::size_t value) {
  const auto& t = s.subject.tokens;
  if (value >= 2 && (t[value - 1].lower == "and" || t[value - 1].text == ",") && t[value - 2].kind == TokenKind::Number)
    return true;
  const auto [first, last] = value_clause(t, value);
  for (std::size_t p = first; p <= last; ++p)
    if (t[p].kind == TokenKind::Word && s.subject.index.words.segments.nouns.contains(fold_word(bare_lower(t[p]))))
      return true;
  return false;
}

std::string value_text(const FitState& s, std::size_t r, const UnitReading& unit) {
  return s.subject.tokens[r].text + " " + unit.text;
}

// "a 1.2 m shaft" of a member in two parts: a size of the whole member, its length or its one
// diameter, which the words do not say; no part's input takes it.
bool sizes_the_member(FitState& s, std::size_t r, const UnitReading& unit) {
  const std::size_t noun = r + unit.tokens + 1;
  if (noun >= s.subject.tokens.size() || s.subject.tokens[noun].kind != TokenKind::Word) return false;
  const std::string word = fold_word(bare_lower(s.subject.tokens[noun]));
  const auto& sized = s.subject.index.value_terms.part_sizes;
  if (std::none_of(sized.begin(), sized.end(), [&](const PartSizes& p) { return has_folded(p.nouns, word); }))
    return false;
  bool in_parts = false;
  for (int part : s.placement.input_segments) in_parts = in_parts || part != 0;
  if (!in_parts) return false;
  for (std::size_t k = r; k <= r + unit.tokens; ++k) s.placement.used[k] = true;
  ++s.reading.unread;
  s.reading.unplaced.push_back({value_text(s, r, unit), {}});
  return true;
}

}  // namespace

void read_values_of_both_parts(FitState& s) {
  const std::vector<int>& scopes = question_segment_scopes(s);
  for (std::size_t r = 0; r < s.subject.tokens.size(); ++r) {
    if (s.subject.tokens[r].kind != TokenKind::Number || s.placement.used[r] || scopes[r] != 0) continue;
    const auto unit = read_unit_after(s.subject.tokens, r);
    if (!unit) continue;
    std::vector<ContextWord> own = measure_words_of(s, r, unit->tokens);
    if (sizes_the_member(s, r, *unit)) continue;
    const auto pair = parts_measured(s, own, unit->unit.dim);
    if (!pair || s.placement.placed.contains(pair->first->symbol) || s.placement.placed.contains(pair->second->symbol))
      continue;
    if (said_throughout(s, r)) {
      const std::string v = value_text(s, r, *unit);
      place(s, *pair->first, InputValue::text(v), r);
      place(s, *pair->second, InputValue::text(v), r);
      s.reading.notes.push_back(pair->first->symbol + " = " + pair->second->symbol + " = " + v +
                                ": the question gives one value for both parts");
      for (std::size_t k = r; k <= r + unit->tokens; ++k) s.placement.used[k] = true;
      continue;
    }
    // "a shaft 1.2 m long", "total length 1 m": the whole of a length the parts add up to
    bool along = false;
    for (const ContextWord& w : own) along = along || s.subject.index.words.points.span_nouns.contains(w.word);
    if (!along || speaks_of_parts(s, r)) continue;
    if (s.placement.whole_of_parts) return;  // two wholes: neither is read as one
    s.placement.whole_of_parts = r;
    for (std::size_t k = r; k <= r + unit->tokens; ++k) s.placement.used[k] = true;
  }
}

void split_whole_of_parts(FitState& s) {
  if (!s.placement.whole_of_parts) return;
  const std::size_t r = *s.placement.whole_of_parts;
  const auto unit = read_unit_after(s.subject.tokens, r);
  const auto pair = parts_measured(s, measure_words_of(s, r, unit->tokens), unit->unit.dim);
  const std::string whole = value_text(s, r, *unit);
  const auto first = s.placement.placed.find(pair->first->symbol),
             second = s.placement.placed.find(pair->second->symbol);
  const bool has_first = first != s.placement.placed.end(), has_second = second != s.placement.placed.end();
  if (has_first == has_second) {
    // both parts read, or neither: the whole is a value this reading places nowhere
    ++s.reading.unread;
    s.reading.unplaced.push_back({whole, {}});
    return;
  }
  const InputSpec& known = has_first ? *pair->first : *pair->second;
  const InputSpec& other = has_first ? *pair->second : *pair->first;
  const auto part = written_quantity(has_first ? first->second : second->second);
  const double total = s.subject.tokens[r].number * unit->unit.scale;
  if (!part || !(part->si() < total)) {
    s.reading.problems.push_back("the question gives the whole " + whole + ", which is not longer than " +
                                 known.symbol);
    return;
  }
  const std::string rest = num::format_significant((total - part->si()) / unit->unit.scale, 12) + " " + unit->text;
  s.reading.notes.push_back(other.symbol + " = " + whole + " - " + part->with(part->si()) + " = " + rest +
                            ": the question gives the whole " + whole);
  place(s, other, InputValue::text(rest), r);
}

}  // namespace mk::ask
