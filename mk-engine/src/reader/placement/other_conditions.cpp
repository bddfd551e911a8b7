// Values given for another case than the question's own, which are not used: the input is still
// needed, and the reading quotes them.
// - "nut factor 0.18 measured with oiled threads ...; ours are dry", "E = 200 GPa for steel, but the
//   shaft is aluminium": a value for conditions named right after it, which the question then sets
//   apart with a word of contrast.
// - "rated for speeds up to 30 m/s", "at most 40 MPa": a bound, of an input that is no bound itself.
#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "words/reader_english.h"
#include "placement/counted_parts.h"
#include "placement/fit_stage.h"
#include "tokens/text_readers.h"
#include "util/find.h"
#include "words/reader_words.h"
#include "words/words.h"

namespace mk::ask {
namespace {

// The words that open what a value is given for: "for", a word of how it was found ("measured"), or of
// the line it is taken about ("about").
bool opens_conditions(const FitState& s, const Token& t) {
  if (t.kind != TokenKind::Word) return false;
  const std::vector<std::string>& found = s.subject.index.value_terms.forms.fillers;
  // "I = 6e-6 m^4 about the weak axis, but the load bends it about the strong one": the line it is taken about
  return t.lower == "for" || s.subject.index.words.plane.about.contains(t.lower) ||
         std::ranges::find(found, fold_word(t.lower)) != found.end();
}

bool ends_the_conditions(const Token& t) {
  if (t.kind == TokenKind::Word) return in_word_list(t.lower, CONTRAST_WORDS);
  return t.kind != TokenKind::Number;
}

// The conditions said right after the value at `value` and its unit ("measured with oiled threads",
// "is for lubricated threads"), as the tokens [first, end): words alone, up to the clause's end.
std::optional<std::pair<std::size_t, std::size_t>> conditions_after(const FitState& s, std::size_t value) {
  const std::vector<Token>& t = s.subject.tokens;
  std::size_t p = value + unit_or_percent_tokens_after(t, value) + 1;
  // "kd = 0.90 we have is for 300 degC"
  if (p + 1 < t.size() && in_word_list(t[p].lower, ASKING_PERSONS) && t[p + 1].kind == TokenKind::Word) p += 2;
  while (p < t.size() && t[p].kind == TokenKind::Word && in_word_list(t[p].lower, COPULAS)) ++p;
  if (p >= t.size() || !opens_conditions(s, t[p])) return std::nullopt;
  const std::size_t first = p;
  while (p < t.size() && (t[p].kind == TokenKind::Number || (t[p].kind == TokenKind::Word && !ends_the_conditions(t[p])))) ++p;
  if (p == first + 1 || (p < t.size() && !ends_the_conditions(t[p]))) return std::nullopt;  // "for" alone
  return std::pair{first, p};
}

// The clause after the conditions that opens with a word of contrast ("but we assemble them dry",
// "ours are dry"), in the same sentence or the next, as its text; empty when there is none.
std::string contrast_after(const std::vector<Token>& t, std::size_t from) {
  std::size_t sentences = 0;
  for (std::size_t p = from; p < t.size(); ++p) {
    if (is_sentence_end(t[p]) && ++sentences > 1) break;
    if (t[p].kind != TokenKind::Word || !in_word_list(t[p].lower, CONTRAST_WORDS)) continue;
    std::size_t end = p + 1;
    while (end < t.size() && !is_sentence_end(t[end]) && t[end].text != "," && t[end].text != ";") ++end;
    // "..., but what torque gives ...?": a clause that asks sets nothing apart
    for (std::size_t k = p + 1; k < end; ++k)
      if (question_verb_at(t, k)) return {};
    return text_of(t, p, end);
  }
  return {};
}

// "rated for speeds up to 30 m/s": the words right before the value make it a bound, as the tokens
// [first, value); none for other values.
std::optional<std::size_t> bound_before(const FitState& s, std::size_t value) {
  const std::vector<Token>& t = s.subject.tokens;
  if (value < 2) return std::nullopt;
  for (const auto& lead : BOUND_LEADS)
    if (t[value - 2].lower == lead[0] && t[value - 1].lower == lead[1])
      return value >= 3 && t[value - 3].lower == "no" ? value - 3 : value - 2;  // "no more than"
  // "speeds up to 30 m/s", not "a load that varies up to 9 kN/m" or "from 100 MPa up to 300 MPa"
  if (value < 3 || t[value - 2].lower != "up" || t[value - 1].lower != "to" || !is_plural_noun(t[value - 3]))
    return std::nullopt;
  const std::string before = fold_word(bare_lower(t[value - 3]));
  const std::vector<std::string>& varying = s.subject.index.value_terms.extremes.cycling;
  if (std::ranges::find(varying, before) != varying.end() || std::ranges::find(varying, t[value - 3].lower) != varying.end())
    return std::nullopt;
  return value - 2;
  return std::nullopt;
}

// Whether the input's meaning makes it a bound itself ("allowable tight-side tension").
bool is_a_bound(const FitState& s, const InputSpec& in) {
  const ModelWords& words = s.subject.index.words;
  const std::vector<std::string>& maximum = s.subject.index.value_terms.extremes.maximum;
  return std::ranges::any_of(s.subject.texts.of(s.subject.procedure, in).meaning_words, [&](const std::string& w) {
    return words.asked.other_quantities.contains(w) || std::ranges::find(maximum, w) != maximum.end();
  });
}

}  // namespace

void check_values_for_other_conditions(FitState& s) {
  const std::vector<Token>& t = s.subject.tokens;
  std::vector<std::string> refused;
  for (const auto& [value, symbol] : s.placement.placed_in_written_order()) {
    if (value >= t.size() || !s.placement.placed.contains(symbol)) continue;
    if (const auto bound = bound_before(s, value)) {
      const InputSpec* in = find_by(s.subject.procedure.inputs, &InputSpec::symbol, symbol);
      if (in && !is_a_bound(s, *in)) {
        const std::size_t written_end = value + unit_or_percent_tokens_after(t, value) + 1;
        s.reading.problems.push_back("the question gives '" + text_of(t, *bound, written_end) + "', a bound, not the " +
                                     meaning_without_default(in->meaning) + " " + symbol);
        refused.push_back(symbol);
        continue;
      }
    }
    const auto conditions = conditions_after(s, value);
    if (!conditions) continue;
    const std::string contrast = contrast_after(t, conditions->second);
    if (contrast.empty()) continue;
    const std::size_t written_end = value + unit_or_percent_tokens_after(t, value) + 1;
    s.reading.problems.push_back("the question gives " + symbol + " = " + text_of(t, value, written_end) + " '" +
                                 text_of(t, conditions->first, conditions->second) + "' and then says '" + contrast +
                                 "': a value given for other conditions than the question's is not used");
    refused.push_back(symbol);
  }
  for (const std::string& symbol : refused) s.placement.refuse(symbol);
}

}  // namespace mk::ask
