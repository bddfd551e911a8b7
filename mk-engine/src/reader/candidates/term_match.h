#pragma once
// A query word matched against the index vocabulary: the same word, a longer word it begins,
// or a word one or two edits away, each with its similarity weight.
#include <string>
#include <string_view>
#include <vector>

namespace mk::ask {

struct TermMatch {
  std::string word;  // the vocabulary word
  float weight;      // one of the match weights below
  bool operator==(const TermMatch&) const = default;
};

// The query word itself.
inline constexpr float kExactMatchWeight = 1.0f;
// A longer word the query word begins, while the word may still be being typed: likely its end.
inline constexpr float kPartialPrefixWeight = 0.85f;
// A longer word a finished query word begins: a related word ("gear" of "gearbox"), less sure.
inline constexpr float kPrefixWeight = 0.7f;
// A word one edit away: most likely a slip of the keys.
inline constexpr float kOneEditWeight = 0.65f;
// A word two edits away (long words only): a guess, weighed least.
inline constexpr float kTwoEditsWeight = 0.5f;

// One list per query word, in the order of the words.
using Query = std::vector<std::vector<TermMatch>>;

inline constexpr std::size_t kMaxTermMatches = 40;

// `word` is folded and lower case; `partial` when it may still be being typed.
std::vector<TermMatch> expand_word(const std::vector<std::string>& vocabulary, std::string_view word,
                                   bool partial);

// Best weight first, then the words in byte order; stable.
void sort_term_matches(std::vector<TermMatch>& matches);

}  // namespace mk::ask
