// A number that labels a part in the asked clause ("the node from rotor 1") names the result asked:
// no stated value.
#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

#include "asked/asked_clause.h"
#include "asked/asked_output.h"
#include "placement/fit_stage.h"
#include "words/reader_words.h"
#include "words/words.h"

namespace mk::ask {


void keep_asked_labels(FitState& s) {
  asked_clause(s);
  for (std::size_t i = s.asked.span.first; i < s.asked.span.second && i < s.placement.used.size(); ++i)
    if (!s.placement.used[i] && is_part_label(s.subject.tokens, i) &&
        output_names_label(s.subject.texts, bare_lower(s.subject.tokens[i - 1]), s.subject.tokens[i].text))
      s.placement.used[i] = true;
}

}  // namespace mk::ask
