// The question index of the process-wide model record.
#pragma once

#include "index/question_index.h"

namespace me {

// The index of get_model(), looked up once: the record never changes after it is built, so it
// is not checked again on every question.
const mk::ask::QuestionIndex& get_question_index();

}  // namespace me
