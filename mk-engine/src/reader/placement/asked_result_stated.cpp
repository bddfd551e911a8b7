// "A fitter pulls 250 N on a spanner to tighten an M12 bolt. Resulting preload?" of a capability that
// takes its preload or gives it: a question does not state the result it asks for, so a value placed
// on an input that is an asked result is some other quantity. It is not used, and the input stays
// unread.
#include <algorithm>
#include <string>

#include "placement/fit_stage.h"
#include "text/utf8.h"
#include "tokens/text_readers.h"

namespace mk::ask {

void check_asked_result_stated(FitState& s) {
  for (const InputSpec& in : s.subject.procedure.inputs) {
    const bool asked =
        s.reading.target == in.symbol || std::ranges::find(s.asked.outputs, in.symbol) != s.asked.outputs.end();
    const auto at = s.placement.value_at.find(in.symbol);
    if (!asked || at == s.placement.value_at.end() || !s.placement.placed.contains(in.symbol)) continue;
    const std::size_t value = at->second;
    if (value >= s.subject.tokens.size() || s.subject.tokens[value].kind != TokenKind::Number) continue;
    const std::string meaning(text::trim(meaning_without_remarks(in.meaning)));
    s.reading.problems.push_back("the question asks for " + in.symbol + " (the " + meaning + "), so " +
                                 value_as_written(s.subject.tokens, value) + " is not read as " + in.symbol);
    s.placement.placed.erase(in.symbol);
    s.placement.used[value] = false;
  }
}

}  // namespace mk::ask
