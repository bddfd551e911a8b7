#pragma once
// The capability search: a search text, possibly still being typed, ranked against the
// capabilities of the model and returned as a compact JSON array text of hits.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "candidates/doc_score.h"
#include "index/question_index.h"
#include "pack/model.h"

namespace mk::ask {

inline constexpr std::size_t kSearchChars = 200;
inline constexpr std::size_t kSearchWords = 12;
inline constexpr std::size_t kSnippetChars = 160;

// The search over one model record (its index from the process-wide cache).
std::string find_capabilities(const Model& model, std::string_view text, std::size_t limit);

// The same over a given index.
std::string search_index(const QuestionIndex& index, std::string_view text, std::size_t limit);

// The score as written: the float widened, rounded to 3 decimals with halves away from zero.
double rounded_search_score(float score);

// Score descending, then the documents' keys ascending; stable.
void sort_search_hits(const QuestionIndex& index, std::vector<DocScore>& hits);

}  // namespace mk::ask
