// "pitch 8 mm, double start": the lead of a thread of several starts is not the pitch the question
// gives.
#include <algorithm>
#include <array>

#include "words/reader_english.h"
#include "asked/asked_output.h"
#include "asked/asked_words.h"
#include "asked/directions.h"
#include "asked/wanted_unit.h"
#include "placement/fit_stage.h"
#include "placement/member_ends.h"
#include "placement/positions.h"
#include "text/utf8.h"
#include "units/unit.h"
#include "util/find.h"
#include "util/join.h"
#include "words/reader_words.h"
#include "words/words.h"

namespace mk::ask {
namespace {


// How many words before a value its name may stand ("a lead of 16 mm").
constexpr std::size_t kNamedWithin = 3;

// "double start", "two-start", "3 starts": the words that give a thread more than one start, as
// the tokens [first, last].
struct StartsSaid {
  std::string text;
  std::size_t first, last;
};
std::optional<StartsSaid> many_starts_said(const ThreadStartWords& words, const std::vector<Token>& t) {
  for (std::size_t i = 0; i < t.size(); ++i) {
    if (t[i].kind != TokenKind::Word) continue;
    const std::string lower = bare_lower(t[i]);
    if (const std::size_t dash = lower.find('-');
        dash != std::string::npos && words.starts.contains(lower.substr(dash + 1)) && words.many.contains(lower.substr(0, dash)))
      return StartsSaid{t[i].text, i, i};
    if (i == 0 || !words.starts.contains(lower)) continue;
    const Token& count = t[i - 1];
    if ((count.kind == TokenKind::Number && count.number > 1.0) ||
        (count.kind == TokenKind::Word && words.many.contains(bare_lower(count))))
      return StartsSaid{count.text + " " + t[i].text, i - 1, i};
  }
  return std::nullopt;
}

// Whether the value at `at` is written against the input's symbol ("l = 16 mm") or after its name
// ("a lead of 16 mm").
bool value_named(const FitState& s, std::size_t at, const InputSpec& in, const std::string& name) {
  if (at >= 2 && s.subject.tokens[at - 2].text == in.symbol) return true;
  for (std::size_t back = 1; back <= kNamedWithin && back <= at; ++back) {
    const Token& t = s.subject.tokens[at - back];
    if (t.kind != TokenKind::Word) break;
    if (fold_word(bare_lower(t)) == name) return true;
  }
  return false;
}
}  // namespace


void check_thread_starts(FitState& s) {
  const ThreadStartWords& words = s.subject.index.words.thread_starts;
  const InputSpec* lead = nullptr;
  for (const InputSpec& in : s.subject.procedure.inputs)
    if (!words.lead.empty() && meaning_without_default(in.meaning) == words.lead) lead = &in;
  if (!lead) return;
  const std::optional<StartsSaid> said = many_starts_said(words, s.subject.tokens);
  if (!said) return;
  // the lead given as such already counts the starts, which then say nothing more
  if (const auto at = s.placement.value_at.find(lead->symbol);
      at != s.placement.value_at.end() && value_named(s, at->second, *lead, words.lead)) {
    for (std::size_t k = said->first; k <= said->last; ++k) s.placement.used[k] = true;
    return;
  }
  s.placement.placed.erase(lead->symbol);
  s.placement.refused.insert(lead->symbol);
  s.reading.problems.push_back("the question says '" + said->text + "': the " + words.lead +
                               " is the pitch times the number of starts, which this reader does not read");
}

}  // namespace mk::ask
