#include <algorithm>
#include <cstdlib>

#include "candidates/term_match.h"
#include "text/utf8.h"

namespace mk::ask {
namespace {

constexpr std::size_t kEditChars = 40;
// A finished word this long or longer also matches the longer words it begins; a shorter one
// begins too many words to mean any of them (one being typed may, from two characters on).
constexpr std::size_t kPrefixChars = 3;
// A word this long or longer also matches words an edit or two away; a shorter one is one edit
// from too many other words.
constexpr std::size_t kEditMatchChars = 4;
// A word this long or longer may be two edits off; a shorter one only one.
constexpr std::size_t kTwoEditsChars = 7;

void first_chars(std::string_view s, std::size_t limit, std::u32string& out) {
  out.clear();
  for (std::size_t i = 0; i < s.size() && out.size() < limit;) out.push_back(text::next_code_point(s, i));
}

// The Levenshtein distance of two character sequences when it is at most `limit`, with its
// rows kept between calls so a vocabulary scan allocates nothing per entry.
class BoundedDistance {
 public:
  std::size_t operator()(const std::u32string& a, const std::u32string& b, std::size_t limit) {
    const std::size_t la = a.size(), lb = b.size();
    if ((la > lb ? la - lb : lb - la) > limit) return limit + 1;
    prev_.resize(lb + 1);
    row_.resize(lb + 1);
    for (std::size_t j = 0; j <= lb; ++j) prev_[j] = j;
    for (std::size_t i = 1; i <= la; ++i) {
      row_[0] = i;
      bool within = row_[0] <= limit;
      for (std::size_t j = 1; j <= lb; ++j) {
        const std::size_t cost = a[i - 1] == b[j - 1] ? 0 : 1;
        row_[j] = std::min({prev_[j] + 1, row_[j - 1] + 1, prev_[j - 1] + cost});
        within = within || row_[j] <= limit;
      }
      if (!within) return limit + 1;
      std::swap(prev_, row_);
    }
    return prev_[lb];
  }

 private:
  std::vector<std::size_t> prev_, row_;
};

}  // namespace

void sort_term_matches(std::vector<TermMatch>& matches) {
  std::stable_sort(matches.begin(), matches.end(), [](const TermMatch& a, const TermMatch& b) {
    if (a.weight != b.weight) return a.weight > b.weight;
    return a.word < b.word;
  });
}

std::vector<TermMatch> expand_word(const std::vector<std::string>& vocabulary, std::string_view word,
                                   bool partial) {
  const std::size_t n = text::count_chars(word);
  const float prefix_weight = partial ? kPartialPrefixWeight : kPrefixWeight;
  const std::size_t limit = n < kTwoEditsChars ? 1 : 2;
  const bool prefixes = n >= kPrefixChars || (n == 2 && partial);
  std::u32string a, b;
  if (n >= kEditMatchChars) first_chars(word, kEditChars, a);
  BoundedDistance distance;
  std::vector<TermMatch> out;
  for (const std::string& entry : vocabulary) {
    if (entry == word) {
      out.push_back({entry, kExactMatchWeight});
    } else if (prefixes && entry.starts_with(word)) {
      out.push_back({entry, prefix_weight});
    } else if (n >= kEditMatchChars) {
      const std::size_t lb = std::min(text::count_chars(entry), kEditChars);
      if ((a.size() > lb ? a.size() - lb : lb - a.size()) > limit) continue;
      first_chars(entry, kEditChars, b);
      const std::size_t d = distance(a, b, limit);
      if (d <= limit) out.push_back({entry, d < 2 ? kOneEditWeight : kTwoEditsWeight});
    }
  }
  sort_term_matches(out);
  if (out.size() > kMaxTermMatches) out.resize(kMaxTermMatches);
  return out;
}

}  // namespace mk::ask
