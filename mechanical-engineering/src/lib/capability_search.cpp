#include "lib/capability_search.h"

#include "ask/search.h"
#include "lib/model.h"

namespace me {

std::string find_capabilities(std::string_view text, std::size_t limit) {
  ensure_model();
  return mk::ask::find_capabilities(get_model(), text, limit);
}

}  // namespace me
