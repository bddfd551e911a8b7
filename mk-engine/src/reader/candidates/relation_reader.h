#pragma once
// The relation reader: a question read against the model's relations, with the situation its
// words state, the values they imply and the quantity its asked label names.
#include <string>
#include <utility>
#include <vector>

#include "candidates/doc_score.h"
#include "candidates/reading.h"
#include "index/question_index.h"
#include "pack/model.h"
#include "tokens/token.h"

namespace mk::ask {

struct SituationReading {
  std::vector<CandidateReading> readings;        // in the order of the scored documents
  std::vector<std::string> question_problems;    // about the whole question
};

// "the wording 'braced' is not read by this reader": the model's wordings that no reading reads
// ("braced at mid-height", "self-weight"), said by the question's words.
std::vector<std::string> unsupported_wordings(const QuestionIndex& index, const std::vector<std::string>& words);
// Those wordings as the model's terms list them, each with its phrase_words: read once per model.
std::vector<std::pair<std::string, std::vector<std::string>>> read_unsupported_wordings(const json::Value& terms);

// `tokens` is the whole question; `scores` as score_documents gave them.
SituationReading read_situation(const Model& model, const QuestionIndex& index, const std::vector<Token>& tokens,
                                const std::vector<DocScore>& scores);

}  // namespace mk::ask
