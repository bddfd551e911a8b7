#pragma once
// The documents of a question index scored against a query: for each query word its best
// pairing of a match with a weighted field, by the rarity of the matched word.
#include <vector>

#include "candidates/term_match.h"
#include "index/question_index.h"

namespace mk::ask {

struct DocScore {
  std::size_t doc;  // into the index's docs
  float score;      // above 0
};

// The documents with a positive score, best first, ties in byte order of their keys.
std::vector<DocScore> score_documents(const QuestionIndex& index, const Query& query);

// Score descending, then the documents' keys ascending; stable.
void sort_doc_scores(const QuestionIndex& index, std::vector<DocScore>& scores);

}  // namespace mk::ask
