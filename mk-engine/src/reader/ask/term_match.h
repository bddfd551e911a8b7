#pragma once
// A query word matched against the index vocabulary: the same word, a longer word it begins,
// or a word one or two edits away, each with its similarity weight.
#include <string>
#include <string_view>
#include <vector>

namespace mk::ask {

struct TermMatch {
  std::string word;  // the vocabulary word
  float weight;      // 1.0, 0.85, 0.7, 0.65 or 0.5
  bool operator==(const TermMatch&) const = default;
};

// One list per query word, in the order of the words.
using Query = std::vector<std::vector<TermMatch>>;

inline constexpr std::size_t kMaxTermMatches = 40;

// `word` is folded and lower case; `partial` when it may still be being typed.
std::vector<TermMatch> expand_word(const std::vector<std::string>& vocabulary, std::string_view word,
                                   bool partial);

// Best weight first, then the words in byte order; stable.
void sort_term_matches(std::vector<TermMatch>& matches);

}  // namespace mk::ask
