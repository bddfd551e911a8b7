// "a radial load of 5 kN together with a thrust load of 2 kN" of a bearing's equivalent radial load,
// "2.5 MPa inside, in a chamber at 0.5 MPa" of a vessel's gauge pressure: an input the model's words
// name as made up of several values of its kind ("equivalent", "gauge") is not the one value placed
// on it, whose own words do not say so, while another value of its kind stands in the question
// unplaced. The reader does not combine them: the input is still needed. So is any input given one
// load while the question adds another of its kind to it ("500 N*m at the free end and a further
// 300 N*m at the shoulder").
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "placement/fit_stage.h"
#include "words/reader_english.h"
#include "tokens/text_readers.h"
#include "units/unit.h"
#include "util/find.h"
#include "words/reader_words.h"
#include "words/words.h"

namespace mk::ask {
namespace {

bool names_a_combination(const FitState& s, const std::vector<std::string>& words) {
  const WordSet& combined = s.subject.index.words.combined_meanings;
  return std::ranges::any_of(words, [&](const std::string& w) { return combined.contains(w); });
}

// A stated value of the dimension no reader took, as written; empty when there is none.
std::string unplaced_value_of(const FitState& s, const Dimension& dim) {
  const std::vector<Token>& t = s.subject.tokens;
  for (std::size_t v = 0; v < t.size(); ++v) {
    if (t[v].kind != TokenKind::Number || s.placement.took_number_at(v)) continue;
    const auto unit = read_unit_after(t, v);
    if (unit && unit->unit.dim == dim) return t[v].text + " " + unit->text;
  }
  return {};
}

// A stated value of the dimension no reader took, said with a word that adds it to the value at
// `value`, the nearest of its dimension before it ("500 N*m at the free end and a further 300 N*m"),
// as written; empty when there is none.
std::string added_value_of(const FitState& s, std::size_t value, const Dimension& dim) {
  const std::vector<Token>& t = s.subject.tokens;
  const auto of_dim = [&](std::size_t v) {
    const auto unit = t[v].kind == TokenKind::Number ? read_unit_after(t, v) : std::nullopt;
    return unit && unit->unit.dim == dim;
  };
  for (std::size_t v = value + 1; v < t.size(); ++v) {
    if (!of_dim(v)) continue;
    if (s.placement.took_number_at(v) || !in_word_list(t[v - 1].lower, ADDED_VALUE_WORDS)) return {};
    return t[v - 1].text + " " + value_as_written(t, v);
  }
  return {};
}

}  // namespace

void check_combined_inputs(FitState& s) {
  for (const auto& [value, symbol] : s.placement.placed_in_written_order()) {
    const InputSpec* in = find_by(s.subject.procedure.inputs, &InputSpec::symbol, symbol);
    if (!in || value >= s.subject.tokens.size() || s.subject.tokens[value].kind != TokenKind::Number) continue;
    const Dimension* dim = dimension_of(s, *in);
    if (!dim || is_dimensionless(*dim)) continue;
    // a load added to a load; a length said "further" runs on past another point
    const bool a_load = *dim == kForceDimension || *dim == kMomentDimension || *dim == kPressureDimension ||
                        *dim == kForcePerLengthDimension;
    if (const std::string added = a_load ? added_value_of(s, value, *dim) : std::string(); !added.empty()) {
      s.reading.problems.push_back("the question gives " + value_as_written(s.subject.tokens, value) + " and '" + added +
                                   "', and " + symbol + " (the " + meaning_without_default(in->meaning) +
                                   ") is not read as made up of them");
      s.placement.refuse(symbol);
      continue;
    }
    if (!names_a_combination(s, s.subject.texts.of(s.subject.procedure, *in).meaning_words)) continue;
    std::vector<std::string> own;
    for (const WordPiece& piece : s.subject.phrases.of(value).own) own.push_back(piece.word);
    if (names_a_combination(s, own)) continue;
    const std::string other = unplaced_value_of(s, *dim);
    if (other.empty()) continue;
    s.reading.problems.push_back("the question gives " + value_as_written(s.subject.tokens, value) + " and also " + other +
                                 ", and " + symbol + " (the " + meaning_without_default(in->meaning) +
                                 ") is not read as made up of them");
    s.placement.refuse(symbol);
  }
}

}  // namespace mk::ask
