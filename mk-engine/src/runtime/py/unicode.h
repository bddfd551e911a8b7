// The Unicode case mappings the runtime's text operations use. Texts are walked by the one
// UTF-8 codec in text/utf8.h.
#pragma once

#include <string>
#include <string_view>

#include "text/utf8.h"

namespace py {

// Full Unicode case mappings (one character may become several: "ß" upper is "SS";
// a capital sigma ending a word lower-cases to the final sigma).
std::string utf8_upper(std::string_view s);
std::string utf8_lower(std::string_view s);
// The full uppercase mapping of one character.
std::string char_upper(char32_t cp);

}  // namespace py
