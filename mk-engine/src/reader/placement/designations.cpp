/*
 * Claims numbers through the word before them, setting the shared used flags that other placement
 * steps check.
 */
#include "placement/designations.h"

#include <vector>

#include "tokens/text_readers.h"
#include "words/words.h"

namespace mk::ask {

void take_designation_numbers(FitState& s) {
  const WordSet& openers = s.subject.index.words.designation_words;
  const std::vector<Token>& t = s.subject.tokens;
  // Starts at 1 to look back one token; a number followed by a unit or percent stays free.
  for (std::size_t k = 1; k < t.size() && k < s.placement.used.size(); ++k)
    if (t[k].kind == TokenKind::Number && !s.placement.used[k] && t[k - 1].kind == TokenKind::Word &&
        openers.contains(fold_word(bare_lower(t[k - 1]))) && unit_or_percent_tokens_after(t, k) == 0)
      s.placement.used[k] = true;
}

}  // namespace mk::ask
