/*
 * Searches the shared question index for a text, building index and model on demand.
 */
#include "lib/capability_search.h"

#include "ask/search.h"
#include "lib/model_index.h"

namespace me {

std::string find_capabilities(std::string_view text, std::size_t limit) {
  return mk::ask::search_index(get_question_index(), text, limit);
}

}  // namespace me
