// The capability search over the program's own model record, for the desktop's search panel
// and its warm-up thread.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace me {

// The ranked capabilities for a search text as a compact JSON array text; builds the model
// record first when it does not exist yet.
std::string find_capabilities(std::string_view text, std::size_t limit);

}  // namespace me
