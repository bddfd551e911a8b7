/*
 * Tells whether an output is the largest result on a member by finding one listed place that
 * matches both the ends and the meaning's words.
 */
#include "asked/largest_places.h"

#include <algorithm>

#include "words/words.h"

namespace mk::ask {

// The result points into `at`, so it must not outlive it.
const std::vector<std::string>* largest_words(const LargestPlaces& at, const std::optional<EndPair>& ends,
                                              const OutputSpec& out) {
  if (!ends || at.largest.empty()) return nullptr;
  const std::vector<std::string> meaning = index_words(out.meaning);
  const auto said = [&](const std::string& w) { return std::find(meaning.begin(), meaning.end(), w) != meaning.end(); };
  for (const LargestPlace& place : at.places)
    if (place.ends == *ends && said(place.result) && said(place.place)) return &at.largest;
  return nullptr;
}

}  // namespace mk::ask
