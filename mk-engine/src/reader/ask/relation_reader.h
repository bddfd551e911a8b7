#pragma once
// The relation reader: a question read against the model's relations, with the situation its
// words state, the values they imply and the quantity its asked label names.
#include <string>
#include <vector>

#include "ask/doc_score.h"
#include "ask/question_index.h"
#include "ask/reading.h"
#include "ask/token.h"
#include "pack/model.h"

namespace mk::ask {

struct SituationReading {
  std::vector<CandidateReading> readings;        // in the order of the scored documents
  std::vector<std::string> question_problems;    // about the whole question
};

// `tokens` is the whole question; `scores` as score_documents gave them.
SituationReading read_situation(const Model& model, const QuestionIndex& index, const std::vector<Token>& tokens,
                                const std::vector<DocScore>& scores);

}  // namespace mk::ask
