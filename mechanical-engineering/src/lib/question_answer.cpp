/*
 * Answers worded questions from the shared model and its index, as a JSON value or text.
 */
#include "lib/question_answer.h"

#include "ask/answer_question.h"
#include "json/writer.h"
#include "lib/model.h"
#include "lib/model_index.h"

namespace me {

mk::json::Value answer_question(std::string_view question) {
  // A failed model load throws FatalError here, before the index or reader is used.
  ensure_model();
  return mk::ask::answer_question(get_model(), get_question_index(), question);
}

std::string answer_question_json(std::string_view question) { return mk::json::to_text(answer_question(question)); }

}  // namespace me
