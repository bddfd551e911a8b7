/*
 * Turns one search word into weighted vocabulary entries: the same word, entries that begin with
 * it, and entries within a small edit distance. Each entry is tested in that order and takes the
 * first weight that applies. The result is sorted strongest first and then cut to kMaxTermMatches,
 * so the cut drops the weakest.
 */
#include <algorithm>
#include <cstdlib>

#include "ask/term_match.h"
#include "text/utf8.h"

namespace mk::ask {
namespace {

constexpr std::size_t kEditChars = 40;

std::u32string first_chars(std::string_view s, std::size_t limit) {
  std::u32string out;
  for (std::size_t i = 0; i < s.size() && out.size() < limit;) out.push_back(text::next_code_point(s, i));
  return out;
}

// The Levenshtein distance when it is at most `limit`; a larger number otherwise.
std::size_t bounded_distance(const std::u32string& a, const std::u32string& b, std::size_t limit) {
  const std::size_t la = a.size(), lb = b.size();
  // Each unit of length difference costs at least one edit, so the table can be skipped.
  if ((la > lb ? la - lb : lb - la) > limit) return limit + 1;
  std::vector<std::size_t> prev(lb + 1), row(lb + 1);
  for (std::size_t j = 0; j <= lb; ++j) prev[j] = j;
  for (std::size_t i = 1; i <= la; ++i) {
    row[0] = i;
    bool within = row[0] <= limit;
    for (std::size_t j = 1; j <= lb; ++j) {
      const std::size_t cost = a[i - 1] == b[j - 1] ? 0 : 1;
      row[j] = std::min({prev[j] + 1, row[j - 1] + 1, prev[j - 1] + cost});
      within = within || row[j] <= limit;
    }
    // Later rows cannot fall below the smallest value of this one, so the limit is already out of
    // reach.
    if (!within) return limit + 1;
    std::swap(prev, row);
  }
  // The swap has left the last finished row in prev.
  return prev[lb];
}

bool starts_with(std::string_view entry, std::string_view word) {
  return entry.size() >= word.size() && entry.substr(0, word.size()) == word;
}

}  // namespace

void sort_term_matches(std::vector<TermMatch>& matches) {
  std::stable_sort(matches.begin(), matches.end(), [](const TermMatch& a, const TermMatch& b) {
    // Equal weights fall back to the word, so the order does not depend on the vocabulary's.
    if (a.weight != b.weight) return a.weight > b.weight;
    return a.word < b.word;
  });
}

std::vector<TermMatch> expand_word(const std::vector<std::string>& vocabulary, std::string_view word,
                                   bool partial) {
  const std::size_t n = text::count_chars(word);
  const float prefix_weight = partial ? 0.85f : 0.7f;
  // Words under seven characters allow one edit and longer ones two: "shfat" does not reach
  // "shaft", since a swapped pair costs two.
  const std::size_t limit = n < 7 ? 1 : 2;
  const bool prefixes = n >= 3 || (n == 2 && partial);
  std::u32string a;
  if (n >= 4) a = first_chars(word, kEditChars);
  std::vector<TermMatch> out;
  for (const std::string& entry : vocabulary) {
    if (entry == word) {
      out.push_back({entry, 1.0f});
    } else if (prefixes && starts_with(entry, word)) {
      out.push_back({entry, prefix_weight});
    } else if (n >= 4) {
      const std::size_t lb = std::min(text::count_chars(entry), kEditChars);
      // Compares lengths before decoding the entry, which spares most of the work for entries that
      // cannot match.
      if ((a.size() > lb ? a.size() - lb : lb - a.size()) > limit) continue;
      const std::size_t d = bounded_distance(a, first_chars(entry, kEditChars), limit);
      if (d <= limit) out.push_back({entry, d < 2 ? 0.65f : 0.5f});
    }
  }
  sort_term_matches(out);
  if (out.size() > kMaxTermMatches) out.resize(kMaxTermMatches);
  return out;
}

}  // namespace mk::ask
