#pragma once
// One candidate capability's reading of a question: the values stated in it placed on the
// capability's inputs, the choices written, the output asked for, and what the reading lacks
// or doubts, with the score term of how well the asked words fit the output.
#include <optional>
#include <string>
#include <vector>

#include "candidates/reading.h"
#include "index/question_index.h"
#include "pack/model.h"
#include "phrases/value_phrases.h"
#include "placement/member_ends.h"
#include "tokens/token.h"

namespace mk::ask {

// `tokens` is the whole question; the reading's score is left to the caller.
CandidateReading fit_capability(const QuestionIndex& index, const Model& model, const Procedure& procedure,
                                const std::vector<Token>& tokens);
// The same with the words bound to each stated value, which are the question's whatever the
// capability, read once for all of them.
CandidateReading fit_capability(const QuestionIndex& index, const Model& model, const Procedure& procedure,
                                const std::vector<Token>& tokens, const ValuePhrases& phrases);

// The same of several capabilities at once, in their order: each step of the fit is run for all of
// them before the next, and each reading is the one fit_capability gives alone.
std::vector<CandidateReading> fit_capabilities(const QuestionIndex& index, const Model& model,
                                               const std::vector<const Procedure*>& procedures,
                                               const std::vector<Token>& tokens, const ValuePhrases& phrases);

// The question's words as written (question_words of `tokens`, whose value phrases `question`
// holds), and the ends they hold its member by (member_ends): read once for every capability.
const std::vector<std::string>& said_words(const ValuePhrases& question, const std::vector<Token>& tokens);
const std::optional<EndPair>& said_ends(const QuestionIndex& index, const ValuePhrases& question,
                                        const std::vector<Token>& tokens);

}  // namespace mk::ask
