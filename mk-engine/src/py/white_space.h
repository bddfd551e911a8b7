// Older names of the white-space trimming in text/utf8.h, for the callers not yet moved there.
#pragma once

#include "text/utf8.h"

namespace py {

using mk::text::is_white_space;
inline std::string_view trim_white_space(std::string_view s) { return mk::text::trim(s); }

}  // namespace py
