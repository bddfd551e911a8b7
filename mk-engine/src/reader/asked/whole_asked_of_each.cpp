// "four identical springs ... the stiffness of each spring", where the result asked is by its own
// meaning the whole of the parts: the answer would give the whole for one part, so the reading
// says so.
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "phrases/value_terms.h"
#include "placement/fit_stage.h"
#include "placement/shared_wholes.h"
#include "words/reader_words.h"
#include "words/words.h"

namespace mk::ask {

void check_whole_asked_of_each(FitState& s) {
  if (!s.reading.target || s.placement.shared_among_parts) return;
  const OutputSpec* out = find_output(s.subject.procedure, *s.reading.target);
  if (!out) return;
  const std::vector<std::string>& whole_words = s.subject.index.value_terms.shared.whole;
  const auto says_whole = [&](const std::vector<std::string>& words) {
    return std::any_of(words.begin(), words.end(), [&](const std::string& w) { return has_folded(whole_words, w); });
  };
  const auto asked = asked_part(s);
  if (!asked || takes_the_parts(s, asked->noun)) return;
  // "total stiffness of the mounts": a capability that takes the parts together gives its results
  // for all of them ("the force transmitted to each mount" is not one mount's). A force it gives is
  // the whole's whatever the question calls the parts ("each foot", "each isolator").
  const std::string counted = "the question asks for one of the parts it counts ('" +
                              text_of(s.subject.tokens, asked->first, asked->last + 1) + "'), but ";
  bool whole = says_whole(index_words(out->meaning));
  const InputSpec* together = nullptr;
  for (const InputSpec& in : s.subject.procedure.inputs) {
    const std::vector<std::string> words = index_words(in.meaning);
    if (!says_whole(words)) continue;
    whole = whole || std::find(words.begin(), words.end(), fold_word(asked->noun)) != words.end();
    // "total stiffness of the mounts" takes parts together; "total mass of the machine" is one thing's
    const std::string_view last_word = std::string_view(in.meaning).substr(in.meaning.rfind(' ') + 1);
    if (!together && last_word.size() > 2 && last_word.ends_with('s') && !last_word.ends_with("ss")) together = &in;
  }
  if (whole) {
    s.reading.problems.push_back(counted + out->symbol + " is the " + out->meaning + " of them all");
    return;
  }
  if (together && has_folded(s.subject.index.value_terms.shared.kinds, out->kind))
    s.reading.problems.push_back(counted + "the capability takes them together (" + together->symbol + " is the " +
                                 together->meaning + "): its " + out->symbol + " is no one part's");
}

}  // namespace mk::ask
