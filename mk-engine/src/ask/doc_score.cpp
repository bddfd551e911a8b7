/*
 * Ranks the indexed documents for an expanded query. Each document first gets a sum of its best
 * match per query word; those with no match are dropped, and the rest gain a bonus for the share
 * of their title that the query hits exactly. The bonus changes the order, so the list is sorted
 * again.
 */
#include "ask/doc_score.h"

#include <algorithm>

namespace mk::ask {
namespace {

float base_score(const IndexDoc& doc, const QuestionIndex& index, const Query& query) {
  float total = 0.0f;
  for (const std::vector<TermMatch>& matches : query) {
    // Only the best field and match counts for a query word, so a word repeated across fields does
    // not add up.
    float best = 0.0f;
    for (const TermMatch& m : matches) {
      const float idf = index.idf_of(m.word);
      for (const IndexField& f : doc.fields)
        if (f.words.contains(m.word)) best = std::max(best, f.weight * m.weight * idf);
    }
    total += best;
  }
  return total;
}

WordSet exact_words(const Query& query) {
  WordSet out;
  for (const auto& matches : query)
    for (const TermMatch& m : matches)
      if (m.weight >= 1.0f) out.insert(m.word);
  return out;
}

}  // namespace

void sort_doc_scores(const QuestionIndex& index, std::vector<DocScore>& scores) {
  std::stable_sort(scores.begin(), scores.end(), [&](const DocScore& a, const DocScore& b) {
    if (a.score != b.score) return a.score > b.score;
    return index.docs[a.doc].key < index.docs[b.doc].key;
  });
}

std::vector<DocScore> score_documents(const QuestionIndex& index, const Query& query) {
  std::vector<DocScore> out;
  if (index.docs.empty() || query.empty()) return out;
  for (std::size_t i = 0; i < index.docs.size(); ++i) {
    const float total = base_score(index.docs[i], index, query);
    if (total > 0.0f) out.push_back({i, total});
  }
  sort_doc_scores(index, out);
  const WordSet exact = exact_words(query);
  for (DocScore& s : out) {
    const TitleWords& t = index.title_words[s.doc];
    // Skips the division when the title has no weight.
    if (!(t.idf_sum > 0.0f)) continue;
    float matched = 0.0f;
    for (const std::string& w : t.words)
      if (exact.contains(w)) matched += index.idf_of(w);
    // The bonus runs from 0 to 4: with title words of idf 2 and 3 and only the first matched, it
    // is 2 * 4 / 5 = 1.6.
    s.score = s.score + (matched * 4.0f) / t.idf_sum;
  }
  sort_doc_scores(index, out);
  return out;
}

}  // namespace mk::ask
