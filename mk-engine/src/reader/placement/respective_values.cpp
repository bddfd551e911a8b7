// "Gear and pinion have 45 and 18 teeth": two values written after two nouns go to those nouns' inputs
// in that order.
#include <algorithm>
#include <optional>

#include "num/number_text.h"
#include "pack/model.h"
#include "placement/counted_parts.h"
#include "placement/directed_values.h"
#include "placement/fit_values.h"
#include "placement/load_kinds.h"
#include "placement/positions.h"
#include "placement/segments.h"
#include "placement/signed_values.h"
#include "placement/tube_wall.h"
#include "placement/turning_points.h"
#include "placement/turning_senses.h"
#include "tokens/spelled_values.h"
#include "tokens/text_readers.h"
#include "words/reader_words.h"
#include "words/words.h"

namespace mk::ask {
namespace {


// The nouns of values given in order ("gear and pinion have 45 and 18 teeth") stand at most this
// many words before the first value.
constexpr std::size_t kRespectiveWords = 6;

// Whether the folded word is one of the input's meaning words and none of the other's.
bool names_only(const InputSpec& in, const InputSpec& other, const std::string& word) {
  const auto holds = [&](const InputSpec& i) {
    const std::vector<std::string> words = index_words(meaning_without_remarks(i.meaning));
    return std::find(words.begin(), words.end(), word) != words.end();
  };
  return holds(in) && !holds(other);
}
}  // namespace

// "Gear and pinion have 45 and 18 teeth": two values written "A and B" after two nouns written
// "X and Y" go to X and Y in that order, whatever order the capability takes its inputs in.
void pair_respectively(FitState& s) {
  const auto& t = s.subject.tokens;
  for (const InputSpec& x : s.subject.procedure.inputs)
    for (const InputSpec& y : s.subject.procedure.inputs) {
      const auto ax = s.placement.value_at.find(x.symbol), ay = s.placement.value_at.find(y.symbol);
      if (&x == &y || ax == s.placement.value_at.end() || ay == s.placement.value_at.end()) continue;
      const std::size_t a = ax->second, b = ay->second;
      const std::size_t joint = a + 1 + unit_or_percent_tokens_after(t, a);  // "60 MPa and 150 MPa"
      if (!(a >= 4 && b == joint + 1 && t[joint].lower == "and")) continue;
      // the two nouns, joined by "and", within a few words before the first value
      for (std::size_t k = a; k-- > 0 && k + kRespectiveWords >= a;) {
        if (t[k].lower != "and" || k == 0 || k + 1 >= a) continue;
        std::size_t after = k + 1;  // "the gear and the pinion"
        if (after + 1 < a && in_word_list(t[after].lower, ARTICLE_WORDS)) ++after;
        const std::string first = fold_word(bare_lower(t[k - 1])), second = fold_word(bare_lower(t[after]));
        // one noun named is enough ("wheel and pinion": the pinion's is the second value)
        const bool swapped = names_only(y, x, first) || names_only(x, y, second);
        if (!swapped || names_only(x, y, first) || names_only(y, x, second)) break;
        std::swap(s.placement.placed.at(x.symbol), s.placement.placed.at(y.symbol));
        std::swap(ax->second, ay->second);
        s.reading.notes.push_back(y.symbol + " = " + t[a].text + " and " + x.symbol + " = " + t[b].text +
                                  ", in the order the question names the " + t[k - 1].lower + " and the " +
                                  t[after].lower);
        return;
      }
    }
}

}  // namespace mk::ask
