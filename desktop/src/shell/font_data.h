#pragma once
// The six DejaVu faces compiled into the program.
#include <string_view>

enum class FontKey { Sans, Bold, Mono, Serif, SerifItalic, SerifBold };

// The key a face is registered under: "sans", "bold", "mono", "serif", "serif-it", "serif-bf".
std::string_view font_key_name(FontKey key);

// The face's TrueType bytes, valid for the whole run.
std::string_view font_bytes(FontKey key);
