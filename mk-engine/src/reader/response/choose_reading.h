#pragma once
// The choice between the readings of one question: the best complete reading, a reading that
// shows what is missing, or an outcome that says the question is ambiguous or outside the model.
#include <string>
#include <vector>

#include "candidates/doc_score.h"
#include "candidates/reading.h"
#include "index/question_index.h"
#include "json/value.h"
#include "pack/model.h"

namespace mk::ask {

// `readings` sorted best first; `said` the question's words (question_words); `further` the
// readings of capabilities further from the question's words that read what it asks (when none of
// `readings` does): a refusal names them and why each was set aside. `asks`: whether the question
// asks in so many words (a question verb or a question mark), rather than only stating values.
json::Value choose_reading(const Model& model, const QuestionIndex& index, std::vector<CandidateReading> readings,
                           const std::vector<DocScore>& scores, const std::vector<std::string>& question_problems,
                           const std::vector<std::string>& said = {}, const std::vector<CandidateReading>& further = {},
                           bool asks = true);

// Whether no reading reads what the question asks as a result of its capability.
bool none_reads_the_asked(const std::vector<CandidateReading>& readings);

// The complete readings after `best` that rival it, in list order.
std::vector<const CandidateReading*> rival_readings(const std::vector<const CandidateReading*>& after,
                                                    const CandidateReading& best, const Model& model);

// The folded head words of the meaning of the output a reading asks for, or none.
std::optional<std::vector<std::string>> target_meaning_words(const std::vector<Procedure>& procedures,
                                                             const CandidateReading& reading);

}  // namespace mk::ask
