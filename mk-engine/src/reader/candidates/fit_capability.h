#pragma once
// One candidate capability's reading of a question: the values stated in it placed on the
// capability's inputs, the choices written, the output asked for, and what the reading lacks
// or doubts, with the score term of how well the asked words fit the output.
#include <vector>

#include "candidates/reading.h"
#include "index/question_index.h"
#include "pack/model.h"
#include "phrases/value_phrases.h"
#include "tokens/token.h"

namespace mk::ask {

// `tokens` is the whole question; the reading's score is left to the caller.
CandidateReading fit_capability(const QuestionIndex& index, const Model& model, const Procedure& procedure,
                                const std::vector<Token>& tokens);
// The same with the words bound to each stated value, which are the question's whatever the
// capability, read once for all of them.
CandidateReading fit_capability(const QuestionIndex& index, const Model& model, const Procedure& procedure,
                                const std::vector<Token>& tokens, const ValuePhrases& phrases);

}  // namespace mk::ask
