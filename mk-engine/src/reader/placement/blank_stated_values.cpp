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
#include "util/find.h"
#include "words/reader_words.h"
#include "words/words.h"

namespace mk::ask {
namespace {

// A token that stands for a value in the question as words.
Token blank_number() { return Token{"", "", std::numeric_limits<double>::quiet_NaN(), true, TokenKind::Number}; }

// The noun by which the model names a load of one force ("load"), or empty.
std::string force_noun(const FitState& s) {
  for (const auto& [kind, nouns] : s.subject.index.words.asked.kind_nouns)
    if (const Dimension* dim = measured_dimension(s.subject.model, kind);
        dim && *dim == kForceDimension && !nouns.empty())
      return nouns.front();
  return {};
}

// Whether the question gives a force right before the noun at `noun` ("the 5 kN block").
bool force_before(const std::vector<Token>& t, const std::string& noun) {
  for (std::size_t v = 0; v < t.size(); ++v) {
    if (t[v].kind != TokenKind::Number) continue;
    const auto unit = read_unit_after(t, v);
    const std::size_t after = v + (unit ? unit->tokens : 0) + 1;
    if (unit && unit->unit.dim == kForceDimension && after < t.size() && t[after].kind == TokenKind::Word &&
        fold_word(bare_lower(t[after])) == noun)
      return true;
  }
  return false;
}

// "the 5 kN block hangs 0.8 m in from the free end ... Deflection under the block?": the noun the
// question gives a force to, asked under, is the load's place, and the asked words name it so.
void name_the_load_asked_under(FitState& s) {
  std::vector<Token>& asked = s.asked.words;
  for (std::size_t k = 0; k + 1 < asked.size(); ++k) {
    if (asked[k].kind != TokenKind::Word || !in_word_list(asked[k].lower, UNDER_WORDS)) continue;
    const std::size_t noun = in_word_list(asked[k + 1].lower, ARTICLE_WORDS) ? k + 2 : k + 1;
    if (noun >= asked.size() || asked[noun].kind != TokenKind::Word) continue;
    if (!force_before(s.subject.tokens, fold_word(bare_lower(asked[noun])))) continue;
    const std::string load = force_noun(s);
    if (load.empty()) return;
    asked[noun].text = asked[noun].lower = load;
  }
}

// "Hoop stress at r = 110 mm?": the symbol of the input a value is written against, right after "at",
// says where the result is asked ("hoop stress at r"), and stays among the asked words.
void keep_symbol_asked_at(FitState& s) {
  const std::vector<Token>& t = s.subject.tokens;
  for (std::size_t k = 1; k + 1 < t.size(); ++k)
    if (is_at(t[k - 1]) && t[k].kind == TokenKind::Word && t[k + 1].text == "=" &&
        find_by(s.subject.procedure.inputs, &InputSpec::symbol, t[k].text) != nullptr)
      s.asked.words[k] = t[k];
}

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
  name_the_load_asked_under(s);
  keep_symbol_asked_at(s);
}

}  // namespace mk::ask
