// The question as words: every stated value, with its symbol, "=" and unit, turned into a blank
// number, so that no part of a value is read as a word of what is asked.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>
#include <vector>

#include "words/reader_english.h"
#include "asked/wanted_unit.h"
#include "num/constants.h"
#include "num/number_text.h"
#include "num/saturate.h"
#include "phrases/measure_words.h"
#include "placement/context_words.h"
#include "placement/counted_parts.h"
#include "placement/fit_values.h"
#include "placement/free_numbers.h"
#include "placement/load_kinds.h"
#include "placement/member_ends.h"
#include "placement/positions.h"
#include "placement/run_units.h"
#include "placement/segments.h"
#include "placement/tube_wall.h"
#include "placement/value_gate.h"
#include "text/ascii.h"
#include "text/utf8.h"
#include "tokens/text_readers.h"
#include "words/reader_words.h"
#include "words/words.h"

namespace mk::ask {
namespace {

// A token that stands for a value in the question as words.
Token blank_number() { return Token{"", "", std::numeric_limits<double>::quiet_NaN(), true, TokenKind::Number}; }
}  // namespace


void blank_stated_values(FitState& s) {
  const auto& t = s.subject.tokens;
  s.asked.words = t;
  for (std::size_t r = 0; r < t.size(); ++r) {
    if (s.placement.used[r]) s.asked.words[r] = blank_number();
    if (t[r].kind != TokenKind::Number) continue;
    std::size_t span = 0;
    if (r + 1 < t.size() && t[r + 1].text == "%")
      span = 1;
    else if (const auto u = read_unit_after(t, r))
      span = u->tokens;
    for (std::size_t k = r + 1; k <= r + span; ++k) s.asked.words[k] = blank_number();
  }
  // "(give answer in microstrain)": the words of a remark on the unit wanted ask for nothing
  if (const auto remark = unit_remark_at_end(s.asked.words))
    for (std::size_t k = remark->open + 1; k < remark->unit_at; ++k) blank_as_comma(s.asked.words[k]);
}

}  // namespace mk::ask
