// Full Unicode case mappings, for the runtime's text operations and every reader that folds
// case. Texts are walked by the one UTF-8 codec in text/utf8.h.
#pragma once

#include <string>
#include <string_view>

#include "text/utf8.h"

namespace mk::text {

// Full Unicode case mappings (one character may become several: "ß" upper is "SS";
// a capital sigma ending a word lower-cases to the final sigma).
std::string utf8_upper(std::string_view s);
std::string utf8_lower(std::string_view s);
// The full uppercase mapping of one character.
std::string char_upper(char32_t cp);

}  // namespace mk::text
