// "ea = 600e-6" of a strain its capability takes in microstrain: an input whose meaning names last
// the word its numbers are measured in ("strain of gauge a, microstrain"), given a plain number
// whose size is below one. Such a number is the quantity itself, not a count of that word, and
// this reader does not convert it: the input is still needed, and the reading says why.
#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "placement/fit_stage.h"
#include "tokens/text_readers.h"
#include "units/unit.h"
#include "util/find.h"
#include "words/reader_words.h"
#include "words/words.h"

namespace mk::ask {
namespace {

// The word an input's numbers are measured in, named last in its meaning (`meaning`, tokenized)
// after a comma and read as no unit of a dimension: "microstrain". Empty for any other input.
std::string unit_word_of(const InputSpec& in, const std::vector<Token>& meaning) {
  const std::size_t n = meaning.size();
  if (in.type != "number" || n < 3 || meaning[n - 2].text != "," || meaning[n - 1].kind != TokenKind::Word) return {};
  if (parse_unit(meaning[n - 1].text).ok()) return {};
  return meaning[n - 1].lower;
}

}  // namespace

void check_values_in_unit_words(FitState& s) {
  const std::vector<Token>& t = s.subject.tokens;
  for (const auto& [value, symbol] : s.placement.placed_in_written_order()) {
    const InputSpec* in = find_by(s.subject.procedure.inputs, &InputSpec::symbol, symbol);
    if (!in || value >= t.size() || t[value].kind != TokenKind::Number) continue;
    const std::string word = unit_word_of(*in, s.subject.texts.of(s.subject.procedure, *in).written);
    const double x = t[value].number;
    if (word.empty() || !(std::fabs(x) > 0.0 && std::fabs(x) < 1.0)) continue;
    if (value + 1 < t.size() && fold_word(bare_lower(t[value + 1])) == fold_word(word)) continue;
    s.reading.problems.push_back(symbol + " is given in " + word + ", and the question writes " + t[value].text +
                                 " with no unit: a number that small is the quantity itself, which this reader does "
                                 "not convert to " + word);
    s.placement.refuse(symbol);
  }
}

}  // namespace mk::ask
