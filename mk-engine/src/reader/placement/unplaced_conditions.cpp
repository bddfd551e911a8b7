// Values said with another value no reader placed, in the same clause: what the value is said of is
// then not read, so it is not used and its input is still needed.
// - "tip load 4 kN (unfactored 2.7 kN)", "mu 0.3 (new lining; 0.25 when worn)": a remark in brackets
//   that gives the value for one case of two.
// - "a 6 kN load at its free end pulling downward at 60 deg to the horizontal": a load at an angle.
// - "Se 190 MPa for a 7.5 mm specimen", "wall 12 mm of which 2 mm is corrosion allowance": a value for
//   conditions another value sets.
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "phrases/phrase_words.h"
#include "phrases/value_terms.h"
#include "placement/fit_stage.h"
#include "tokens/text_readers.h"
#include "units/unit.h"
#include "util/find.h"
#include "words/reader_words.h"
#include "words/words.h"

namespace mk::ask {
namespace {

// The first stated number from the token `from` on that no reader took and that `wanted` takes, up to
// the first token `ends` closes the span at; none when there is none.
template <class Ends, class Wanted>
std::optional<std::size_t> unplaced_number_from(const FitState& s, std::size_t from, Ends ends, Wanted wanted) {
  const std::vector<Token>& t = s.subject.tokens;
  for (std::size_t k = from; k < t.size() && !ends(t[k]); ++k)
    if (t[k].kind == TokenKind::Number && !s.placement.took_number_at(k) && wanted(k)) return k;
  return std::nullopt;
}

bool any_number(std::size_t) { return true; }

}  // namespace

void check_values_with_unplaced_remarks(FitState& s) {
  const std::vector<Token>& t = s.subject.tokens;
  std::vector<std::string> refused;
  for (const auto& [symbol, value] : s.placement.value_at) {
    if (value >= t.size() || t[value].kind != TokenKind::Number) continue;
    const std::size_t after = value + unit_or_percent_tokens_after(t, value) + 1;
    if (after >= t.size() || !is_mark_token(t[after], "(")) continue;
    const auto closes = [](const Token& k) { return is_mark_token(k, ")"); };
    if (unplaced_number_from(s, after + 1, closes, any_number)) refused.push_back(symbol);
  }
  for (const std::string& symbol : refused) s.placement.refuse(symbol);
}

void check_loads_at_unplaced_angles(FitState& s) {
  const std::vector<Token>& t = s.subject.tokens;
  const auto closes_clause = [](const Token& k) { return is_sentence_end(k) || is_mark_token(k, ","); };
  std::vector<std::string> refused;
  for (const auto& [symbol, value] : s.placement.value_at) {
    const InputSpec* in = find_by(s.subject.procedure.inputs, &InputSpec::symbol, symbol);
    const Dimension* dim = in ? dimension_of(s, *in) : nullptr;
    if (value >= t.size() || t[value].kind != TokenKind::Number || !dim ||
        (*dim != kForceDimension && *dim != kForcePerLengthDimension))
      continue;
    // a capability that takes an angle reads the angles said of its own parts ("cables at 40 and 60 deg")
    const auto angle_it_does_not_take = [&](std::size_t k) {
      const auto unit = read_unit_after(t, k);
      return unit && unit->unit.turn != 0.0 && std::ranges::none_of(s.subject.procedure.inputs, [&](const InputSpec& other) {
               const Dimension* angle = dimension_of(s, other);
               return angle && *angle == unit->unit.dim;
             });
    };
    if (unplaced_number_from(s, value + 1, closes_clause, angle_it_does_not_take)) refused.push_back(symbol);
  }
  for (const std::string& symbol : refused) s.placement.refuse(symbol);
}

void check_values_with_unplaced_conditions(FitState& s) {
  const std::vector<Token>& t = s.subject.tokens;
  const auto closes_clause = [](const Token& k) {
    return is_sentence_end(k) || is_mark_token(k, ",") || is_mark_token(k, "(") || k.lower == "and";
  };
  std::vector<std::string> refused;
  for (const auto& [symbol, value] : s.placement.value_at) {
    if (value >= t.size() || t[value].kind != TokenKind::Number) continue;
    std::size_t after = value + unit_or_percent_tokens_after(t, value) + 1;
    // "2.2 m long of which 0.2 m is built into the wall", "3.2 m long overall, of which ...": past the
    // value's measure word and a word of a whole
    const auto measures_the_value = [&](const Token& w) {
      if (w.kind != TokenKind::Word) return false;
      const std::string word = fold_word(bare_lower(w));
      const std::vector<std::string>& whole = s.subject.index.value_terms.shared.whole;
      return s.subject.index.words.measures.nouns_of.contains(word) || std::ranges::find(whole, word) != whole.end();
    };
    for (int words = 0; words < 2 && after < t.size() && measures_the_value(t[after]); ++words) ++after;
    if (after < t.size() && is_mark_token(t[after], ",")) ++after;
    // "for a 7.5 mm specimen", "of which 2 mm is corrosion allowance": words that open the conditions
    const bool opens_conditions = after + 1 < t.size() && (t[after].lower == "for" ||
                                                           (t[after].lower == "of" && t[after + 1].lower == "which"));
    if (!opens_conditions) continue;
    if (unplaced_number_from(s, after, closes_clause, any_number)) refused.push_back(symbol);
  }
  for (const std::string& symbol : refused) s.placement.refuse(symbol);
}

}  // namespace mk::ask
