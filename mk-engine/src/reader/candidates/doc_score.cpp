#include "candidates/doc_score.h"

#include <algorithm>

namespace mk::ask {
namespace {

// Times the share of a document's title (by rarity) that the query's own words spell out: a
// question that writes the title's words means that document over one that merely shares fields.
constexpr float kTitleWordsBonus = 4.0f;

// The base score of every document: for each query word, the best pairing of one of its
// matches with a field that holds it, summed over the query words in order.
std::vector<float> base_scores(const QuestionIndex& index, const Query& query) {
  std::vector<float> total(index.docs.size(), 0.0f), best(index.docs.size());
  for (const std::vector<TermMatch>& matches : query) {
    std::fill(best.begin(), best.end(), 0.0f);
    for (const TermMatch& m : matches) {
      const auto where = index.postings.find(m.word);
      if (where == index.postings.end()) continue;
      const float idf = index.idf_of(m.word);
      for (const Posting& p : where->second) {
        const float pairing = p.weight * m.weight * idf;
        best[p.doc] = std::max(best[p.doc], pairing);
      }
    }
    for (std::size_t i = 0; i < total.size(); ++i) total[i] += best[i];
  }
  return total;
}

WordSet exact_words(const Query& query) {
  WordSet out;
  for (const auto& matches : query)
    for (const TermMatch& m : matches)
      if (m.weight >= kExactMatchWeight) out.insert(m.word);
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
  const std::vector<float> total = base_scores(index, query);
  for (std::size_t i = 0; i < total.size(); ++i)
    if (total[i] > 0.0f) out.push_back({i, total[i]});
  sort_doc_scores(index, out);
  const WordSet exact = exact_words(query);
  for (DocScore& s : out) {
    const TitleWords& t = index.title_words[s.doc];
    if (!(t.idf_sum > 0.0f)) continue;
    float matched = 0.0f;
    for (const std::string& w : t.words)
      if (exact.contains(w)) matched += index.idf_of(w);
    s.score = s.score + (matched * kTitleWordsBonus) / t.idf_sum;
  }
  sort_doc_scores(index, out);
  return out;
}

}  // namespace mk::ask
