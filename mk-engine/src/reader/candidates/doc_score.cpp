#include "candidates/doc_score.h"

#include <algorithm>

namespace mk::ask {
namespace {

// Times the share of a document's title (by rarity) that the query's own words spell out: a
// question that writes the title's words means that document over one that merely shares fields.
constexpr float kTitleWordsBonus = 4.0f;

struct BaseScores {
  std::vector<float> total;        // by document
  std::vector<bool> names_exact;   // whether the document's name field holds a word the query writes exactly
};

// The base score of every document: for each query word, the best pairing of one of its
// matches with a field that holds it, summed over the query words in order.
BaseScores base_scores(const QuestionIndex& index, const Query& query) {
  BaseScores out{std::vector<float>(index.docs.size(), 0.0f), std::vector<bool>(index.docs.size(), false)};
  std::vector<float> best(index.docs.size());
  for (const std::vector<TermMatch>& matches : query) {
    std::fill(best.begin(), best.end(), 0.0f);
    for (const TermMatch& m : matches) {
      const auto where = index.postings.find(m.word);
      if (where == index.postings.end()) continue;
      const float idf = index.idf_of(m.word);
      const bool exact = m.weight >= kExactMatchWeight;
      for (const Posting& p : where->second) {
        const float pairing = p.weight * m.weight * idf;
        best[p.doc] = std::max(best[p.doc], pairing);
        if (exact && p.field == kNameField) out.names_exact[p.doc] = true;
      }
    }
    for (std::size_t i = 0; i < out.total.size(); ++i) out.total[i] += best[i];
  }
  return out;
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
  const BaseScores base = base_scores(index, query);
  for (std::size_t i = 0; i < base.total.size(); ++i)
    if (base.total[i] > 0.0f) out.push_back({i, base.total[i]});
  sort_doc_scores(index, out);
  const WordSet exact = exact_words(query);
  for (DocScore& s : out) {
    // a title's words are among its name field's: where that holds no exact word, there is no bonus
    if (!base.names_exact[s.doc]) continue;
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
