/*
 * Keeps one question index for the process, built from the shared model.
 */
#include "lib/model_index.h"

#include "index/index_cache.h"
#include "lib/model.h"
#include "lib/once_record.h"

namespace me {
namespace {

OnceRecord<mk::ask::SharedIndex>& index_record() {
  static OnceRecord<mk::ask::SharedIndex> r;  // constant-initialised, never destroyed in use
  return r;
}

}  // namespace

const mk::ask::QuestionIndex& get_question_index() {
  // Asking for the model inside the builder makes a failed model load leave the index unbuilt, so
  // the next call retries.
  return *index_record().get([] { return mk::ask::question_index(get_model()); });
}

}  // namespace me
